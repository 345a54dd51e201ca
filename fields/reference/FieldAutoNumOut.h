// The AUTONUMOUT field (`FieldType::FieldAutoNumOutline`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAutoNumOut : public Field {
public:
    FieldAutoNumOut() = default;
};

}  // namespace Quiren::Tarnel::Fields
