// The public view of an editable range, made from its start; the end is found by id from the
// start's document on first use and kept once found. Setting the single user clears the editor
// group and the other way round.
#pragma once

#include "base/core/Object.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"

namespace Quiren::Tarnel {

class EditableRange : public Object {
public:
    // ArgumentNullException ("editableRangeStart") for null.
    explicit EditableRange(Tarnel::EditableRangeStart* editableRangeStart);

    [[nodiscard]] int32_t Id() const noexcept { return start_->Id(); }
    [[nodiscard]] Tarnel::EditableRangeStart* EditableRangeStart() const noexcept { return start_.Get(); }
    // Null while no end with the id exists; searched again on the next call.
    [[nodiscard]] Tarnel::EditableRangeEnd* EditableRangeEnd();
    [[nodiscard]] const String& SingleUser() const noexcept { return start_->SingleUser(); }
    void SetSingleUser(const String& value);
    [[nodiscard]] Tarnel::EditorType EditorGroup() const noexcept { return start_->EditorGroup(); }
    void SetEditorGroup(Tarnel::EditorType value);
    // Removes the start, then the end when one exists (a range without end loses its start
    // alone, without error).
    void Remove();

private:
    Ref<Tarnel::EditableRangeStart> start_;
    Ref<Tarnel::EditableRangeEnd> end_;
};

// Pairs editable-range markers by id: the first marker of the kind with the id, in document order.
class EditableRangeFinder : public DocumentVisitor {
public:
    [[nodiscard]] static Tarnel::EditableRangeStart* FindEditableRangeStart(Node* root, int32_t id);
    // ArgumentNullException ("node") for a null root.
    [[nodiscard]] static Tarnel::EditableRangeEnd* FindEditableRangeEnd(Node* root, int32_t id);

    // DocumentVisitor:
    VisitorAction VisitEditableRangeStart(Tarnel::EditableRangeStart* node) override;
    VisitorAction VisitEditableRangeEnd(Tarnel::EditableRangeEnd* node) override;

private:
    EditableRangeFinder(int32_t id, bool findStart) noexcept : id_(id), findStart_(findStart) {}

    int32_t id_;
    bool findStart_;
    Tarnel::EditableRangeStart* start_ = nullptr;  // not owned: nodes of the walked tree
    Tarnel::EditableRangeEnd* end_ = nullptr;
};

}  // namespace Quiren::Tarnel
