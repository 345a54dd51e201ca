// The REVNUM field (`FieldType::FieldRevisionNum`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldRevNum : public Field {
public:
    FieldRevNum() = default;
};

}  // namespace Quiren::Tarnel::Fields
