// The state of one import between two documents: where styles come from and go to, the mode, and
// which source styles have been brought over already, so that each is imported once and
// references between styles resolve to the same destination styles.
//
// FIXME: the remaining import options (ForceCopyStyles) come with node import.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "base/collections/IntToIntBidirectionalMap.h"
#include "model/editing/ImportFormatMode.h"

namespace Quiren::Tarnel {

class DocumentBase;
namespace Themes {
class Theme;
}
class Style;
class StyleCollection;

class ImportContext {
public:
    // An import from `srcDoc` into `dstDoc` (their style sheets; none for a null document).
    ImportContext(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode);
    // A copy between two style sheets, in the mode KeepSourceFormatting.
    ImportContext(StyleCollection* srcStyles, StyleCollection* dstStyles);
    ImportContext(const ImportContext&) = delete;
    ImportContext& operator=(const ImportContext&) = delete;

    [[nodiscard]] DocumentBase* SrcDoc() const noexcept { return srcDoc_; }
    [[nodiscard]] DocumentBase* DstDoc() const noexcept { return dstDoc_; }
    [[nodiscard]] StyleCollection* SrcStyles() const noexcept { return srcStyles_; }
    [[nodiscard]] StyleCollection* DstStyles() const noexcept { return dstStyles_; }
    [[nodiscard]] Tarnel::ImportFormatMode ImportFormatMode() const noexcept { return importFormatMode_; }
    // The node importer switches the mode for the length of one style import.
    void SetImportFormatMode(Tarnel::ImportFormatMode value) noexcept { importFormatMode_ = value; }
    // Source istd to destination istd of every style brought over (0x2FFF for one that could not).
    [[nodiscard]] Collections::IntToIntBidirectionalMap& ImportedIstds() noexcept { return importedIstds_; }
    // The style's istd has been recorded as imported.
    [[nodiscard]] bool IsImported(const Style* style) const;

    // Lists: source to destination ids of the lists, list definitions and picture bullets brought
    // over, empty at the start.
    using IdMap = std::unordered_map<int32_t, int32_t>;
    [[nodiscard]] IdMap& ImportedListIds() noexcept { return importedListIds_; }
    [[nodiscard]] IdMap& ImportedListDefIds() noexcept { return importedListDefIds_; }
    [[nodiscard]] IdMap& ImportedPictureBulletIds() noexcept { return importedPictureBulletIds_; }
    // The import option that keeps the source's numbering apart from the destination's lists.
    [[nodiscard]] bool KeepSourceNumbering() const noexcept { return keepSourceNumbering_; }
    void SetKeepSourceNumbering(bool value) noexcept { keepSourceNumbering_ = value; }
    // An existing destination definition with `id` may stand for the source's: not when the
    // source numbering is kept, nor for the id last marked non-reusable.
    [[nodiscard]] bool CanReuseListDefId(int32_t id) const noexcept {
        return !keepSourceNumbering_ && nonReusableListDefId_ != id;
    }
    void SetNonReusableListDefId(int32_t id) noexcept { nonReusableListDefId_ = id; }
    // The themes the documents' formatting resolves against: a document's own, else the built-in
    // theme (no theme is created). Null for a missing document.
    [[nodiscard]] const Themes::Theme* SrcTheme() const;
    [[nodiscard]] const Themes::Theme* DstTheme() const;
    // Whether the two themes differ in their fonts, or in their colours.
    [[nodiscard]] bool IsThemeFontsDifferent() const;
    [[nodiscard]] bool IsThemeColorsDifferent() const;
    // Nesting of imports that compare their copies (KeepDifferentStyles) before going on.
    int32_t& ComparisonDepth() noexcept { return comparisonDepth_; }
    // Nesting of style imports started by the lists imported with styles (a list's style and
    // linked styles, their lists in turn).
    int32_t& ListImportDepth() noexcept { return listImportDepth_; }

private:
    DocumentBase* srcDoc_ = nullptr;        // not owned: lives for the import
    DocumentBase* dstDoc_ = nullptr;        // not owned
    StyleCollection* srcStyles_ = nullptr;  // not owned
    StyleCollection* dstStyles_ = nullptr;  // not owned
    Tarnel::ImportFormatMode importFormatMode_ = Tarnel::ImportFormatMode::UseDestinationStyles;
    Collections::IntToIntBidirectionalMap importedIstds_;
    IdMap importedListIds_;
    IdMap importedListDefIds_;
    IdMap importedPictureBulletIds_;
    std::optional<int32_t> nonReusableListDefId_;
    bool keepSourceNumbering_ = false;
    int32_t comparisonDepth_ = 0;
    int32_t listImportDepth_ = 0;
};

}  // namespace Quiren::Tarnel
