// The AUTONUM field (`FieldType::FieldAutoNum`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAutoNum : public Field {
public:
    FieldAutoNum() = default;
};

}  // namespace Quiren::Tarnel::Fields
