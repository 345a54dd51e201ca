// The NUMPAGES field (`FieldType::FieldNumPages`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldNumPages : public Field {
public:
    FieldNumPages() = default;
};

}  // namespace Quiren::Tarnel::Fields
