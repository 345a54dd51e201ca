// Options of an import between documents, beside its format mode.
//
// FIXME: only the options the node importer reads exist (forced style copying, source
// numbering); smart style behaviour, text boxes, headers and footers and merged pasted lists come
// with the document inserter.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class ImportFormatOptions : public Object {
public:
    ImportFormatOptions() = default;

    // KeepSourceFormatting: copy the source styles (renamed where the destination has a namesake)
    // even when destination styles would look the same. Default false.
    [[nodiscard]] bool ForceCopyStyles() const noexcept { return forceCopyStyles_; }
    void SetForceCopyStyles(bool value) noexcept { forceCopyStyles_ = value; }
    // Imported lists never reuse a destination list or list definition. Default false.
    [[nodiscard]] bool KeepSourceNumbering() const noexcept { return keepSourceNumbering_; }
    void SetKeepSourceNumbering(bool value) noexcept { keepSourceNumbering_ = value; }
    // Internal: the first list paragraph may join an equal destination list even when it is
    // indented more than the paragraph before it. False for new options; an import made without
    // options sets it.
    [[nodiscard]] bool UseExistingLists() const noexcept { return useExistingLists_; }
    void SetUseExistingLists(bool value) noexcept { useExistingLists_ = value; }
    // Internal: imported bookmarks whose names the destination uses are renamed. Default true.
    [[nodiscard]] bool RenameDuplicateBookmarks() const noexcept { return renameDuplicateBookmarks_; }
    void SetRenameDuplicateBookmarks(bool value) noexcept { renameDuplicateBookmarks_ = value; }

private:
    bool forceCopyStyles_ = false;
    bool keepSourceNumbering_ = false;
    bool useExistingLists_ = false;
    bool renameDuplicateBookmarks_ = true;
};

}  // namespace Quiren::Tarnel
