// The SAVEDATE field (`FieldType::FieldSaveDate`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSaveDate : public Field {
public:
    FieldSaveDate() = default;
};

}  // namespace Quiren::Tarnel::Fields
