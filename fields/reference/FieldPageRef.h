// The PAGEREF field (`FieldType::FieldPageRef`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldPageRef : public Field {
public:
    FieldPageRef() = default;
};

}  // namespace Quiren::Tarnel::Fields
