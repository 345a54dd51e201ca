// The TITLE field (`FieldType::FieldTitle`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldTitle : public Field {
public:
    FieldTitle() = default;
};

}  // namespace Quiren::Tarnel::Fields
