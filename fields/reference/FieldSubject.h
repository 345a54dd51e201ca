// The SUBJECT field (`FieldType::FieldSubject`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldSubject : public Field {
public:
    FieldSubject() = default;
};

}  // namespace Quiren::Tarnel::Fields
