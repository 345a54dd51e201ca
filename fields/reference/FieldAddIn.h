// The ADDIN field (`FieldType::FieldAddin`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldAddIn : public Field {
public:
    FieldAddIn() = default;
};

}  // namespace Quiren::Tarnel::Fields
