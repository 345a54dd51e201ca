// The INCLUDETEXT field (`FieldType::FieldIncludeText`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldIncludeText : public Field {
public:
    FieldIncludeText() = default;
};

}  // namespace Quiren::Tarnel::Fields
