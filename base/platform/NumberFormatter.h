// Turns a double into text under a word-processor numeric picture (the picture switch of fields,
// the number format of text form fields). An empty picture selects the general format; any other
// picture is a custom picture of sections, '0' '#' 'x' placeholders, grouping commas, '%', sign
// placeholders and literals. There are no format letters and no exponent notation.
//
// The value is first held as at most 15 significant decimal digits (the 17 correctly rounded
// digits, rounded half up); every later rounding is half up on those digits, which is why 2.675
// under "0.00" gives 2.68. The formatter works on the IString abstraction, so each output
// character can take the formatting of the picture character it comes from.
#pragma once

#include <cstdint>

#include "base/platform/CultureInfo.h"
#include "base/platform/IString.h"

namespace Quiren {

class NumberFormatter {
public:
    // The provider is the culture whose number data is used; null means the current culture.
    static Ref<Common::IString> NumberToString(const Common::IString* picture, double value,
                                               const CultureInfo* provider, int32_t options,
                                               const Common::IStringBehaviour* behaviour);

    NumberFormatter() = default;
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

private:
    static constexpr int32_t kMaxDigits = 20;

    void Init(bool isGeneral, double value);
    [[nodiscard]] bool IsZero() const noexcept { return digitCount_ == 0; }
    void SetZero() noexcept;
    void Multiply10(int32_t n) noexcept;
    void Divide10(int32_t n) noexcept;
    void RoundDecimal(int32_t decimals) noexcept;
    void RoundBits(int32_t drop) noexcept;
    void RemoveTrailingZeros() noexcept;
    // One unit in the last kept place, with decimal carry.
    void AddOneToLastDigit() noexcept;
    // The digit at a position counted from the first significant one; '0' beyond the stored ones.
    [[nodiscard]] char16_t DigitAt(int32_t index) const noexcept;

    [[nodiscard]] std::u16string FormatGeneral(const NumberFormatInfo& info) const;
    void AppendExponent(std::u16string& out, int32_t exponent, int32_t minDigits,
                        const NumberFormatInfo& info) const;
    Ref<Common::IString> FormatCustom(const Common::IString* picture, const NumberFormatInfo& info,
                                      int32_t options, const Common::IStringBehaviour* behaviour);

    friend class NumberFormatterCustom;

    double inputValue_ = 0;
    int32_t digitCount_ = 0;
    int32_t decimalPointPosition_ = 1;
    char digits_[kMaxDigits] = {};
    bool isNaN_ = false;
    bool isInfinity_ = false;
    bool isCustom_ = false;
    bool isPositive_ = true;
};

}  // namespace Quiren
