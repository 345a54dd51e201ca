// The AUTOTEXTLIST field (`FieldType::FieldAutoTextList`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAutoTextList : public Field {
public:
    FieldAutoTextList() = default;
};

}  // namespace Quiren::Tarnel::Fields
