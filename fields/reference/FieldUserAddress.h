// The USERADDRESS field (`FieldType::FieldUserAddress`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldUserAddress : public Field {
public:
    FieldUserAddress() = default;
};

}  // namespace Quiren::Tarnel::Fields
