// The NOTEREF field (`FieldType::FieldNoteRef`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldNoteRef : public Field {
public:
    FieldNoteRef() = default;
};

}  // namespace Quiren::Tarnel::Fields
