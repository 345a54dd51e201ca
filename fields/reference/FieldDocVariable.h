// The DOCVARIABLE field (`FieldType::FieldDocVariable`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDocVariable : public Field {
public:
    FieldDocVariable() = default;
};

}  // namespace Quiren::Tarnel::Fields
