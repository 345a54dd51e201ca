#include "model/nodes/EditableRange.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

EditableRange::EditableRange(Tarnel::EditableRangeStart* editableRangeStart) : start_(editableRangeStart) {
    if (!editableRangeStart)
        throw ArgumentNullException(u"editableRangeStart");
}

Tarnel::EditableRangeEnd* EditableRange::EditableRangeEnd() {
    if (!end_)
        end_ = EditableRangeFinder::FindEditableRangeEnd(start_->Document(), start_->Id());
    return end_.Get();
}

void EditableRange::SetSingleUser(const String& value) {
    start_->SetSingleUser(value);
    start_->SetEditorGroup(EditorType::Unspecified);
}

void EditableRange::SetEditorGroup(Tarnel::EditorType value) {
    start_->SetEditorGroup(value);
    start_->SetSingleUser(String::Empty());
}

void EditableRange::Remove() {
    start_->Remove();
    if (Tarnel::EditableRangeEnd* end = EditableRangeEnd(); end && end->ParentNode())
        end->Remove();
}

Tarnel::EditableRangeStart* EditableRangeFinder::FindEditableRangeStart(Node* root, int32_t id) {
    if (!root)
        return nullptr;
    EditableRangeFinder finder(id, true);
    static_cast<void>(root->Accept(finder));
    return finder.start_;
}

Tarnel::EditableRangeEnd* EditableRangeFinder::FindEditableRangeEnd(Node* root, int32_t id) {
    if (!root)
        throw ArgumentNullException(u"node");
    EditableRangeFinder finder(id, false);
    static_cast<void>(root->Accept(finder));
    return finder.end_;
}

VisitorAction EditableRangeFinder::VisitEditableRangeStart(Tarnel::EditableRangeStart* node) {
    if (!findStart_ || node->Id() != id_)
        return VisitorAction::Continue;
    start_ = node;
    return VisitorAction::Stop;
}

VisitorAction EditableRangeFinder::VisitEditableRangeEnd(Tarnel::EditableRangeEnd* node) {
    if (findStart_ || node->Id() != id_)
        return VisitorAction::Continue;
    end_ = node;
    return VisitorAction::Stop;
}

// The markers' own members, beside the facade and finder they use.
EditableRangeStart::EditableRangeStart(DocumentBase* document)
    : LeafNodeOf(document), AnnotationIdMarker(document ? document->GetNextAnnotationId() : 0) {}

Ref<Tarnel::EditableRange> EditableRangeStart::EditableRange() {
    return MakeRef<Tarnel::EditableRange>(this);
}

Tarnel::EditableRangeStart* EditableRangeEnd::EditableRangeStart() const {
    return EditableRangeFinder::FindEditableRangeStart(Document(), Id());
}

}  // namespace Quiren::Tarnel
