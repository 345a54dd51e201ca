// A tracked insertion or deletion (stored under the insert and delete revision keys of a node's
// formatting) and a tracked move (under the move-from and move-to keys): who made it and when.
#pragma once

#include <cstdint>

#include "model/formatting/IComplexAttr.h"
#include "model/formatting/RevisionBase.h"

namespace Quiren::Tarnel::Revisions {

class EditRevision : public RevisionBase, public IComplexAttr {
public:
    // The values of RevisionType Insertion and Deletion.
    static constexpr int32_t kInsert = 0;
    static constexpr int32_t kDelete = 1;

    // An empty author and the smallest date (no date known).
    explicit EditRevision(int32_t type) : RevisionBase(String(u""), Quiren::DateTime()), type_(type) {}
    EditRevision(int32_t type, const String& author, Quiren::DateTime dateTime)
        : RevisionBase(author, dateTime), type_(type) {}

    [[nodiscard]] int32_t Type() const noexcept { return type_; }
    // A new record with the same fields.
    [[nodiscard]] virtual Ref<EditRevision> Clone() const { return MakeRef<EditRevision>(*this); }

    // IComplexAttr:
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

    EditRevision(const EditRevision& other) : RevisionBase(other), IComplexAttr(), type_(other.type_) {}

private:
    int32_t type_;
};

// One side of a move: type kMoveFrom (the old place) or kMoveTo (the new place). It shares the
// edit record's base so that readers can stack both kinds of mark alike.
class MoveRevision : public EditRevision {
public:
    static constexpr int32_t kMoveFrom = 0;
    static constexpr int32_t kMoveTo = 1;

    using EditRevision::EditRevision;
    [[nodiscard]] Ref<EditRevision> Clone() const override { return MakeRef<MoveRevision>(*this); }
};

}  // namespace Quiren::Tarnel::Revisions
