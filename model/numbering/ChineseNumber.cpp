#include "model/numbering/ChineseNumber.h"

#include <string>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"

namespace Quiren::Numbering {
namespace {

// Digits 1-9 then the powers 10, 100, 1000.
constexpr char16_t kTableA[] = u"\u58F9\u8CB3\u53C3\u8086\u4F0D\u9678\u67D2\u634C\u7396\u62FE\u4F70\u4EDF";
constexpr char16_t kTableB[] = u"\u58F9\u8D30\u53C1\u8086\u4F0D\u9646\u67D2\u634C\u7396\u62FE\u4F70\u4EDF";
constexpr char16_t kTableC[] = u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D\u5341\u767E\u5343";

[[noreturn]] void BadStyle() {
    throw ArgumentOutOfRangeException(u"numberStyle");
}

const char16_t* Table(NumberStyleCore code) {
    switch (code) {
        case NumberStyleCore::TradChinNum2:
            return kTableA;
        case NumberStyleCore::SimpChinNum2:
            return kTableB;
        case NumberStyleCore::TradChinNum1:
        case NumberStyleCore::TradChinNum3:
        case NumberStyleCore::SimpChinNum1:
        case NumberStyleCore::SimpChinNum3:
            return kTableC;
        default:
            BadStyle();
    }
}

bool IsCountingSystem(NumberStyleCore code) {
    return code == NumberStyleCore::TradChinNum1 || code == NumberStyleCore::SimpChinNum1;
}

// Codes 39 and 43 drop the 1 before 十 in 10-19.
bool DropsLeadingOne(NumberStyleCore code) {
    return code == NumberStyleCore::TradChinNum3 || code == NumberStyleCore::SimpChinNum3;
}

}  // namespace

String ChineseNumber::DigitToSymbol(int32_t digit, NumberStyleCore code) {
    if (digit < 1 || digit > 9)
        throw ArgumentOutOfRangeException(u"digit");
    return String(Table(code)[digit - 1], 1);
}

String ChineseNumber::PowToSymbol(int32_t power, NumberStyleCore code) {
    if (power == 4)
        return TenThousandToSymbol(code);
    if (power < 1 || power > 3)
        throw ArgumentOutOfRangeException(u"power");
    return String(Table(code)[8 + power], 1);
}

String ChineseNumber::TenThousandToSymbol(NumberStyleCore code) {
    switch (code) {
        case NumberStyleCore::TradChinNum2:
        case NumberStyleCore::TradChinNum3:
            return u"\u842C";
        case NumberStyleCore::SimpChinNum2:
        case NumberStyleCore::SimpChinNum3:
            return u"\u4E07";
        default:
            BadStyle();
    }
}

String ChineseNumber::ZeroToSymbol(NumberStyleCore code) {
    switch (code) {
        case NumberStyleCore::TradChinNum1:
        case NumberStyleCore::SimpChinNum1:
            return u"\u25CB";
        case NumberStyleCore::TradChinNum2:
        case NumberStyleCore::TradChinNum3:
        case NumberStyleCore::SimpChinNum2:
            return u"\u96F6";
        case NumberStyleCore::SimpChinNum3:
            return u"\u3007";
        default:
            BadStyle();
    }
}

String ChineseNumber::ToChineseCountingSystem(int64_t number, NumberStyleCore code) {
    Table(code);  // refuses a code that is not ours before anything else
    if (number < 0)
        return Common::FormatterPal::IntToStr(number);
    return IsCountingSystem(code) ? ToChineseCounting(number, code) : ToChineseCountingThousand(number, code);
}

String ChineseNumber::ToChineseCounting(int64_t number, NumberStyleCore code) {
    if (number < 0)
        return Common::FormatterPal::IntToStr(number);
    if (number == 0)
        return ZeroToSymbol(code);
    const char16_t* table = Table(code);
    if (number < 10)
        return String(table[number - 1], 1);
    std::u16string out;
    if (number < 100) {
        if (number >= 20)
            out.push_back(table[number / 10 - 1]);
        out.push_back(table[9]);
        if (number % 10 != 0)
            out.push_back(table[number % 10 - 1]);
        return String(out);
    }
    String zero = ZeroToSymbol(code);
    for (char16_t c : std::u16string(Common::FormatterPal::IntToStr(number).View())) {
        if (c == u'0')
            out.append(zero.View());
        else
            out.push_back(table[c - u'1']);
    }
    return String(out);
}

String ChineseNumber::ToChineseCountingThousand(int64_t number, NumberStyleCore code) {
    if (number < 0)
        return Common::FormatterPal::IntToStr(number);
    const char16_t* table = Table(code);
    String zero = ZeroToSymbol(code);
    String tenThousand = TenThousandToSymbol(code);
    std::u16string digits = std::u16string(Common::FormatterPal::IntToStr(number).View());
    if (number == 0)
        return u"";
    std::u16string out;
    bool zeroPending = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        int32_t d = digits[i] - u'0';
        int32_t p = static_cast<int32_t>(digits.size() - 1 - i);
        if (d == 0) {
            zeroPending = true;
            continue;
        }
        if (zeroPending)
            out.append(zero.View());
        zeroPending = false;
        if (!(DropsLeadingOne(code) && number < 20 && p == 1))
            out.push_back(table[d - 1]);
        if (p % 4 != 0)
            out.push_back(table[8 + p % 4]);
        // The ten-thousand signs belong to the whole group of four digits: write them once, after
        // the group's last non-zero digit (123456 is 一十二萬三千..., not 一十萬二萬...).
        bool lastOfGroup = true;
        for (size_t j = i + 1; j < digits.size() && static_cast<int32_t>(digits.size() - 1 - j) / 4 == p / 4;
             ++j)
            lastOfGroup = lastOfGroup && digits[j] == u'0';
        if (lastOfGroup)
            for (int32_t k = 0; k < p / 4; ++k)
                out.append(tenThousand.View());
    }
    return String(out);
}

}  // namespace Quiren::Numbering
