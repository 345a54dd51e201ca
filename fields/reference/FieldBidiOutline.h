// The BIDIOUTLINE field (`FieldType::FieldBidiOutline`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldBidiOutline : public Field {
public:
    FieldBidiOutline() = default;
};

}  // namespace Quiren::Tarnel::Fields
