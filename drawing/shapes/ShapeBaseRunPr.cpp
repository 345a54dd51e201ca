// The shape's anchor run: the character formatting a shape carries as the character it stands on,
// the Font facade over it, and the revision marks kept in it.
#include "drawing/shapes/ShapeBase.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Drawing {

const Tarnel::RunPr& ShapeBase::RunPrForRead() const {
    if (runPr_)
        return *runPr_;
    // Shared by every shape without formatting of its own; immortal, so reads never count and any
    // write through it is refused.
    static Tarnel::RunPr* const empty = [] {
        Ref<Tarnel::RunPr> created = Tarnel::RunPr::Create();
        created->MakeImmortalDefaults();
        return created.Get();
    }();
    return *empty;
}

Tarnel::RunPr& ShapeBase::RunPrForWrite() {
    if (!runPr_)
        runPr_ = Tarnel::RunPr::Create();
    return *runPr_;
}

AttrValue ShapeBase::GetDirectRunAttr(int32_t key) const {
    return runPr_ ? runPr_->GetDirectAttr(key, RevisionsView::Original) : AttrValue();
}

AttrValue ShapeBase::GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const {
    return runPr_ ? runPr_->GetDirectAttr(key, revisionsView) : AttrValue();
}

AttrValue ShapeBase::FetchInheritedRunAttr(int32_t key) const {
    return InlineHelper::FetchInheritedAttr(Document(), ParentParagraph(), RunPrForRead(), key);
}

void ShapeBase::SetRunAttr(int32_t key, AttrValue value) {
    RunPrForWrite().SetAttr(key, std::move(value));
}

void ShapeBase::RemoveRunAttr(int32_t key) {
    if (runPr_)
        runPr_->Remove(key);
}

void ShapeBase::ClearRunAttrs() {
    if (runPr_)
        runPr_->Clear();
}

Ref<Tarnel::RunPr> ShapeBase::GetExpandedRunPr(int32_t flags) const {
    return InlineHelper::GetExpandedRunPr(*this, RunPrForRead(), flags);
}

Tarnel::Font* ShapeBase::Font() {
    if (!font_)
        font_.Reset(Tarnel::Font::MakeOwnedFont(this, this));
    return font_.Get();
}

Revisions::EditRevision* ShapeBase::InsertRevision() const {
    return runPr_ ? runPr_->InsertRevision() : nullptr;
}

void ShapeBase::SetInsertRevision(Ref<Revisions::EditRevision> value) {
    RunPrForWrite().SetInsertRevision(std::move(value));
}

Revisions::EditRevision* ShapeBase::DeleteRevision() const {
    return runPr_ ? runPr_->DeleteRevision() : nullptr;
}

void ShapeBase::SetDeleteRevision(Ref<Revisions::EditRevision> value) {
    RunPrForWrite().SetDeleteRevision(std::move(value));
}

Revisions::MoveRevision* ShapeBase::MoveFromRevision() const {
    return runPr_ ? runPr_->MoveFromRevision() : nullptr;
}

void ShapeBase::SetMoveFromRevision(Ref<Revisions::MoveRevision> value) {
    RunPrForWrite().SetMoveFromRevision(std::move(value));
}

Revisions::MoveRevision* ShapeBase::MoveToRevision() const {
    return runPr_ ? runPr_->MoveToRevision() : nullptr;
}

void ShapeBase::SetMoveToRevision(Ref<Revisions::MoveRevision> value) {
    RunPrForWrite().SetMoveToRevision(std::move(value));
}

void ShapeBase::RemoveMoveRevisions() {
    if (!runPr_)
        return;
    runPr_->Remove(WordAttrCollection::kMoveFromRevisionKey);
    runPr_->Remove(WordAttrCollection::kMoveToRevisionKey);
}

}  // namespace Quiren::Tarnel::Drawing
