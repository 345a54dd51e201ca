// The SHAPE field (`FieldType::FieldShape`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldShape : public Field {
public:
    FieldShape() = default;
};

}  // namespace Quiren::Tarnel::Fields
