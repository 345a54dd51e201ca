// The GREETINGLINE field (`FieldType::FieldGreetingLine`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldGreetingLine : public Field {
public:
    FieldGreetingLine() = default;
};

}  // namespace Quiren::Tarnel::Fields
