// The GLOSSARY field (`FieldType::FieldGlossary`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldGlossary : public Field {
public:
    FieldGlossary() = default;
};

}  // namespace Quiren::Tarnel::Fields
