// The LISTNUM field (`FieldType::FieldListNum`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldListNum : public Field {
public:
    FieldListNum() = default;
};

}  // namespace Quiren::Tarnel::Fields
