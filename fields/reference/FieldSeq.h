// The SEQ field (`FieldType::FieldSequence`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSeq : public Field {
public:
    FieldSeq() = default;
};

}  // namespace Quiren::Tarnel::Fields
