// The FORMDROPDOWN field (`FieldType::FieldFormDropDown`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFormDropDown : public Field {
public:
    FieldFormDropDown() = default;
};

}  // namespace Quiren::Tarnel::Fields
