// The string operations that depend on platform services: culture collation and padding.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {

class StringUtilPal {
public:
    StringUtilPal() = delete;

    // Collation in string-sort mode: hyphen and apostrophe compare as ordinary symbols instead of
    // being nearly ignored. Null sorts first; negative, zero or positive.
    static int32_t CompareStringSort(const String& a, const String& b);
    // `s` extended on the right with `c` to `width` units; unchanged when already that long. A
    // negative width raises the argument-out-of-range error naming "totalWidth".
    static String PadRight(const String& s, int32_t width, char16_t c);
};

}  // namespace Quiren
