// The SECTIONPAGES field (`FieldType::FieldSectionPages`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSectionPages : public Field {
public:
    FieldSectionPages() = default;
};

}  // namespace Quiren::Tarnel::Fields
