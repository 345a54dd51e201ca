// The base of the three field characters that delimit a field's code and result.
#pragma once

#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel::Fields {

class FieldChar : public SpecialChar {
protected:
    FieldChar(DocumentBase* document, char16_t character) noexcept : SpecialChar(document, character) {}
    FieldChar(const FieldChar& other) noexcept = default;
};

}  // namespace Quiren::Tarnel::Fields
