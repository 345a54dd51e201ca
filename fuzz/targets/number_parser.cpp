// Numbers read with the standard styles: the first byte picks the culture, the rest is the text
// read in every style.
#include <cstdint>
#include <limits>

#include "base/platform/CultureTable.h"
#include "base/platform/NumberParser.h"
#include "fuzz/FuzzCultures.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(number_parser) {
    if (input.empty())
        return;
    CultureInfo* culture = CultureTable::FindByName(Fuzz::CultureName(input[0] >> 1));
    if (!culture)
        return;
    const NumberFormatInfo& info = culture->NumberFormat();
    String text = Fuzz::TextFromBytes(input);
    std::u16string_view units(text.Data(), static_cast<size_t>(text.Length()));
    double real = 0;
    (void)NumberParser::TryParseDouble(units, info, true, real);
    (void)NumberParser::TryParseDouble(units, info, false, real);
    (void)NumberParser::TryParseCurrency(units, info, real);
    int64_t integer = 0;
    (void)NumberParser::TryParseInteger(units, info, std::numeric_limits<int64_t>::min(),
                                        std::numeric_limits<int64_t>::max(), integer);
    (void)NumberParser::TryParseInteger(units, info, -32768, 32767, integer);
    uint64_t digits = 0;
    (void)NumberParser::TryParseDigits(units, std::numeric_limits<uint64_t>::max(), digits);
    for (int32_t bits : {8, 16, 32, 64})
        (void)NumberParser::TryParseHex(units, bits, digits);
}
