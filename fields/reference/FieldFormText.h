// The FORMTEXT field (`FieldType::FieldFormTextInput`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFormText : public Field {
public:
    FieldFormText() = default;
};

}  // namespace Quiren::Tarnel::Fields
