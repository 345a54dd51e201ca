// The CITATION field (`FieldType::FieldCitation`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldCitation : public Field {
public:
    FieldCitation() = default;
};

}  // namespace Quiren::Tarnel::Fields
