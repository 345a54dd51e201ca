// The ADVANCE field (`FieldType::FieldAdvance`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAdvance : public Field {
public:
    FieldAdvance() = default;
};

}  // namespace Quiren::Tarnel::Fields
