// A tracked insertion or deletion (stored under the insert and delete revision keys of a node's
// formatting) and a tracked move (under the move-from and move-to keys): who made it and when.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel::Revisions {

class EditRevision : public Object, public IComplexAttr {
public:
    static constexpr int32_t kInsert = 0;
    static constexpr int32_t kDelete = 1;

    EditRevision(int32_t type, const String& author, Quiren::DateTime dateTime)
        : type_(type), author_(author), dateTime_(dateTime) {}

    [[nodiscard]] int32_t Type() const noexcept { return type_; }
    [[nodiscard]] const String& Author() const noexcept { return author_; }
    [[nodiscard]] Quiren::DateTime DateTime() const noexcept { return dateTime_; }

    // IComplexAttr:
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override { return MakeRef<EditRevision>(*this); }

    EditRevision(const EditRevision& other)
        : Object(), IComplexAttr(), type_(other.type_), author_(other.author_), dateTime_(other.dateTime_) {}

private:
    int32_t type_;
    String author_;
    Quiren::DateTime dateTime_;
};

class MoveRevision : public EditRevision {
public:
    using EditRevision::EditRevision;
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override { return MakeRef<MoveRevision>(*this); }
};

}  // namespace Quiren::Tarnel::Revisions
