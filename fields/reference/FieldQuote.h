// The QUOTE field (`FieldType::FieldQuote`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldQuote : public Field {
public:
    FieldQuote() = default;
};

}  // namespace Quiren::Tarnel::Fields
