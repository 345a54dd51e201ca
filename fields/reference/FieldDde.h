// The DDE field (`FieldType::FieldDDE`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDde : public Field {
public:
    FieldDde() = default;
};

}  // namespace Quiren::Tarnel::Fields
