// The TA field (`FieldType::FieldTOAEntry`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldTA : public Field {
public:
    FieldTA() = default;
};

}  // namespace Quiren::Tarnel::Fields
