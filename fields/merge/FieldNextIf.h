// The NEXTIF field (`FieldType::FieldNextIf`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldNextIf : public Field {
public:
    FieldNextIf() = default;
};

}  // namespace Quiren::Tarnel::Fields
