// The REF field (`FieldType::FieldRef`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldRef : public Field {
public:
    FieldRef() = default;
};

}  // namespace Quiren::Tarnel::Fields
