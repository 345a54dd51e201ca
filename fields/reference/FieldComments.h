// The COMMENTS field (`FieldType::FieldComments`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldComments : public Field {
public:
    FieldComments() = default;
};

}  // namespace Quiren::Tarnel::Fields
