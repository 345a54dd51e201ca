// The MERGEFIELD field (`FieldType::FieldMergeField`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldMergeField : public Field {
public:
    FieldMergeField() = default;
};

}  // namespace Quiren::Tarnel::Fields
