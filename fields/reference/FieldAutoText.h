// The AUTOTEXT field (`FieldType::FieldAutoText`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAutoText : public Field {
public:
    FieldAutoText() = default;
};

}  // namespace Quiren::Tarnel::Fields
