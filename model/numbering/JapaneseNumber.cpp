#include "model/numbering/JapaneseNumber.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/platform/FormatterPal.h"
#include "model/numbering/GroupSplitter.h"

namespace Quiren::Numbering {
namespace {

constexpr char16_t kAiueo[] =
    u"\u30F3\u30A2\u30A4\u30A6\u30A8\u30AA\u30AB\u30AD\u30AF\u30B1\u30B3\u30B5\u30B7\u30B9\u30BB\u30BD"
    u"\u30BF\u30C1\u30C4\u30C6\u30C8\u30CA\u30CB\u30CC\u30CD\u30CE\u30CF\u30D2\u30D5\u30D8\u30DB\u30DE"
    u"\u30DF\u30E0\u30E1\u30E2\u30E4\u30E6\u30E8\u30E9\u30EA\u30EB\u30EC\u30ED\u30EF\u30F2";
constexpr char16_t kAiueoHalf[] =
    u"\uFF9D\uFF71\uFF72\uFF73\uFF74\uFF75\uFF76\uFF77\uFF78\uFF79\uFF7A\uFF7B\uFF7C\uFF7D\uFF7E\uFF7F"
    u"\uFF80\uFF81\uFF82\uFF83\uFF84\uFF85\uFF86\uFF87\uFF88\uFF89\uFF8A\uFF8B\uFF8C\uFF8D\uFF8E\uFF8F"
    u"\uFF90\uFF91\uFF92\uFF93\uFF94\uFF95\uFF96\uFF97\uFF98\uFF99\uFF9A\uFF9B\uFF9C\uFF66";
constexpr char16_t kIroha[] =
    u"\u30F3\u30A4\u30ED\u30CF\u30CB\u30DB\u30D8\u30C8\u30C1\u30EA\u30CC\u30EB\u30F2\u30EF\u30AB\u30E8"
    u"\u30BF\u30EC\u30BD\u30C4\u30CD\u30CA\u30E9\u30E0\u30A6\u30F0\u30CE\u30AA\u30AF\u30E4\u30DE\u30B1"
    u"\u30D5\u30B3\u30A8\u30C6\u30A2\u30B5\u30AD\u30E6\u30E1\u30DF\u30B7\u30F1\u30D2\u30E2\u30BB\u30B9";
static_assert(std::size(kAiueo) - 1 == 46 && std::size(kAiueoHalf) - 1 == 46 && std::size(kIroha) - 1 == 48);

constexpr char16_t kDigits[] = u"\u3007\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D";
constexpr char16_t kPowers[] = u"\0\u5341\u767E\u5343";
constexpr char16_t kGroupUnits[] = u"\0\u4E07\u5104";

}  // namespace

String JapaneseNumber::ToAiueo(int64_t number, bool halfWidth) {
    if (number <= 0)
        return u"0";
    const char16_t* table = halfWidth ? kAiueoHalf : kAiueo;
    return String(table[number % 46], 1);
}

String JapaneseNumber::ToIroha(int64_t number) {
    if (number <= 0)
        return u"0";
    return String(kIroha[number % 48], 1);
}

String JapaneseNumber::ToJapaneseDigital(int64_t number, int32_t minimumWidth) {
    String digits = Common::FormatterPal::IntToStr(number);
    if (number < 0)
        return digits;
    std::u16string out;
    int32_t width = std::min(minimumWidth, kMaxDigitalWidth);
    if (width > digits.Length())
        out.append(static_cast<size_t>(width - digits.Length()), kDigits[0]);
    for (char16_t c : digits.View())
        out.push_back(kDigits[c - u'0']);
    return String(out);
}

String JapaneseNumber::ToJapaneseCounting(int64_t number) {
    if (number < 0 || number > kMaxCounting)
        return Common::FormatterPal::IntToStr(number);
    if (number < 10)
        return String(kDigits[number], 1);
    std::vector<int32_t> groups = GroupSplitter::SplitToGroups(number, 4);
    bool firstDigitPending = number >= 10000;
    std::u16string out;
    for (size_t g = groups.size(); g-- > 0;) {
        // A group of zeros says nothing: 10^8 is 一億, not 一億万.
        if (groups[g] == 0)
            continue;
        for (int32_t f = 3; f >= 0; --f) {
            int32_t d = groups[g] / (f == 3 ? 1000 : f == 2 ? 100 : f == 1 ? 10 : 1) % 10;
            if (d == 0)
                continue;
            if (d > 1 || f == 0 || firstDigitPending)
                out.push_back(kDigits[d]);
            if (f > 0)
                out.push_back(kPowers[f]);
            firstDigitPending = false;
        }
        if (g > 0)
            out.push_back(kGroupUnits[g]);
    }
    return String(out);
}

}  // namespace Quiren::Numbering
