#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/numbering/ChineseNumber.h"
#include "model/numbering/GreekNumber.h"
#include "model/numbering/HebrewNumber.h"
#include "model/numbering/JapaneseNumber.h"
#include "model/numbering/KoreanNumber.h"
#include "model/numbering/NumberConverterCore.h"
#include "model/numbering/ThaiArabicNumber.h"
#include "model/numbering/VietnameseNumber.h"
#include "model/numbering/ZodiacNumber.h"

namespace Quiren::Numbering {
namespace {

String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

struct Case {
    int64_t number;
    NumberStyleCore code;
    const char16_t* expected;
};

void CheckAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " code " << static_cast<int32_t>(c.code));
        EXPECT_EQ(NumberConverterCore::NumberToString(c.number, c.code, false, 1033), S(c.expected));
    }
}

TEST(ScriptNumberingTest, Korean) {
    CheckAll({
        {0, NumberStyleCore::Ganada, u"0"},
        {15, NumberStyleCore::Ganada, u"\uAC00"},
        {14, NumberStyleCore::Chosung, u"\u314E"},
        {0, NumberStyleCore::Hanja, u"\uF9B2"},
        {10, NumberStyleCore::Hanja, u"\u4E00\u96F6"},
        {1, NumberStyleCore::Hangul, u"\uD558\uB098"},
        {11, NumberStyleCore::Hangul, u"\uC5F4\uD558\uB098"},
        {99, NumberStyleCore::Hangul, u"\uC544\uD754\uC544\uD649"},
        {100, NumberStyleCore::Hangul, u"\uBC31"},
        {101, NumberStyleCore::Hangul, u"\uBC31\uC77C"},
        {1111, NumberStyleCore::Hangul, u"\uCC9C\uBC31\uC2ED\uC77C"},
        {11000, NumberStyleCore::Hangul, u"\uB9CC\uC77C\uCC9C"},
        {12345, NumberStyleCore::Hangul, u"\uB9CC\uC774\uCC9C\uC0BC\uBC31\uC0AC\uC2ED\uC624"},
        {100000, NumberStyleCore::Hangul, u"\uC2ED\uB9CC"},
        {2000000, NumberStyleCore::Hangul, u"\uC774\uBC31\uB9CC"},
        {1234567, NumberStyleCore::Hangul,
         u"\uBC31\uC774\uC2ED\uC0BC\uB9CC\uC0AC\uCC9C\uC624\uBC31\uC721\uC2ED\uCE60"},
        {10000000, NumberStyleCore::Hangul, u"10000000"},
    });
    EXPECT_FALSE(KoreanNumber::ToHangul(KoreanNumber::kMaxHangul).IsEmpty());
}

TEST(ScriptNumberingTest, Japanese) {
    CheckAll({
        {46, NumberStyleCore::Aiueo, u"\u30F3"},
        {47, NumberStyleCore::Aiueo, u"\u30A2"},
        {45, NumberStyleCore::Aiueo, u"\u30F2"},
        {46, NumberStyleCore::AiueoHalfWidth, u"\uFF9D"},
        {45, NumberStyleCore::AiueoHalfWidth, u"\uFF66"},
        {48, NumberStyleCore::Iroha, u"\u30F3"},
        {47, NumberStyleCore::Iroha, u"\u30B9"},
        {0, NumberStyleCore::Iroha, u"0"},
        {105, NumberStyleCore::Kanji, u"\u4E00\u3007\u4E94"},
        {0, NumberStyleCore::KanjiDigit, u"\u3007"},
        {10, NumberStyleCore::KanjiDigit, u"\u5341"},
        {11, NumberStyleCore::KanjiDigit, u"\u5341\u4E00"},
        {1000, NumberStyleCore::KanjiDigit, u"\u5343"},
        {2024, NumberStyleCore::KanjiDigit, u"\u4E8C\u5343\u4E8C\u5341\u56DB"},
        {10000, NumberStyleCore::KanjiDigit, u"\u4E00\u4E07"},
        {11000, NumberStyleCore::KanjiDigit, u"\u4E00\u4E07\u5343"},
        {100000000, NumberStyleCore::KanjiDigit, u"\u4E00\u5104"},
        {100010000, NumberStyleCore::KanjiDigit, u"\u4E00\u5104\u4E00\u4E07"},
        {1000000000000, NumberStyleCore::KanjiDigit, u"1000000000000"},
    });
    EXPECT_EQ(JapaneseNumber::ToJapaneseDigital(2024, 4), u"\u4E8C\u3007\u4E8C\u56DB");
    EXPECT_EQ(JapaneseNumber::ToJapaneseDigital(5, 4), u"\u3007\u3007\u3007\u4E94");
    EXPECT_EQ(JapaneseNumber::ToJapaneseDigital(5, 1 << 30).Length(), JapaneseNumber::kMaxDigitalWidth);
    EXPECT_FALSE(JapaneseNumber::ToJapaneseCounting(JapaneseNumber::kMaxCounting).StartsWith(u'9'));
}

TEST(ScriptNumberingTest, Chinese) {
    CheckAll({
        {0, NumberStyleCore::TradChinNum1, u"\u25CB"},
        {10, NumberStyleCore::TradChinNum1, u"\u5341"},
        {15, NumberStyleCore::SimpChinNum1, u"\u5341\u4E94"},
        {20, NumberStyleCore::TradChinNum1, u"\u4E8C\u5341"},
        {100, NumberStyleCore::TradChinNum1, u"\u4E00\u25CB\u25CB"},
        {2024, NumberStyleCore::TradChinNum1, u"\u4E8C\u25CB\u4E8C\u56DB"},
        {10, NumberStyleCore::TradChinNum3, u"\u5341"},
        {11, NumberStyleCore::TradChinNum3, u"\u5341\u4E00"},
        {101, NumberStyleCore::TradChinNum3, u"\u4E00\u767E\u96F6\u4E00"},
        {10000, NumberStyleCore::TradChinNum3, u"\u4E00\u842C"},
        {10010, NumberStyleCore::TradChinNum3, u"\u4E00\u842C\u96F6\u4E00\u5341"},
        {12345, NumberStyleCore::TradChinNum3, u"\u4E00\u842C\u4E8C\u5343\u4E09\u767E\u56DB\u5341\u4E94"},
        {100000, NumberStyleCore::TradChinNum3, u"\u4E00\u5341\u842C"},
        {123456, NumberStyleCore::TradChinNum3,
         u"\u4E00\u5341\u4E8C\u842C\u4E09\u5343\u56DB\u767E\u4E94\u5341\u516D"},
        {100000001, NumberStyleCore::TradChinNum3, u"\u4E00\u842C\u842C\u96F6\u4E00"},
        {10, NumberStyleCore::TradChinNum2, u"\u58F9\u62FE"},
        {105, NumberStyleCore::TradChinNum2, u"\u58F9\u4F70\u96F6\u4F0D"},
        {10, NumberStyleCore::SimpChinNum2, u"\u58F9\u62FE"},
        {20000, NumberStyleCore::SimpChinNum2, u"\u8D30\u4E07"},
        {10, NumberStyleCore::SimpChinNum3, u"\u5341"},
        {100, NumberStyleCore::SimpChinNum3, u"\u4E00\u767E"},
        {0, NumberStyleCore::SimpChinNum3, u""},
    });
    for (NumberStyleCore code : {NumberStyleCore::TradChinNum4, NumberStyleCore::Arabic}) {
        try {
            ChineseNumber::ToChineseCountingSystem(5, code);
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"numberStyle");
        }
    }
    EXPECT_THROW(ChineseNumber::TenThousandToSymbol(NumberStyleCore::TradChinNum1),
                 ArgumentOutOfRangeException);
}

TEST(ScriptNumberingTest, ZodiacHebrewGreekThaiVietnamese) {
    CheckAll({
        {10, NumberStyleCore::Zodiac1, u"\u7678"},
        {11, NumberStyleCore::Zodiac1, u"11"},
        {11, NumberStyleCore::Zodiac2, u"\u620C"},
        {13, NumberStyleCore::Zodiac2, u"13"},
        {1, NumberStyleCore::Zodiac3, u"\u7532\u5B50"},
        {60, NumberStyleCore::Zodiac3, u"\u7678\u4EA5"},
        {61, NumberStyleCore::Zodiac3, u"\u7532\u5B50"},
        {0, NumberStyleCore::Zodiac3, u"0"},
        {11, NumberStyleCore::Hebrew1, u"\u05D9\u05D0"},
        {14, NumberStyleCore::Hebrew1, u"\u05D9\u05D3"},
        {15, NumberStyleCore::Hebrew1, u"\u05D8\u05D5"},
        {16, NumberStyleCore::Hebrew1, u"\u05D8\u05D6"},
        {115, NumberStyleCore::Hebrew1, u"\u05E7\u05D8\u05D5"},
        {392, NumberStyleCore::Hebrew1, u"\u05E9\u05E6\u05D1"},
        {393, NumberStyleCore::Hebrew1, u"\u05D0"},
        {0, NumberStyleCore::Hebrew1, u""},
        {21, NumberStyleCore::Hebrew2, u"\u05E9"},
        {23, NumberStyleCore::Hebrew2, u"\u05EA\u05D0"},
        {44, NumberStyleCore::Hebrew2, u"\u05EA\u05EA"},
        {2024, NumberStyleCore::ThaiArabic, u"\u0E52\u0E50\u0E52\u0E54"},
        {5, NumberStyleCore::VietCardinalText, u"n\u0103m"},
        {11, NumberStyleCore::VietCardinalText, u"m\u01B0\u01A1\u0300i m\u00F4\u0323t"},
        {15, NumberStyleCore::VietCardinalText, u"m\u01B0\u01A1\u0300i l\u0103m"},
        {21, NumberStyleCore::VietCardinalText, u"hai m\u01B0\u01A1i m\u00F4\u0301t"},
        {105, NumberStyleCore::VietCardinalText, u"m\u00F4\u0323t tr\u0103m le\u0309 n\u0103m"},
        {205, NumberStyleCore::VietCardinalText, u"hai tr\u0103m le\u0309 n\u0103m"},
        {1000, NumberStyleCore::VietCardinalText, u"m\u00F4\u0323t nga\u0300n"},
        {1001, NumberStyleCore::VietCardinalText, u"1001"},
        {0, NumberStyleCore::VietCardinalText, u"kh\u00F4ng"},
    });
    struct Greek {
        int64_t number;
        const char16_t* expected;
    } greek[] = {{6, u"\u03C3\u03C4"},
                 {15, u"\u03B9\u03B5"},
                 {16, u"\u03B9\u03C3\u03C4"},
                 {999, u"\u03E1\u03DF\u03B8"},
                 {1000, u",\u03B1"},
                 {2024, u",\u03B2\u03BA\u03B4"},
                 {6000, u",\u03C3\u03C4"},
                 {10000, u"\u03B1"},
                 {0, u""},
                 {INT64_MAX, u",\u03B5\u03E1\u03BC\u03B6"}};
    for (const Greek& g : greek) {
        SCOPED_TRACE(g.number);
        EXPECT_EQ(GreekNumber::ToGreek(g.number), S(g.expected));
    }
    try {
        GreekNumber::GetDigit(1, 4);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected exponent: '4'");
    }
}

}  // namespace
}  // namespace Quiren::Numbering
