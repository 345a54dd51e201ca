// The AUTONUMLGL field (`FieldType::FieldAutoNumLegal`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAutoNumLgl : public Field {
public:
    FieldAutoNumLgl() = default;
};

}  // namespace Quiren::Tarnel::Fields
