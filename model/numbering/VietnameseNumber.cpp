#include "model/numbering/VietnameseNumber.h"

#include "base/core/StringBuilder.h"
#include "base/platform/FormatterPal.h"

namespace Quiren::Numbering {
namespace {

// Combining marks are part of the words: never normalise these.
constexpr const char16_t* kDigits[] = {u"m\u00F4\u0323t", u"hai",       u"ba",
                                       u"b\u00F4\u0301n", u"n\u0103m",  u"sa\u0301u",
                                       u"ba\u0309y",      u"ta\u0301m", u"chi\u0301n"};
constexpr char16_t kHundred[] = u"tr\u0103m";
constexpr char16_t kTenAlone[] = u"m\u01B0\u01A1\u0300i";
constexpr char16_t kTens[] = u"m\u01B0\u01A1i";
constexpr char16_t kZeroTens[] = u"le\u0309";
constexpr char16_t kOneAfterTens[] = u"m\u00F4\u0301t";
constexpr char16_t kFiveAfterTens[] = u"l\u0103m";
constexpr char16_t kZero[] = u"kh\u00F4ng";
constexpr char16_t kThousand[] = u" nga\u0300n";

void AddPart(StringBuilder& b, std::u16string_view part) {
    if (b.Length() > 0)
        b.Append(u' ');
    b.Append(part);
}

}  // namespace

String VietnameseNumber::ToVietnameseCardinal(int64_t number) {
    if (number < 0)
        return u"";
    if (number == 0)
        return kZero;
    if (number > 1000)
        return Common::FormatterPal::IntToStr(number);
    if (number == 1000)
        return String::Concat({kDigits[0], kThousand});
    auto h = static_cast<int32_t>(number / 100);
    auto t = static_cast<int32_t>(number / 10 % 10);
    auto o = static_cast<int32_t>(number % 10);
    StringBuilder b;
    if (h != 0) {
        AddPart(b, kDigits[h - 1]);
        AddPart(b, kHundred);
    }
    if (t == 1)
        AddPart(b, kTenAlone);
    if (t >= 2) {
        AddPart(b, kDigits[t - 1]);
        AddPart(b, kTens);
    }
    if (o != 0) {
        // "lẻ" marks the missing tens after any hundreds: 205 is "hai trăm lẻ năm".
        if (h != 0 && t == 0)
            AddPart(b, kZeroTens);
        if (o == 1 && t >= 2)
            AddPart(b, kOneAfterTens);
        else if (o == 5 && t != 0)
            AddPart(b, kFiveAfterTens);
        else
            AddPart(b, kDigits[o - 1]);
    }
    return b.ToString();
}

}  // namespace Quiren::Numbering
