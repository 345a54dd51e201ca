// The PRINTDATE field (`FieldType::FieldPrintDate`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldPrintDate : public Field {
public:
    FieldPrintDate() = default;
};

}  // namespace Quiren::Tarnel::Fields
