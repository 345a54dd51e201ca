// The INDEX field (`FieldType::FieldIndex`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldIndex : public Field {
public:
    FieldIndex() = default;
};

}  // namespace Quiren::Tarnel::Fields
