#include "model/formatting/EastAsianWidthResolver.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kKorean = 1042;
constexpr int32_t kJapanese = 1041;
constexpr int32_t kChineseTaiwan = 1028;
constexpr int32_t kEnglish = 1033;

TEST(EastAsianWidthResolverTest, LatinOneWidthsByLocale) {
    struct Case {
        char16_t ch;
        int32_t locale;
        int32_t width;
    };
    const Case cases[] = {
        {0xE9, kKorean, 1},        {0xE9, kJapanese, 0}, {0xE9, 1024, 0},
        {0xE9, kChineseTaiwan, 0}, {0xE9, kEnglish, 1},  {0xFC, kKorean, 1},
        {0xFC, kJapanese, 0},      {0xE2, kJapanese, 1},  // not ambiguous
        {0xA7, kKorean, 0},        {0xD7, kEnglish, 0},  {0xF7, kKorean, 0},
        {0xA0, kJapanese, 1},      {0xFF, kJapanese, 1}, {0x41, kKorean, 0},
        {0x9F, kJapanese, 0},      {0x100, kKorean, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(c.ch) << " " << std::dec << c.locale);
        EXPECT_EQ(EastAsianWidthResolver::GetEastAsianWidth(c.ch, c.locale), c.width);
        EXPECT_EQ(EastAsianWidthResolver::IsWideCharacter(c.ch, c.locale), c.width == 0);
    }
}

TEST(EastAsianWidthResolverTest, TheTwoListsCount) {
    int32_t wide = 0;
    int32_t narrowOutsideAsia = 0;
    for (char16_t ch = 0; ch < 0x200; ++ch) {
        wide += EastAsianWidthResolver::IsWideEastAsianWidth(ch) ? 1 : 0;
        narrowOutsideAsia += EastAsianWidthResolver::IsNarrowEastAsianWidthNonAsianLocale(ch) ? 1 : 0;
        if (EastAsianWidthResolver::IsNarrowEastAsianWidthNonAsianLocale(ch)) {
            EXPECT_TRUE(EastAsianWidthResolver::IsWideEastAsianWidth(ch)) << static_cast<int>(ch);
        }
    }
    EXPECT_EQ(wide, 35);
    EXPECT_EQ(narrowOutsideAsia, 12);
}

}  // namespace
}  // namespace Quiren::Tarnel
