// Reading numbers with the standard styles in a culture. Nothing is read from text that has
// anything beyond what the style allows; out-of-range values do not read.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/platform/CultureInfo.h"

namespace Quiren {

class NumberParser {
public:
    NumberParser() = delete;

    // Surrounding white space, a leading sign, a decimal separator, an exponent and the culture's
    // NaN and infinity symbols; group separators in the integer part when allowed.
    static bool TryParseDouble(std::u16string_view text, const NumberFormatInfo& info, bool allowThousands,
                               double& result);
    // Also a leading or trailing sign, parentheses for a negative value and the currency symbol.
    static bool TryParseCurrency(std::u16string_view text, const NumberFormatInfo& info, double& result);
    // The integer style: surrounding white space and a leading sign; the value within [min, max].
    static bool TryParseInteger(std::u16string_view text, const NumberFormatInfo& info, int64_t min,
                                int64_t max, int64_t& result);
    // Decimal digits only.
    static bool TryParseDigits(std::u16string_view text, uint64_t max, uint64_t& result);
    // Hexadecimal digits with surrounding white space, as the two's complement bits of `bits` bits.
    static bool TryParseHex(std::u16string_view text, int32_t bits, uint64_t& result);
};

}  // namespace Quiren
