// The DATE field (`FieldType::FieldDate`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDate : public Field {
public:
    FieldDate() = default;
};

}  // namespace Quiren::Tarnel::Fields
