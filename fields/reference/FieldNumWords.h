// The NUMWORDS field (`FieldType::FieldNumWords`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldNumWords : public Field {
public:
    FieldNumWords() = default;
};

}  // namespace Quiren::Tarnel::Fields
