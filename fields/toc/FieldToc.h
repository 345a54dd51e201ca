// The TOC field (`FieldType::FieldTOC`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldToc : public Field {
public:
    FieldToc() = default;
};

}  // namespace Quiren::Tarnel::Fields
