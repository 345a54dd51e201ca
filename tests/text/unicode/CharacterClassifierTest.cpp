#include "text/unicode/CharacterClassifier.h"

#include <gtest/gtest.h>

namespace Quiren {
namespace {

TEST(CharacterClassifierTest, CjkBlocksAtTheirBounds) {
    struct Case {
        char16_t ch;
        bool cjk;
    };
    const Case cases[] = {{0x2E7F, false}, {0x2E80, true},  {0x4E00, true},  {0xA4CF, true},  {0xA4D0, false},
                          {0xA95F, false}, {0xA960, true},  {0xA97F, true},  {0xA980, false}, {0xABFF, false},
                          {0xAC00, true},  {0xD7FF, true},  {0xE000, false}, {0xF8FF, false}, {0xF900, true},
                          {0xFAFF, true},  {0xFB00, false}, {0xFE2F, false}, {0xFE30, true},  {0xFE4F, true},
                          {0xFE50, false}, {0xFEFF, false}, {0xFF00, true},  {0xFFEF, true},  {0xFFF0, false},
                          {u'A', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(CharacterClassifier::IsCjk(c.ch), c.cjk);
    }
}

TEST(CharacterClassifierTest, SupplementaryCjkAndThai) {
    struct Case {
        int32_t cp;
        bool cjk;
    };
    const Case cases[] = {{0x1FFFF, false}, {0x20000, true}, {0x2A6DF, true},  {0x2A6E0, false},
                          {0x2A700, true},  {0x2B81F, true}, {0x2CEAF, true},  {0x2CEB0, false},
                          {0x2F800, true},  {0x2FA1F, true}, {0x2FA20, false}, {0x4E00, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cp);
        EXPECT_EQ(CharacterClassifier::IsSurrogateCjk(c.cp), c.cjk);
    }
    EXPECT_FALSE(CharacterClassifier::IsThai(0x0DFF));
    EXPECT_TRUE(CharacterClassifier::IsThai(0x0E00));
    EXPECT_TRUE(CharacterClassifier::IsThai(0x0E7F));
    EXPECT_FALSE(CharacterClassifier::IsThai(0x0E80));
}

TEST(CharacterClassifierTest, LettersPunctuationAndNumerals) {
    EXPECT_FALSE(CharacterClassifier::IsLetter(0x05D0));  // Hebrew letters are Lo
    EXPECT_TRUE(CharacterClassifier::IsLetter(u'a'));
    EXPECT_TRUE(CharacterClassifier::IsLetter(u'A'));
    for (char16_t ch : {u'(', u'!', u')', u'\u00AB', u'\u00BB', u'.'})
        EXPECT_TRUE(CharacterClassifier::IsPunctuation(ch)) << static_cast<int>(ch);
    for (char16_t ch : {u'_', u'-', u'a', u'+'})
        EXPECT_FALSE(CharacterClassifier::IsPunctuation(ch)) << static_cast<int>(ch);
    EXPECT_TRUE(CharacterClassifier::IsDecimalDigit(0x0663));
    EXPECT_FALSE(CharacterClassifier::IsDecimalDigit(0x00B2));
    EXPECT_FALSE(CharacterClassifier::IsEuropeanNumeral(0x0663));
    EXPECT_FALSE(CharacterClassifier::IsNumeralSeparator(u'%', false));
    EXPECT_TRUE(CharacterClassifier::IsNumeralSeparator(u'%', true));
    EXPECT_TRUE(CharacterClassifier::IsNumeralSeparator(0x066B, false));
    EXPECT_TRUE(CharacterClassifier::IsHebrew(0xFB1D));
    EXPECT_TRUE(CharacterClassifier::IsRtlScript(0x0627));
    EXPECT_TRUE(CharacterClassifier::IsMathematicalOperators(0x22FF));
}

TEST(CharacterClassifierTest, KoreanStopsBeforeJamoExtendedB) {
    EXPECT_TRUE(CharacterClassifier::IsCjk(0xAC00));
    EXPECT_TRUE(CharacterClassifier::IsKorean(0xD7AF));
    EXPECT_FALSE(CharacterClassifier::IsKorean(0xD7B0));
    EXPECT_TRUE(CharacterClassifier::IsCjk(0xD7B0));
    EXPECT_TRUE(CharacterClassifier::IsKorean(0xA960));
}

}  // namespace
}  // namespace Quiren
