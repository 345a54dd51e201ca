// Save options of plain text.
#pragma once

#include "model/saving/TxtListIndentation.h"
#include "model/saving/TxtOfficeMathExportMode.h"
#include "model/saving/TxtSaveOptionsBase.h"

namespace Quiren::Tarnel::Saving {

class TxtSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Text, TxtSaveOptionsBase> {
public:
    TxtSaveOptions() : listIndentation_(MakeRef<TxtListIndentation>()) {}

    [[nodiscard]] bool SimplifyListLabels() const noexcept { return simplifyListLabels_; }
    void SetSimplifyListLabels(bool value) noexcept { simplifyListLabels_ = value; }
    [[nodiscard]] bool AddBidiMarks() const noexcept { return addBidiMarks_; }
    void SetAddBidiMarks(bool value) noexcept { addBidiMarks_ = value; }
    // Owned by the options, never null.
    [[nodiscard]] TxtListIndentation* ListIndentation() const noexcept { return listIndentation_.Get(); }
    [[nodiscard]] bool PreserveTableLayout() const noexcept { return preserveTableLayout_; }
    void SetPreserveTableLayout(bool value) noexcept { preserveTableLayout_ = value; }
    // 0 means no limit.
    [[nodiscard]] int32_t MaxCharactersPerLine() const noexcept { return maxCharactersPerLine_; }
    void SetMaxCharactersPerLine(int32_t value) noexcept { maxCharactersPerLine_ = value; }
    [[nodiscard]] TxtOfficeMathExportMode OfficeMathExportMode() const noexcept {
        return officeMathExportMode_;
    }
    void SetOfficeMathExportMode(TxtOfficeMathExportMode value) noexcept { officeMathExportMode_ = value; }

private:
    bool simplifyListLabels_ = false;
    bool addBidiMarks_ = false;
    Ref<TxtListIndentation> listIndentation_;
    bool preserveTableLayout_ = false;
    int32_t maxCharactersPerLine_ = 0;
    TxtOfficeMathExportMode officeMathExportMode_ = TxtOfficeMathExportMode::Text;
};

}  // namespace Quiren::Tarnel::Saving
