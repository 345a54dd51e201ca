#include <gtest/gtest.h>

#include "text/fonts/sfnt/FontCodepageRanges.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"

namespace Quiren::Fonts {
namespace {

TEST(FontRangesTest, FindsTheRangeBitOfACodePoint) {
    struct Row {
        int32_t codePoint, bit;
    } rows[] = {{0x41, 0},    {0x7F, 0},    {0x500, 9},     {0x750, 13},    {0x20000, 59}, {0x10FFFD, 90},
                {0x0860, -1}, {0x1A20, -1}, {0x110000, -1}, {0x1F030, 122}, {0xD800, 57},  {-5, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(FontUnicodeRanges::FindBitForUnicodeRange(row.codePoint), row.bit)
            << std::hex << row.codePoint;
}

TEST(FontRangesTest, TestsBitsInTheirRange) {
    FontUnicodeRanges ranges(0, 0, 0, 1);
    EXPECT_TRUE(ranges.IsRangeFunctional(96));
    EXPECT_FALSE(ranges.IsRangeFunctional(-1));
    EXPECT_FALSE(ranges.IsCharInFunctionalRange(0x0860));
    EXPECT_TRUE(FontUnicodeRanges(1u << 13, 0, 0, 0).IsComplexScriptSupported());
    EXPECT_TRUE(FontUnicodeRanges(0, 1u << (49 - 32), 0, 0).IsKoreanOrJapanese());
    EXPECT_EQ(FontUnicodeRanges(ByteArray{9, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1).Range1(),
              1u);
    EXPECT_TRUE(FontUnicodeRanges(1, 2, 3, 4).Equals(MakeRef<FontUnicodeRanges>(1u, 2u, 3u, 4u).Get()));
}

TEST(FontRangesTest, CodePageBitsAndCharsets) {
    EXPECT_TRUE(FontCodepageRanges(0x00040000, 0).IsCjkMetrics());
    EXPECT_EQ(FontCodepageRanges(0x00020000, 0).GetCharset(), 128);
    EXPECT_EQ(FontCodepageRanges(0x00020001, 0).GetCharset(), 1);
    EXPECT_EQ(FontCodepageRanges(0u, 0u).GetCharset(), 1);
    auto ranges = MakeRef<FontCodepageRanges>(1u, 0u);
    EXPECT_EQ(ranges->AddCharset(238)->Range1(), 3u);
    EXPECT_EQ(ranges->AddCharset(1).Get(), ranges.Get());
    EXPECT_EQ(ranges->GetHashCode(), 397);
}

}  // namespace
}  // namespace Quiren::Fonts
