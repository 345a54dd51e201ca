// The DATA field (`FieldType::FieldData`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldData : public Field {
public:
    FieldData() = default;
};

}  // namespace Quiren::Tarnel::Fields
