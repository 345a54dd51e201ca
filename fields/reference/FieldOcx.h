// The OCX field (`FieldType::FieldOcx`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldOcx : public Field {
public:
    FieldOcx() = default;
};

}  // namespace Quiren::Tarnel::Fields
