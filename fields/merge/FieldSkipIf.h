// The SKIPIF field (`FieldType::FieldSkipIf`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSkipIf : public Field {
public:
    FieldSkipIf() = default;
};

}  // namespace Quiren::Tarnel::Fields
