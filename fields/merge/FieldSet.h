// The SET field (`FieldType::FieldSet`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSet : public Field {
public:
    FieldSet() = default;
};

}  // namespace Quiren::Tarnel::Fields
