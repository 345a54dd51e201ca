// The DDEAUTO field (`FieldType::FieldDDEAuto`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDdeAuto : public Field {
public:
    FieldDdeAuto() = default;
};

}  // namespace Quiren::Tarnel::Fields
