// The ASK field (`FieldType::FieldAsk`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAsk : public Field {
public:
    FieldAsk() = default;
};

}  // namespace Quiren::Tarnel::Fields
