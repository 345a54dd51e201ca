// A footnote or endnote: an inline story whose reference mark is numbered automatically (by the
// index updater) or is a custom text.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/formatting/NoteEnums.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Notes {

class Footnote
    : public CompositeNodeOf<Footnote, InlineStory, NodeType::Footnote, &DocumentVisitor::VisitFootnoteStart,
                             &DocumentVisitor::VisitFootnoteEnd> {
public:
    // An automatically numbered note with an empty mark and empty formatting.
    Footnote(DocumentBase* document, Notes::FootnoteType footnoteType);
    // A null formatting raises ArgumentNullException ("runPr").
    Footnote(DocumentBase* document, Notes::FootnoteType footnoteType, bool isAuto,
             const String& referenceMark, Ref<Tarnel::RunPr> runPr);

    [[nodiscard]] Notes::FootnoteType FootnoteType() const noexcept { return footnoteType_; }
    void SetFootnoteType(Notes::FootnoteType value) noexcept { footnoteType_ = value; }
    // The automatic number; -1 until the index updater runs.
    [[nodiscard]] int32_t Index() const noexcept { return index_; }
    void SetIndex(int32_t value) noexcept { index_ = value; }
    [[nodiscard]] bool IsAuto() const noexcept { return isAuto_; }
    // Turning numbering off also clears the mark.
    void SetIsAuto(bool value);
    [[nodiscard]] const String& ReferenceMark() const noexcept { return referenceMark_; }
    // A null or empty mark makes the note automatic; any other makes it custom.
    void SetReferenceMark(const String& value);
    // The mark as printed: the custom mark, or the number in the note style of the section for
    // a numbered note of a main document's section; otherwise empty.
    [[nodiscard]] String ActualReferenceMark() const;
    // Removes the move-from and move-to revisions from the formatting.
    void RemoveMoveRevisions();

    // InlineStory: Footnotes or Endnotes; another type raises InvalidOperationException
    // "Unknown footnote type.".
    Tarnel::StoryType StoryType() const override;

protected:
    Footnote(const Footnote& other) = default;
    friend CompositeNodeOf;

private:
    Notes::FootnoteType footnoteType_;
    int32_t index_ = -1;
    bool isAuto_ = true;
    String referenceMark_;
};

}  // namespace Quiren::Tarnel::Notes
