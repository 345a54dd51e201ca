// Options of an import between documents, beside its format mode. A plain record: every
// combination is allowed and none is checked.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class ImportFormatOptions : public Object {
public:
    ImportFormatOptions() = default;

    // Inserting a document: styles that the source names in direct list formatting are smoothed
    // into direct formatting only when needed. Default false.
    [[nodiscard]] bool SmartStyleBehavior() const noexcept { return smartStyleBehavior_; }
    void SetSmartStyleBehavior(bool value) noexcept { smartStyleBehavior_ = value; }
    // Imported lists never reuse a destination list or list definition. Default false.
    [[nodiscard]] bool KeepSourceNumbering() const noexcept { return keepSourceNumbering_; }
    void SetKeepSourceNumbering(bool value) noexcept { keepSourceNumbering_ = value; }
    // Inserted paragraphs join the list of the paragraph before the insertion point. Default false.
    [[nodiscard]] bool MergePastedLists() const noexcept { return mergePastedLists_; }
    void SetMergePastedLists(bool value) noexcept { mergePastedLists_ = value; }
    // KeepSourceFormatting: copy the source styles (renamed where the destination has a namesake)
    // even when destination styles would look the same. Default false.
    [[nodiscard]] bool ForceCopyStyles() const noexcept { return forceCopyStyles_; }
    void SetForceCopyStyles(bool value) noexcept { forceCopyStyles_ = value; }
    // Inserting a document: spaces are added where inserted text would run into the text around
    // it. Default false.
    [[nodiscard]] bool AdjustSentenceAndWordSpacing() const noexcept { return adjustSentenceAndWordSpacing_; }
    void SetAdjustSentenceAndWordSpacing(bool value) noexcept { adjustSentenceAndWordSpacing_ = value; }
    // DrawingML shapes resolve their theme colours against the source theme. Default false.
    [[nodiscard]] bool ResolveThemeColors() const noexcept { return resolveThemeColors_; }
    void SetResolveThemeColors(bool value) noexcept { resolveThemeColors_ = value; }
    // Internal: the first list paragraph may join an equal destination list even when it is
    // indented more than the paragraph before it. False for new options; an import made without
    // options sets it.
    [[nodiscard]] bool UseExistingLists() const noexcept { return useExistingLists_; }
    void SetUseExistingLists(bool value) noexcept { useExistingLists_ = value; }
    // Internal: the last inserted paragraph and the rest of the cursor paragraph become one; set
    // for the length of one inline insertion.
    [[nodiscard]] bool InlineMode() const noexcept { return inlineMode_; }
    void SetInlineMode(bool value) noexcept { inlineMode_ = value; }
    // Internal: imported bookmarks whose names the destination uses are renamed. Default true.
    [[nodiscard]] bool RenameDuplicateBookmarks() const noexcept { return renameDuplicateBookmarks_; }
    void SetRenameDuplicateBookmarks(bool value) noexcept { renameDuplicateBookmarks_ = value; }
    // Text boxes, headers and footers keep the destination look under KeepSourceFormatting (no
    // direct formatting is written into them). Default true each.
    [[nodiscard]] bool IgnoreTextBoxes() const noexcept { return ignoreTextBoxes_; }
    void SetIgnoreTextBoxes(bool value) noexcept { ignoreTextBoxes_ = value; }
    [[nodiscard]] bool IgnoreHeaderFooter() const noexcept { return ignoreHeaderFooter_; }
    void SetIgnoreHeaderFooter(bool value) noexcept { ignoreHeaderFooter_ = value; }
    // An appended document's first section starts on a new page. Default true.
    [[nodiscard]] bool AppendDocumentWithNewPage() const noexcept { return appendDocumentWithNewPage_; }
    void SetAppendDocumentWithNewPage(bool value) noexcept { appendDocumentWithNewPage_ = value; }

private:
    bool smartStyleBehavior_ = false;
    bool keepSourceNumbering_ = false;
    bool mergePastedLists_ = false;
    bool forceCopyStyles_ = false;
    bool adjustSentenceAndWordSpacing_ = false;
    bool resolveThemeColors_ = false;
    bool useExistingLists_ = false;
    bool inlineMode_ = false;
    bool renameDuplicateBookmarks_ = true;
    bool ignoreTextBoxes_ = true;
    bool ignoreHeaderFooter_ = true;
    bool appendDocumentWithNewPage_ = true;
};

}  // namespace Quiren::Tarnel
