// The XE field (`FieldType::FieldIndexEntry`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldXE : public Field {
public:
    FieldXE() = default;
};

}  // namespace Quiren::Tarnel::Fields
