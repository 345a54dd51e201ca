// The TEMPLATE field (`FieldType::FieldTemplate`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldTemplate : public Field {
public:
    FieldTemplate() = default;
};

}  // namespace Quiren::Tarnel::Fields
