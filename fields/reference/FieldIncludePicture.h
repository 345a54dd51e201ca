// The INCLUDEPICTURE field (`FieldType::FieldIncludePicture`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldIncludePicture : public Field {
public:
    FieldIncludePicture() = default;
};

}  // namespace Quiren::Tarnel::Fields
