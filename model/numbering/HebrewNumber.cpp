#include "model/numbering/HebrewNumber.h"

#include "model/numbering/NumberConverterCore.h"

namespace Quiren::Numbering {
namespace {

constexpr char16_t kOnes[] = u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8";
constexpr char16_t kTens[] = u"\u05D9\u05DB\u05DC\u05DE\u05E0\u05E1\u05E2\u05E4\u05E6";
constexpr char16_t kHundreds[] = u"\u05E7\u05E8\u05E9";
constexpr char16_t kLetters[] =
    u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DB\u05DC\u05DE\u05E0\u05E1\u05E2"
    u"\u05E4\u05E6\u05E7\u05E8\u05E9";
constexpr char16_t kTav = u'\u05EA';

}  // namespace

bool HebrewNumber::ProcessHebrew1SpecialNumbers(const std::vector<int32_t>& digits, size_t position,
                                                StringBuilder& out) {
    if (position + 2 != digits.size() || digits[position] != 1)
        return false;
    if (digits[position + 1] == 5) {
        out.Append(u"\u05D8\u05D5");
        return true;
    }
    if (digits[position + 1] == 6) {
        out.Append(u"\u05D8\u05D6");
        return true;
    }
    return false;
}

String HebrewNumber::ToHebrew1(int64_t number) {
    if (number <= 0)
        return u"";
    int64_t v = NumberConverterCore::GetCycledValue(number);
    std::vector<int32_t> digits;
    for (; v > 0; v /= 10)
        digits.insert(digits.begin(), static_cast<int32_t>(v % 10));
    StringBuilder out;
    for (size_t i = 0; i < digits.size(); ++i) {
        size_t position = digits.size() - 1 - i;  // 0 ones, 1 tens, 2 hundreds
        if (position == 1 && ProcessHebrew1SpecialNumbers(digits, i, out))
            break;
        int32_t d = digits[i];
        if (d == 0)
            continue;
        const char16_t* table = position == 0 ? kOnes : position == 1 ? kTens : kHundreds;
        out.Append(table[d - 1]);
    }
    return out.ToString();
}

String HebrewNumber::ToHebrew2(int64_t number) {
    if (number <= 0)
        return u"";
    int64_t v = NumberConverterCore::GetCycledValue(number);
    StringBuilder out;
    out.Append(kTav, static_cast<int32_t>(v / 22));
    if (v % 22 > 0)
        out.Append(kLetters[v % 22 - 1]);
    return out.ToString();
}

}  // namespace Quiren::Numbering
