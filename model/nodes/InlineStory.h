// The base of the stories that stand inline in a paragraph (comments, footnotes and endnotes):
// block-level content of their own, and the character formatting of their anchor mark. A clone
// gets its own copy of that formatting.
//
// FIXME: the Font facade and the run attribute source over the run formatting resolution, the
// expanded formatting and the cached paragraph and table collections.
#pragma once

#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class InlineStory : public CompositeNode {
public:
    [[nodiscard]] virtual Tarnel::StoryType StoryType() const = 0;

    // The anchor's formatting; never null after construction (the setters do not check).
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    void SetRunPr(Ref<Tarnel::RunPr> value) noexcept { runPr_ = std::move(value); }
    void SetRunPrInternal(Ref<Tarnel::RunPr> value) noexcept { runPr_ = std::move(value); }

    // The nearest Paragraph ancestor, or null.
    [[nodiscard]] Paragraph* ParentParagraph() const;
    // The first, respectively last, Paragraph child (not deep), or null.
    [[nodiscard]] Paragraph* FirstParagraph() const;
    [[nodiscard]] Paragraph* LastParagraph() const;
    [[nodiscard]] bool IsInsertRevision() const { return runPr_->HasInsertRevision(); }
    [[nodiscard]] bool IsDeleteRevision() const { return runPr_->HasDeleteRevision(); }
    [[nodiscard]] bool IsMoveFromRevision() const { return runPr_->HasMoveFromRevision(); }
    [[nodiscard]] bool IsMoveToRevision() const { return runPr_->HasMoveToRevision(); }
    // Appends an empty paragraph unless the story ends in one (annotation markers aside).
    void EnsureMinimum();

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    // A null formatting raises ArgumentNullException ("runPr").
    InlineStory(DocumentBase* document, Ref<Tarnel::RunPr> runPr);
    InlineStory(const InlineStory& other);

private:
    Ref<Tarnel::RunPr> runPr_;
};

}  // namespace Quiren::Tarnel
