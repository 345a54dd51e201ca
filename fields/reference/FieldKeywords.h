// The KEYWORDS field (`FieldType::FieldKeyword`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldKeywords : public Field {
public:
    FieldKeywords() = default;
};

}  // namespace Quiren::Tarnel::Fields
