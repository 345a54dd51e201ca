#include "text/unicode/CharacterClassifier.h"

#include <gtest/gtest.h>

#include "text/unicode/LocaleClassifier.h"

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

TEST(LocaleClassifierTest, ChineseAndJapaneseInEveryRegion) {
    for (int32_t id : {0x0404, 0x0804, 0x0C04, 0x1004, 0x1404, 0x0411})
        EXPECT_TRUE(LocaleClassifier::IsChineseOrJapanese(id)) << id;
    for (int32_t id : {0x0412, 0x0409, 1024, 0, 0x0415})
        EXPECT_FALSE(LocaleClassifier::IsChineseOrJapanese(id)) << id;
}

}  // namespace
}  // namespace Quiren
