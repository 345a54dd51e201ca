#include "model/numbering/NumberConverter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/SystemPal.h"
#include "model/numbering/GroupSplitter.h"
#include "model/numbering/NumberConverterCore.h"
#include "model/numbering/OrdinalNumber.h"

namespace Quiren::Tarnel {
namespace {

using Numbering::NumberConverterCore;
using Numbering::NumberStyleCore;

String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

TEST(NumberConverterTest, CustomFormatsChooseStyleAndLanguage) {
    struct Case {
        int32_t number;
        NumberStyle style;
        const char16_t* format;
        const char16_t* expected;
    } cases[] = {
        {5, NumberStyle::LowercaseLetter, u"\u03B1, \u03B2, \u03B3, ...", u"\u03B5"},
        {4, NumberStyle::LowercaseLetter, u"a, \u00E7, \u011D, ...", u"\u00E7"},
        {5, NumberStyle::LowercaseLetter, u"a, \u00E7, \u011D, ...", u"d"},
        {5, NumberStyle::Custom, u"", u""},
        {7, NumberStyle::Custom, u"001, 002, 003, ...", u"007"},
        {7, NumberStyle::Custom, u"0001, 0002, 0003, ...", u"0007"},
        {7, NumberStyle::Custom, u"00001, 00002, 00003, ...", u"00007"},
        {28, NumberStyle::Custom, u"a, b, c, ...", u"bb"},
        {28, NumberStyle::Custom, u"A, B, C, ...", u"BB"},
        // Upper case by the rules of the alphabet's language: Turkish dotless and dotted i, Greek.
        {11, NumberStyle::UppercaseLetter, u"A, \u00C7, \u011C, ...", u"I"},
        {12, NumberStyle::UppercaseLetter, u"A, \u00C7, \u011C, ...", u"\u0130"},
        {6, NumberStyle::UppercaseLetter, u"\u0391, \u0392, \u0393, ...", u"\u03A3\u03A4"},
        {2, NumberStyle::Ordinal, u"", u"2nd"},
        {21, NumberStyle::Number, u"", u"twenty-one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.expected).ToUtf8());
        EXPECT_EQ(NumberConverter::NumberToString(c.number, c.style, S(c.format), false), S(c.expected));
    }
    EXPECT_EQ(NumberConverter::NumberToString(21, NumberStyle::OrdinalText, true), u"Twenty-first");
}

TEST(NumberConverterTest, RefusesUnknownStylesAndFormats) {
    try {
        NumberConverter::NumberToString(1, NumberStyle::Custom, S(u"1, 2, 3, ..."), false);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected custom number format style: '1, 2, 3, ...'");
    }
    for (int32_t style : {60, 254, -1, 65281}) {
        try {
            NumberConverter::NumberToString(1, static_cast<NumberStyle>(style), false);
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), Format(u"Unexpected number style: '{0}'", style));
        }
    }
}

TEST(NumberConverterTest, OrdinalIsEnglishWhateverTheCulture) {
    Common::CultureScope scope(u"fr-FR");
    EXPECT_EQ(NumberConverter::NumberToString(2, NumberStyle::Ordinal, false), u"2nd");
    EXPECT_EQ(NumberConverter::NumberToLocalizedString(2, NumberStyle::Ordinal, false), u"2e");
}

TEST(NumberConverterTest, LocalizedStringsFollowTheLanguage) {
    struct Case {
        int64_t number;
        NumberStyle style;
        int32_t lcid;
        const char16_t* expected;
    } cases[] = {
        {27, NumberStyle::LowercaseLetter, 1053, u"\u00E5"},
        {27, NumberStyle::LowercaseLetter, 1031, u"aa"},
        {29, NumberStyle::UppercaseLetter, 1053, u"\u00D6"},
        {27, NumberStyle::LowercaseLetter, 1055, u"aa"},  // Turkish letters only from a custom format
        {2, NumberStyle::Ordinal, 1036, u"2e"},
        {1, NumberStyle::Ordinal, 1036, u"1er"},
        {0, NumberStyle::Ordinal, 1036, u"0"},
        {2, NumberStyle::Ordinal, 1031, u"2."},
        {2, NumberStyle::Ordinal, 1034, u"2\u00BA"},
        {2, NumberStyle::Ordinal, 1049, u"2-\u0439"},
        {1, NumberStyle::Ordinal, 1043, u"1e"},
        {3, NumberStyle::Ordinal, 1040, u"3\u00B0"},
        {3, NumberStyle::Ordinal, 1032, u"3\u03BF"},
        {12, NumberStyle::Ordinal, 1030, u"12te"},
        {22, NumberStyle::Ordinal, 1053, u"22:a"},
        {13, NumberStyle::Ordinal, 1053, u"13:e"},
        {14, NumberStyle::Ordinal, 1027, u"14\u00E8h"},
        {112, NumberStyle::Ordinal, 1033, u"112th"},
        {101, NumberStyle::Ordinal, 1033, u"101st"},
        {80, NumberStyle::OrdinalText, 1036, u"quatre-vingti\u00E8me"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.expected).ToUtf8());
        EXPECT_EQ(NumberConverter::NumberToLocalizedString(c.number, c.style, false, c.lcid), S(c.expected));
    }
    EXPECT_EQ(NumberConverter::NumberToLocalizedString(3, NumberStyle::UppercaseLetter,
                                                       S(u"A, \u00C7, \u011C, ..."), false, 1033),
              u"C");
}

TEST(NumberConverterTest, StylesOfThisLibraryTable) {
    struct Case {
        int64_t number;
        NumberStyleCore code;
        const char16_t* expected;
    } cases[] = {
        {0, NumberStyleCore::LowercaseRoman, u""},
        {3999, NumberStyleCore::LowercaseRoman, u"mmmcmxcix"},
        {4000, NumberStyleCore::LowercaseRoman, u"mmmm"},
        {1999, NumberStyleCore::UppercaseRoman, u"MCMXCIX"},
        {1000004, NumberStyleCore::LowercaseRoman, u"1000004"},
        {26, NumberStyleCore::LowercaseLetter, u"z"},
        {27, NumberStyleCore::LowercaseLetter, u"aa"},
        {52, NumberStyleCore::LowercaseLetter, u"zz"},
        {53, NumberStyleCore::LowercaseLetter, u"aaa"},
        {2147483647, NumberStyleCore::LowercaseLetter, u"2147483647"},
        {2601, NumberStyleCore::LowercaseLetter, u"2601"},
        {0, NumberStyleCore::UppercaseLetter, u""},
        {1, NumberStyleCore::ChicagoManual, u"*"},
        {4, NumberStyleCore::ChicagoManual, u"\u00A7"},
        {9, NumberStyleCore::ChicagoManual, u"***"},
        {2147483647, NumberStyleCore::ChicagoManual, u"2147483647"},
        {29, NumberStyleCore::Arabic1, u"\u0623\u0623"},
        {393, NumberStyleCore::Arabic1, u"\u0623"},
        {3, NumberStyleCore::Arabic2, u"\u062C"},
        {0, NumberStyleCore::Hex, u"0"},
        {255, NumberStyleCore::Hex, u"FF"},
        {4294967296, NumberStyleCore::Hex, u"100000000"},
        {20, NumberStyleCore::NumberInCircle, u"\u2473"},
        {21, NumberStyleCore::NumberInCircle, u"21"},
        {10, NumberStyleCore::GB4, u"\u3229"},
        {11, NumberStyleCore::GB4, u"11"},
        {1, NumberStyleCore::GB1, u"\u2488"},
        {20, NumberStyleCore::GB2, u"\u2487"},
        {0, NumberStyleCore::GB3, u"0"},
        {42, NumberStyleCore::ThaiLetter, u"\u0E01\u0E01"},
        {30, NumberStyleCore::LowercaseRussian, u"\u0430\u0430"},
        {1, NumberStyleCore::UppercaseRussian, u"\u0410"},
        {109, NumberStyleCore::ArabicFullWidth, u"\uFF11\uFF10\uFF19"},
        {7, NumberStyleCore::NumberInDash, u"- 7 -"},
        {5, NumberStyleCore::LeadingZero, u"05"},
        {100, NumberStyleCore::LeadingZero, u"100"},
        {5, NumberStyleCore::Bullet, u""},
        {5, NumberStyleCore::None, u""},
        {5, NumberStyleCore::HindiLetter1, u"5"},
        {12, NumberStyleCore::Kanji, u"\u4E00\u4E8C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " code " << static_cast<int32_t>(c.code));
        EXPECT_EQ(NumberConverterCore::NumberToString(c.number, c.code, false, 1033), S(c.expected));
    }
    // The largest roman number: the thousands as m's, then the lowest group.
    EXPECT_EQ(NumberConverterCore::ToLowercaseRoman(NumberConverterCore::kMaxRoman),
              String::Concat({String(u'm', 999).View(), u"cmxcix"}));
}

TEST(NumberConverterTest, NegativeNumbersGiveSignedDigitsOrAreRefused) {
    for (NumberStyleCore code :
         {NumberStyleCore::LowercaseLetter, NumberStyleCore::LowercaseRoman, NumberStyleCore::Hebrew1,
          NumberStyleCore::Ganada, NumberStyleCore::Zodiac3, NumberStyleCore::Arabic2, NumberStyleCore::Hex,
          NumberStyleCore::Ordinal, NumberStyleCore::KanjiDigit, NumberStyleCore::TradChinNum2}) {
        SCOPED_TRACE(static_cast<int32_t>(code));
        EXPECT_EQ(NumberConverterCore::NumberToString(-12, code, false, 1033), u"-12");
    }
    EXPECT_EQ(NumberConverterCore::NumberToString(-12, NumberStyleCore::Bullet, false, 1033), u"");
    for (NumberStyleCore code : {NumberStyleCore::Number, NumberStyleCore::OrdinalText}) {
        try {
            NumberConverterCore::NumberToString(-1, code, false, 1033);
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"number");
        }
    }
}

TEST(NumberConverterTest, SpreadsheetColumnNames) {
    struct Case {
        const char16_t* name;
        int32_t index;
    } cases[] = {{u"A", 0},
                 {u"a", 0},
                 {u"Z", 25},
                 {u"AA", 26},
                 {u"ZZ", 701},
                 {u"AAA", 702},
                 {u"FXSHRXX", 2147483647},
                 {u"FXSHRXY", -1},
                 {u"ABCDEFGH", -1},
                 {u"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.name).ToUtf8());
        EXPECT_EQ(NumberConverter::ParseExcelColumnName(S(c.name)), c.index);
        if (c.index >= 0 && S(c.name).ToUpperInvariant() == S(c.name)) {
            EXPECT_EQ(NumberConverter::ToExcelColumnName(c.index), S(c.name));
        }
    }
    EXPECT_EQ(NumberConverter::ParseExcelColumnName(String()), -1);
    EXPECT_THROW(NumberConverter::ParseExcelColumnName(S(u"A1")), ArgumentOutOfRangeException);
    EXPECT_TRUE(NumberConverter::ToExcelColumnName(-1).IsNull());
}

TEST(NumberConverterTest, GroupsAndOrdinalGroups) {
    EXPECT_EQ(Numbering::GroupSplitter::SplitToGroups(1234567, 3), (std::vector<int32_t>{567, 234, 1}));
    EXPECT_EQ(Numbering::GroupSplitter::SplitToGroups(0, 4), (std::vector<int32_t>{0}));
    EXPECT_THROW(Numbering::GroupSplitter::SplitToGroups(1, 2), ArgumentOutOfRangeException);
    EXPECT_EQ(Numbering::OrdinalNumber::GetOrdinalGroup(31770), Numbering::OrdinalNumber::FullStop);
    EXPECT_EQ(Numbering::OrdinalNumber::GetOrdinalGroup(20490),
              Numbering::OrdinalNumber::MasculineOrdinalIndicator);
    EXPECT_EQ(Numbering::OrdinalNumber::GetOrdinalGroup(4), Numbering::OrdinalNumber::English);
    EXPECT_THROW(Numbering::OrdinalNumber::SuffixOfGroup(1, 1033, 10), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Tarnel
