// The FILENAME field (`FieldType::FieldFileName`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFileName : public Field {
public:
    FieldFileName() = default;
};

}  // namespace Quiren::Tarnel::Fields
