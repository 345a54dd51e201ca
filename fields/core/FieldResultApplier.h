// Replaces a field's result: makes sure there is a separator, removes the old result and lets the
// subclass write the new one. The text form that writes with a document builder lives in
// fields/update.
//
// FIXME: stand-in until result formatting: no format applier is taken or applied.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Fields {

class Field;

class FieldResultApplier : public Object {
public:
    // Ensures the separator (forced), removes the old result, then ApplyResultCore.
    void ApplyResult();

protected:
    // `field` is borrowed: the field outlives the applier's use.
    explicit FieldResultApplier(Fields::Field* field) noexcept : field_(field) {}
    [[nodiscard]] Fields::Field& TargetField() const noexcept { return *field_; }
    virtual void ApplyResultCore() = 0;

private:
    Fields::Field* field_ = nullptr;  // not owned
};

}  // namespace Quiren::Tarnel::Fields
