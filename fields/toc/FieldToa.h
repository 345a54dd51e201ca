// The TOA field (`FieldType::FieldTOA`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldToa : public Field {
public:
    FieldToa() = default;
};

}  // namespace Quiren::Tarnel::Fields
