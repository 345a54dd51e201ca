// The EDITTIME field (`FieldType::FieldEditTime`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldEditTime : public Field {
public:
    FieldEditTime() = default;
};

}  // namespace Quiren::Tarnel::Fields
