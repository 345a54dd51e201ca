// The base of the inline leaves that carry character formatting (runs, special characters, field
// characters, form fields). Each owns one run attribute collection, never null, with its direct
// character formatting and its revision marks; a copy of the node gets its own copy of it.
#pragma once

#include "base/core/OwnedObject.h"
#include "model/formatting/Font.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel {

class Style;

class Inline : public Node, public IRunAttrSource, public Revisions::ITrackableNode {
public:
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    // ArgumentNullException ("value") for null.
    void SetRunPr(Ref<Tarnel::RunPr> value);
    [[nodiscard]] Paragraph* ParentParagraph() const noexcept;
    // The resolved run formatting (see InlineHelper, which defines these three).
    [[nodiscard]] Ref<Tarnel::RunPr> GetExpandedRunPr(int32_t flags) const;
    // The style of the direct istd, else Default Paragraph Font.
    [[nodiscard]] Style* CharacterStyle() const;
    // The character formatting facade over this node, made on first use and kept; it shares the
    // node's reference count.
    [[nodiscard]] Tarnel::Font* Font();

    // Whether the run formatting holds that revision.
    [[nodiscard]] bool IsInsertRevision() const { return InsertRevision() != nullptr; }
    [[nodiscard]] bool IsDeleteRevision() const { return DeleteRevision() != nullptr; }
    [[nodiscard]] bool IsMoveFromRevision() const { return MoveFromRevision() != nullptr; }
    [[nodiscard]] bool IsMoveToRevision() const { return MoveToRevision() != nullptr; }
    [[nodiscard]] bool IsFormatRevision() const { return runPr_->FormatRevision() != nullptr; }
    // False for a deleted node when the visitor skips deleted nodes.
    [[nodiscard]] bool IsVisitorAcceptable(const DocumentVisitor& visitor) const {
        return !IsDeleteRevision() || visitor.VisitsDeletedNodes();
    }
    // Deleted, or hidden once resolved (defined with InlineHelper).
    [[nodiscard]] bool IsHiddenOrDeleted() const;

    // IRunAttrSource:
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
        return runPr_->GetDirectAttr(key, RevisionsView::Original);
    }
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const override {
        return runPr_->GetDirectAttr(key, revisionsView);
    }
    // Character style (toggles combined with the paragraph style), paragraph style, document
    // defaults, class default.
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    // Italic inside an equation is stored as the math style (italic or plain) instead.
    void SetRunAttr(int32_t key, AttrValue value) override;
    void RemoveRunAttr(int32_t key) override { runPr_->Remove(key); }
    void ClearRunAttrs() override { runPr_->Clear(); }
    DocumentBase* FacadeDocument() const noexcept override { return Document(); }

    // ITrackableNode, IMoveTrackableNode: the revisions kept in the run formatting.
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const override {
        return runPr_->InsertRevision();
    }
    void SetInsertRevision(Ref<Revisions::EditRevision> value) override {
        runPr_->SetInsertRevision(std::move(value));
    }
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const override {
        return runPr_->DeleteRevision();
    }
    void SetDeleteRevision(Ref<Revisions::EditRevision> value) override {
        runPr_->SetDeleteRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const override {
        return runPr_->MoveFromRevision();
    }
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value) override {
        runPr_->SetMoveFromRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const override {
        return runPr_->MoveToRevision();
    }
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value) override {
        runPr_->SetMoveToRevision(std::move(value));
    }
    void RemoveMoveRevisions() override;

protected:
    explicit Inline(DocumentBase* document) : Node(document), runPr_(Tarnel::RunPr::Create()) {}
    // ArgumentNullException ("runPr") for null.
    Inline(DocumentBase* document, Ref<Tarnel::RunPr> runPr);
    Inline(const Inline& other) : Node(other), runPr_(AttrCollection::Clone(*other.runPr_)) {}

private:
    Ref<Tarnel::RunPr> runPr_;  // never null
    OwnedPtr<Tarnel::Font> font_;
};

}  // namespace Quiren::Tarnel
