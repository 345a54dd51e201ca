// The LASTSAVEDBY field (`FieldType::FieldLastSavedBy`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldLastSavedBy : public Field {
public:
    FieldLastSavedBy() = default;
};

}  // namespace Quiren::Tarnel::Fields
