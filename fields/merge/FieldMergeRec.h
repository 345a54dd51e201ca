// The MERGEREC field (`FieldType::FieldMergeRec`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldMergeRec : public Field {
public:
    FieldMergeRec() = default;
};

}  // namespace Quiren::Tarnel::Fields
