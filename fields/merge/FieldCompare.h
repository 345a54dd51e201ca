// The COMPARE field (`FieldType::FieldCompare`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldCompare : public Field {
public:
    FieldCompare() = default;
};

}  // namespace Quiren::Tarnel::Fields
