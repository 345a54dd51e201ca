// The ADDRESSBLOCK field (`FieldType::FieldAddressBlock`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAddressBlock : public Field {
public:
    FieldAddressBlock() = default;
};

}  // namespace Quiren::Tarnel::Fields
