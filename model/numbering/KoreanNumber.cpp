#include "model/numbering/KoreanNumber.h"

#include <string>

#include "base/core/StringBuilder.h"
#include "base/platform/FormatterPal.h"
#include "model/numbering/GroupSplitter.h"

namespace Quiren::Numbering {
namespace {

constexpr char16_t kGanada[] =
    u"\uAC00\uB098\uB2E4\uB77C\uB9C8\uBC14\uC0AC\uC544\uC790\uCC28\uCE74\uD0C0\uD30C\uD558";
constexpr char16_t kChosung[] =
    u"\u3131\u3134\u3137\u3139\u3141\u3142\u3145\u3147\u3148\u314A\u314B\u314C\u314D\u314E";
constexpr char16_t kDigits[] = u"\u96F6\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D";
constexpr const char16_t* kNative[] = {u"\uD558\uB098", u"\uB458",       u"\uC14B",
                                       u"\uB137",       u"\uB2E4\uC12F", u"\uC5EC\uC12F",
                                       u"\uC77C\uACF1", u"\uC5EC\uB35F", u"\uC544\uD649"};
constexpr const char16_t* kNativeTens[] = {u"\uC5F4",       u"\uC2A4\uBB3C", u"\uC11C\uB978",
                                           u"\uB9C8\uD754", u"\uC270",       u"\uC608\uC21C",
                                           u"\uC77C\uD754", u"\uC5EC\uB4E0", u"\uC544\uD754"};
constexpr char16_t kSino[] = u"\uC77C\uC774\uC0BC\uC0AC\uC624\uC721\uCE60\uD314\uAD6C";
constexpr char16_t kUnits[] = u"\uC2ED\uBC31\uCC9C\uB9CC";  // 10, 100, 1000, 10000

String Cycled(const char16_t* table, int64_t number) {
    if (number <= 0)
        return u"0";
    return String(table[(number - 1) % 14], 1);
}

void AppendSinoGroup(std::u16string& out, int32_t group, int32_t g) {
    std::u16string digits(Common::FormatterPal::IntToStr(group).View());
    for (size_t i = 0; i < digits.size(); ++i) {
        int32_t d = digits[i] - u'0';
        int32_t e = static_cast<int32_t>(digits.size() - 1 - i);
        if (d == 0)
            continue;
        if (d >= 2 || (!out.empty() && (g == 1 || e == 0 || e == 3)))
            out.push_back(kSino[d - 1]);
        if (e + g - 1 >= 0)
            out.push_back(kUnits[e + g - 1]);
    }
}

}  // namespace

String KoreanNumber::ToGanada(int64_t number) {
    return Cycled(kGanada, number);
}

String KoreanNumber::ToChosung(int64_t number) {
    return Cycled(kChosung, number);
}

String KoreanNumber::ToKoreanDigital2(int64_t number) {
    if (number <= 0)
        return u"\uF9B2";
    std::u16string out;
    String digits = Common::FormatterPal::IntToStr(number);
    for (char16_t c : digits.View())
        out.push_back(kDigits[c - u'0']);
    return String(out);
}

String KoreanNumber::ToHangul(int64_t number) {
    if (number < 1)
        return u"0";
    if (number > kMaxHangul)
        return Common::FormatterPal::IntToStr(number);
    if (number < 10)
        return String(std::u16string_view(kNative[number - 1]));
    if (number < 100) {
        StringBuilder b;
        b.Append(std::u16string_view(kNativeTens[number / 10 - 1]));
        if (number % 10 != 0)
            b.Append(std::u16string_view(kNative[number % 10 - 1]));
        return b.ToString();
    }
    std::vector<int32_t> groups = GroupSplitter::SplitToGroups(number, 5);
    std::u16string out;
    if (groups.size() > 1)
        AppendSinoGroup(out, groups[1], 1);
    if (groups.size() > 1 && groups[0] < 10000)
        out.push_back(kUnits[3]);
    AppendSinoGroup(out, groups[0], 0);
    return String(out);
}

}  // namespace Quiren::Numbering
