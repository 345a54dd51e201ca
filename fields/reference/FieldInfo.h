// The INFO field (`FieldType::FieldInfo`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldInfo : public Field {
public:
    FieldInfo() = default;
};

}  // namespace Quiren::Tarnel::Fields
