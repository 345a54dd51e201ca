// The DOCPROPERTY field (`FieldType::FieldDocProperty`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDocProperty : public Field {
public:
    FieldDocProperty() = default;
};

}  // namespace Quiren::Tarnel::Fields
