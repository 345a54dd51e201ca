// The SECTION field (`FieldType::FieldSection`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSection : public Field {
public:
    FieldSection() = default;
};

}  // namespace Quiren::Tarnel::Fields
