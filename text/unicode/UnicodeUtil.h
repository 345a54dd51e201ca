// Small UTF-16 helpers on code points and surrogates.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "base/core/StringBuilder.h"

namespace Quiren {

class UnicodeUtil {
public:
    UnicodeUtil() = delete;

    // Appends the code point as UTF-16 (a surrogate pair from 0x10000 up). A value below 0 or
    // above 0x10FFFF raises the argument-out-of-range error naming "utf32Char".
    static void AppendUtf32(StringBuilder& builder, int32_t codePoint);
    // True when the unit at `position` is a lead surrogate directly followed by a trail surrogate.
    // Null raises the argument-null error naming "s"; a position outside the text the
    // argument-out-of-range error naming "position".
    static bool IsSurrogatePair(const String& s, int32_t position);
    // The index of the Unicode block holding the code point in the library's fixed table of 263
    // blocks (0 Basic Latin, 11 Hebrew, 12 Arabic, ..., 262 Supplementary Private Use Area-B);
    // callers compare it with fixed numbers. A code point in a gap belongs to the block before
    // it; a negative one gives -1.
    [[nodiscard]] static int32_t GetUnicodeBlock(int32_t codePoint) noexcept;
};

}  // namespace Quiren
