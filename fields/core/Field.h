// A view of one field over its three characters: its type, code and ranges. Cheap to make, never
// cached on the nodes.
//
// FIXME: stand-in until the field engine: no parsed code, result, update, unlink or field classes.
#pragma once

#include "base/core/Object.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCode.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

class Field : public Object {
public:
    explicit Field(FieldBundle bundle) : bundle_(std::move(bundle)) {}

    [[nodiscard]] FieldStart* Start() const noexcept { return bundle_.Start(); }
    // Brought up to date on every read: a separator added or removed through another view of the
    // same characters is seen (the end's separator flag is the authority).
    [[nodiscard]] FieldSeparator* Separator();
    [[nodiscard]] FieldEnd* End() const noexcept { return bundle_.End(); }
    [[nodiscard]] bool HasSeparator() { return Separator() != nullptr; }
    // The separator, or the end when there is none.
    [[nodiscard]] FieldChar* FieldCodeEnd();
    [[nodiscard]] FieldType Type() const noexcept { return bundle_.FieldType(); }
    [[nodiscard]] String GetFieldCode() { return GetFieldCode(true); }
    [[nodiscard]] String GetFieldCode(bool includeChildFieldCodes);
    // The start or the end has no parent, or the two lie in different trees.
    [[nodiscard]] bool IsRemoved() const;
    // Between the start and the code end, both excluded; void for a removed field.
    [[nodiscard]] NodeRange GetFieldCodeRange();
    // Removes the field's nodes, start to end, and returns the node that followed the end, or the
    // end's paragraph when the end was its last child; null for a removed field.
    // FIXME: stand-in until the field engine: a plain removal of the range, without the engine's
    // clean-up of nested fields and bookmarks.
    Node* Remove();
    [[nodiscard]] const FieldBundle& Bundle() const noexcept { return bundle_; }

    // The parsed code, parsed on first use and kept until invalidated (a change to the code's
    // nodes made elsewhere is not seen before then).
    [[nodiscard]] FieldCode* FieldCodeCache();
    [[nodiscard]] bool HasFieldCodeCache() const noexcept { return fieldCodeCache_ != nullptr; }
    void EnsureFieldCodeCache() { (void)FieldCodeCache(); }
    void InvalidateFieldCodeCache() noexcept { fieldCodeCache_ = nullptr; }

private:
    FieldBundle bundle_;
    Ref<FieldCode> fieldCodeCache_;
};

}  // namespace Quiren::Tarnel::Fields
