// The typed revision slots of the word-processing property sets, defined beside the records.
#include "model/formatting/WordAttrCollection.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel {

namespace {

template <typename T>
T* RecordAt(const WordAttrCollection& attrs, int32_t key) {
    return dynamic_cast<T*>(attrs.GetDirectAttr(key).GetObject());
}

}  // namespace

Revisions::EditRevision* WordAttrCollection::DeleteRevision() const {
    return RecordAt<Revisions::EditRevision>(*this, kDeleteRevisionKey);
}

Revisions::EditRevision* WordAttrCollection::InsertRevision() const {
    return RecordAt<Revisions::EditRevision>(*this, kInsertRevisionKey);
}

Revisions::MoveRevision* WordAttrCollection::MoveFromRevision() const {
    return RecordAt<Revisions::MoveRevision>(*this, kMoveFromRevisionKey);
}

Revisions::MoveRevision* WordAttrCollection::MoveToRevision() const {
    return RecordAt<Revisions::MoveRevision>(*this, kMoveToRevisionKey);
}

void WordAttrCollection::SetDeleteRevision(Ref<Revisions::EditRevision> value) {
    SetAttr(kDeleteRevisionKey, AttrValue::FromObject(std::move(value)));
}

void WordAttrCollection::SetInsertRevision(Ref<Revisions::EditRevision> value) {
    SetAttr(kInsertRevisionKey, AttrValue::FromObject(std::move(value)));
}

void WordAttrCollection::SetMoveFromRevision(Ref<Revisions::MoveRevision> value) {
    SetAttr(kMoveFromRevisionKey, AttrValue::FromObject(std::move(value)));
}

void WordAttrCollection::SetMoveToRevision(Ref<Revisions::MoveRevision> value) {
    SetAttr(kMoveToRevisionKey, AttrValue::FromObject(std::move(value)));
}

}  // namespace Quiren::Tarnel
