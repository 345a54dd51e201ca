// The FORMCHECKBOX field (`FieldType::FieldFormCheckBox`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFormCheckBox : public Field {
public:
    FieldFormCheckBox() = default;
};

}  // namespace Quiren::Tarnel::Fields
