// The MACROBUTTON field (`FieldType::FieldMacroButton`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldMacroButton : public Field {
public:
    FieldMacroButton() = default;
};

}  // namespace Quiren::Tarnel::Fields
