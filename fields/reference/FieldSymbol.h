// The SYMBOL field (`FieldType::FieldSymbol`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSymbol : public Field {
public:
    FieldSymbol() = default;
};

}  // namespace Quiren::Tarnel::Fields
