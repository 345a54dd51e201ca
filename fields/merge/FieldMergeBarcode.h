// The MERGEBARCODE field (`FieldType::FieldMergeBarcode`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldMergeBarcode : public Field {
public:
    FieldMergeBarcode() = default;
};

}  // namespace Quiren::Tarnel::Fields
