// The FILESIZE field (`FieldType::FieldFileSize`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldFileSize : public Field {
public:
    FieldFileSize() = default;
};

}  // namespace Quiren::Tarnel::Fields
