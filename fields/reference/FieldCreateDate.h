// The CREATEDATE field (`FieldType::FieldCreateDate`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldCreateDate : public Field {
public:
    FieldCreateDate() = default;
};

}  // namespace Quiren::Tarnel::Fields
