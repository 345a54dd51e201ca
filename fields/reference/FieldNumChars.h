// The NUMCHARS field (`FieldType::FieldNumChars`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldNumChars : public Field {
public:
    FieldNumChars() = default;
};

}  // namespace Quiren::Tarnel::Fields
