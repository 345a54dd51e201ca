// The PRINT field (`FieldType::FieldPrint`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldPrint : public Field {
public:
    FieldPrint() = default;
};

}  // namespace Quiren::Tarnel::Fields
