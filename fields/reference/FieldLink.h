// The LINK field (`FieldType::FieldLink`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldLink : public Field {
public:
    FieldLink() = default;
};

}  // namespace Quiren::Tarnel::Fields
