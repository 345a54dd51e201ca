// The DISPLAYBARCODE field (`FieldType::FieldDisplayBarcode`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldDisplayBarcode : public Field {
public:
    FieldDisplayBarcode() = default;
};

}  // namespace Quiren::Tarnel::Fields
