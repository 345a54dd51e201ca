// The IF field (`FieldType::FieldIf`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldIf : public Field {
public:
    FieldIf() = default;
};

}  // namespace Quiren::Tarnel::Fields
