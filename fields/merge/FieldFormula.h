// The = field (`FieldType::FieldFormula`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFormula : public Field {
public:
    FieldFormula() = default;
};

}  // namespace Quiren::Tarnel::Fields
