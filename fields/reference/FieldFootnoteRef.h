// The FOOTNOTEREF field (`FieldType::FieldFootnoteRef`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFootnoteRef : public Field {
public:
    FieldFootnoteRef() = default;
};

}  // namespace Quiren::Tarnel::Fields
