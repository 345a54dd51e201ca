// The base of the stories that stand inline in a paragraph (comments, footnotes and endnotes):
// block-level content of their own, and the character formatting of their anchor mark. A clone
// gets its own copy of that formatting.
//
// FIXME: the cached paragraph and table collections.
#pragma once

#include "base/core/OwnedObject.h"
#include "model/formatting/Font.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class InlineStory : public CompositeNode, public IRunAttrSource {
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
    // The live collection of the Table children, made on first use and kept (defined with tables).
    [[nodiscard]] Tables::TableCollection* Tables();
    [[nodiscard]] bool IsInsertRevision() const { return runPr_->HasInsertRevision(); }
    [[nodiscard]] bool IsDeleteRevision() const { return runPr_->HasDeleteRevision(); }
    [[nodiscard]] bool IsMoveFromRevision() const { return runPr_->HasMoveFromRevision(); }
    [[nodiscard]] bool IsMoveToRevision() const { return runPr_->HasMoveToRevision(); }
    // Appends an empty paragraph unless the story ends in one (annotation markers aside).
    void EnsureMinimum();
    // The anchor's formatting facade, made on first use and kept; it shares the node's count.
    [[nodiscard]] Tarnel::Font* Font();
    // The resolved formatting of the anchor (defined with the run formatting resolution).
    [[nodiscard]] Ref<Tarnel::RunPr> GetExpandedRunPr(int32_t flags) const;

    // IRunAttrSource: the anchor's own formatting; inherited values come through the run
    // resolution chain (defined with it).
    AttrValue GetDirectRunAttr(int32_t key) const override {
        return runPr_->GetDirectAttr(key, RevisionsView::Original);
    }
    AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override {
        return runPr_->GetDirectAttr(key, view);
    }
    AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override { runPr_->SetAttr(key, std::move(value)); }
    void RemoveRunAttr(int32_t key) override { runPr_->Remove(key); }
    void ClearRunAttrs() override { runPr_->Clear(); }
    DocumentBase* FacadeDocument() const noexcept override { return Document(); }

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    // A null formatting raises ArgumentNullException ("runPr").
    InlineStory(DocumentBase* document, Ref<Tarnel::RunPr> runPr);
    InlineStory(const InlineStory& other);

private:
    Ref<Tarnel::RunPr> runPr_;
    OwnedPtr<Tarnel::Font> font_;
    OwnedPtr<OwnedObject> tables_;  // a TableCollection
};

}  // namespace Quiren::Tarnel
