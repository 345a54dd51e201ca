// The USERINITIALS field (`FieldType::FieldUserInitials`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldUserInitials : public Field {
public:
    FieldUserInitials() = default;
};

}  // namespace Quiren::Tarnel::Fields
