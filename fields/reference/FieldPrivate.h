// The PRIVATE field (`FieldType::FieldPrivate`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldPrivate : public Field {
public:
    FieldPrivate() = default;
};

}  // namespace Quiren::Tarnel::Fields
