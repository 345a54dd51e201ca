// The TIME field (`FieldType::FieldTime`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldTime : public Field {
public:
    FieldTime() = default;
};

}  // namespace Quiren::Tarnel::Fields
