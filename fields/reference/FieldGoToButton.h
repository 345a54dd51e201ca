// The GOTOBUTTON field (`FieldType::FieldGoToButton`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldGoToButton : public Field {
public:
    FieldGoToButton() = default;
};

}  // namespace Quiren::Tarnel::Fields
