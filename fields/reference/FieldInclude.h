// The INCLUDE field (`FieldType::FieldInclude`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldInclude : public Field {
public:
    FieldInclude() = default;
};

}  // namespace Quiren::Tarnel::Fields
