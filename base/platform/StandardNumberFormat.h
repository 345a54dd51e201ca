// The standard number conventions that culture-aware formatting of files and user text follows:
// general format with a precision ("G15", "G17"), the shortest round-trip text, the currency
// letter, fixed and number letters, and standard pictures ("0.##", "#,##0.", "0.#E+0") with up to
// three sections. Pictures take a double to 15 significant digits first (a float to 7) and round
// half away from zero at the last placeholder. This is distinct from the word-processor pictures
// of NumberFormatter, where '#' writes a space and rounding is half up on 15 digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/platform/CultureInfo.h"

namespace Quiren {

class StandardNumberFormat {
public:
    StandardNumberFormat() = delete;

    // Rounded to `precision` significant digits (correctly, from the exact binary value), trailing
    // zeros dropped; fixed while -5 < exponent < precision, else "1.5E+20".
    static std::u16string General(double value, int32_t precision, const NumberFormatInfo& info);
    // The fewest digits that read back as the same value; fixed while -5 < exponent < max(digits,
    // 17) (9 for a float).
    static std::u16string RoundTrip(double value, bool isFloat, const NumberFormatInfo& info);
    // The currency letter with a number of decimals (-1: the culture's).
    static std::u16string Currency(double value, int32_t decimals, const NumberFormatInfo& info);
    // A standard letter with an optional precision ("G15", "R", "F2", "N0", "C", "c2"), or else a
    // standard picture. `significant` is 15 for doubles, 7 for floats.
    static std::u16string Format(double value, std::u16string_view format, const NumberFormatInfo& info,
                                 int32_t significant = 15);
    static std::u16string Picture(double value, std::u16string_view picture, const NumberFormatInfo& info,
                                  int32_t significant = 15);
};

}  // namespace Quiren
