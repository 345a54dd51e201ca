// The EQ field (`FieldType::FieldEquation`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldEQ : public Field {
public:
    FieldEQ() = default;
};

}  // namespace Quiren::Tarnel::Fields
