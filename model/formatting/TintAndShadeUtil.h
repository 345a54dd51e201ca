// The tint and shade of a theme colour as borders and shading keep them: two hexadecimal digits
// each, at most one of the two set, read and written as one number from -1 (black) through 0 to
// 1 (white).
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel {

class TintAndShadeUtil {
public:
    TintAndShadeUtil() = delete;

    // 1 - tint/255 when a tint is given, else -1 + shade/255 when a shade is given, else 0. A
    // string that is not hexadecimal reads as absent.
    static double Read(const String& tint, const String& shade) noexcept;
    // Checks, then sets: without the theme colour raises InvalidOperationException
    // "{name} cannot be applied to a non-theme color."; outside -1..1 (NaN included) raises
    // ArgumentOutOfRangeException (`name`) "Expected a value between -1 and 1.". Then clears both
    // and sets the tint for a positive value, the shade for a negative one.
    static void Write(double value, const String& themeColor, const char16_t* name, String& tint,
                      String& shade);
    // The hash of a theme string member: 0 for null.
    static int32_t HashOf(const String& text) noexcept { return text.IsNull() ? 0 : text.GetHashCode(); }
};

}  // namespace Quiren::Tarnel
