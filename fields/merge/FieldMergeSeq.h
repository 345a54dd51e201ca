// The MERGESEQ field (`FieldType::FieldMergeSeq`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldMergeSeq : public Field {
public:
    FieldMergeSeq() = default;
};

}  // namespace Quiren::Tarnel::Fields
