// The BIBLIOGRAPHY field (`FieldType::FieldBibliography`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldBibliography : public Field {
public:
    FieldBibliography() = default;
};

}  // namespace Quiren::Tarnel::Fields
