// The AUTHOR field (`FieldType::FieldAuthor`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAuthor : public Field {
public:
    FieldAuthor() = default;
};

}  // namespace Quiren::Tarnel::Fields
