// The IMPORT field (`FieldType::FieldImport`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldImport : public Field {
public:
    FieldImport() = default;
};

}  // namespace Quiren::Tarnel::Fields
