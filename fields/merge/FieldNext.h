// The NEXT field (`FieldType::FieldNext`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldNext : public Field {
public:
    FieldNext() = default;
};

}  // namespace Quiren::Tarnel::Fields
