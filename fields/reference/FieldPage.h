// The PAGE field (`FieldType::FieldPage`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldPage : public Field {
public:
    FieldPage() = default;
};

}  // namespace Quiren::Tarnel::Fields
