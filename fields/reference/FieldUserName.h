// The USERNAME field (`FieldType::FieldUserName`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldUserName : public Field {
public:
    FieldUserName() = default;
};

}  // namespace Quiren::Tarnel::Fields
