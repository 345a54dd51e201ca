// The TC field (`FieldType::FieldTOCEntry`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldTC : public Field {
public:
    FieldTC() = default;
};

}  // namespace Quiren::Tarnel::Fields
