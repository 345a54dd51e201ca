// Small helpers shared by the numbering tests.
#pragma once

#include <string_view>

#include "base/core/String.h"

namespace Quiren::Testing {

// A string from a literal that may hold embedded escapes, without overload ambiguity.
inline String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

}  // namespace Quiren::Testing
