// The DATABASE field (`FieldType::FieldDatabase`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDatabase : public Field {
public:
    FieldDatabase() = default;
};

}  // namespace Quiren::Tarnel::Fields
