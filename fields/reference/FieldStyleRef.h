// The STYLEREF field (`FieldType::FieldStyleRef`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldStyleRef : public Field {
public:
    FieldStyleRef() = default;
};

}  // namespace Quiren::Tarnel::Fields
