// The EMBED field (`FieldType::FieldEmbed`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldEmbed : public Field {
public:
    FieldEmbed() = default;
};

}  // namespace Quiren::Tarnel::Fields
