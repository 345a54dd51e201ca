// The RD field (`FieldType::FieldRefDoc`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldRD : public Field {
public:
    FieldRD() = default;
};

}  // namespace Quiren::Tarnel::Fields
