// The option flags of word-processor number pictures, held in an int.
#pragma once

#include <cstdint>

namespace Quiren {

struct NumberFormattingOptions {
    // An integer '#' without a digit writes nothing instead of a space.
    static constexpr int32_t IgnoreUnmatchedDigitPlaceholder = 1;
    // '%' scales the value by 100; without it the percent sign is a literal.
    static constexpr int32_t MultiplyPercent = 2;
    // Format with the standard picture convention instead of the word-processor formatter.
    static constexpr int32_t LegacyNumberFormat = 4;
    // The picture already uses '.' and ','; localised separators are not translated.
    static constexpr int32_t FormatIsInInvariantCulture = 8;
};

class NumberFormattingOptionsUtil {
public:
    NumberFormattingOptionsUtil() = delete;

    static constexpr bool Has(int32_t options, int32_t flag) noexcept { return (options & flag) == flag; }
    // Adds the flag when on is true; never clears it.
    static constexpr int32_t WithFlag(int32_t options, int32_t flag, bool on) noexcept {
        return on ? options | flag : options;
    }
    static constexpr bool HasIgnoreUnmatchedDigitPlaceholder(int32_t options) noexcept {
        return Has(options, NumberFormattingOptions::IgnoreUnmatchedDigitPlaceholder);
    }
    static constexpr bool HasIsMultiplyPercent(int32_t options) noexcept {
        return Has(options, NumberFormattingOptions::MultiplyPercent);
    }
    static constexpr bool HasLegacyNumberFormat(int32_t options) noexcept {
        return Has(options, NumberFormattingOptions::LegacyNumberFormat);
    }
    static constexpr int32_t WithLegacyNumberFormat(int32_t options, bool on) noexcept {
        return WithFlag(options, NumberFormattingOptions::LegacyNumberFormat, on);
    }
    static constexpr bool HasFormatIsInInvariantCulture(int32_t options) noexcept {
        return Has(options, NumberFormattingOptions::FormatIsInInvariantCulture);
    }
    static constexpr int32_t WithFormatIsInInvariantCulture(int32_t options, bool on) noexcept {
        return WithFlag(options, NumberFormattingOptions::FormatIsInInvariantCulture, on);
    }
};

}  // namespace Quiren
