// The BARCODE field (`FieldType::FieldBarcode`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldBarcode : public Field {
public:
    FieldBarcode() = default;
};

}  // namespace Quiren::Tarnel::Fields
