#include "model/numbering/GreekNumber.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"

namespace Quiren::Numbering {
namespace {

// The sixth sign is never written: 6 is "στ".
constexpr char16_t kOnes[] = u"\u03B1\u03B2\u03B3\u03B4\u03B5?\u03B6\u03B7\u03B8";
constexpr char16_t kTens[] = u"\u03B9\u03BA\u03BB\u03BC\u03BD\u03BE\u03BF\u03C0\u03DF";
constexpr char16_t kHundreds[] = u"\u03C1\u03C3\u03C4\u03C5\u03C6\u03C7\u03C8\u03C9\u03E1";
constexpr int64_t kCycle = 9999;

}  // namespace

String GreekNumber::GetDigit(int32_t digit, int32_t position) {
    if (position < 0 || position > 3)
        throw ArgumentOutOfRangeException(u"position", Format(u"Unexpected exponent: '{0}'", position));
    if (digit < 1 || digit > 9)
        throw ArgumentOutOfRangeException(u"digit");
    switch (position) {
        case 0:
            return digit == 6 ? String(u"\u03C3\u03C4") : String(kOnes[digit - 1], 1);
        case 1:
            return String(kTens[digit - 1], 1);
        case 2:
            return String(kHundreds[digit - 1], 1);
        default:
            return String::Concat({u",", GetDigit(digit, 0).View()});
    }
}

String GreekNumber::ToGreek(int64_t number) {
    if (number <= 0)
        return u"";
    // Subtracting 9999 until the number fits, in one step.
    int64_t v = (number - 1) % kCycle + 1;
    StringBuilder out;
    int32_t position = v >= 1000 ? 3 : v >= 100 ? 2 : v >= 10 ? 1 : 0;
    for (int64_t divisor = position == 3   ? 1000
                           : position == 2 ? 100
                           : position == 1 ? 10
                                           : 1;
         divisor > 0; divisor /= 10, --position) {
        auto d = static_cast<int32_t>(v / divisor % 10);
        if (d != 0)
            out.Append(GetDigit(d, position));
    }
    return out.ToString();
}

}  // namespace Quiren::Numbering
