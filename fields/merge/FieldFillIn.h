// The FILLIN field (`FieldType::FieldFillIn`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFillIn : public Field {
public:
    FieldFillIn() = default;
};

}  // namespace Quiren::Tarnel::Fields
