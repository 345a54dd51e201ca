#include "formats/wordml/WordColorUtil.h"

#include <gtest/gtest.h>

#include "formats/wordml/ZOrderUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Quiren::Drawing::DrColor;

TEST(WordColorUtilTest, Word97NearestIndex) {
    EXPECT_EQ(1, WordColorUtil::WordXPColorToWord97Color(0x00000000));
    EXPECT_EQ(0, WordColorUtil::WordXPColorToWord97Color(0xFF000000));
    EXPECT_EQ(6, WordColorUtil::WordXPColorToWord97Color(0x000000FE));
    EXPECT_EQ(16, WordColorUtil::WordXPColorToWord97Color(0x00C0C0C0));
    EXPECT_EQ(0xFF000000u, WordColorUtil::Word97ColorToWordXPColor(17));
    EXPECT_EQ(2, WordColorUtil::ColorToWord97Color(DrColor::FromArgb(128, 0, 0, 255)));
    EXPECT_EQ(0, WordColorUtil::ColorToWord97Color(DrColor::Empty()));
    for (int32_t i = 1; i < WordColorUtil::kWord97ColorCount; ++i)
        EXPECT_EQ(i, WordColorUtil::ColorToWord97Color(WordColorUtil::Word97ColorToColor(i))) << i;
}

TEST(WordColorUtilTest, WordXPAndColorRefForms) {
    DrColor halfRed = DrColor::FromArgb(0x80, 255, 0, 0);
    EXPECT_EQ(0x7F0000FFu, WordColorUtil::ColorToWordXPColor(halfRed));
    EXPECT_EQ(halfRed.ToArgb(), WordColorUtil::WordXPColorToColor(0x7F0000FF).ToArgb());
    EXPECT_EQ(0x000000FFu, WordColorUtil::ColorToColorRef(halfRed));
    EXPECT_EQ(0xFF000000u, WordColorUtil::ColorToColorRef(DrColor::Empty()));
    EXPECT_TRUE(WordColorUtil::WordXPColorToColor(0xFF000000).IsEmpty());
}

TEST(WordColorUtilTest, ColorModifierRecords) {
    EXPECT_EQ(0x10FF02F4u, WordColorUtil::ExtColorModifierToMsoRecord(255));
    EXPECT_EQ(0x10FF01F4u, WordColorUtil::ExtColorModifierToMsoRecord(-255));
    EXPECT_EQ(0u, WordColorUtil::ExtColorModifierToMsoRecord(256));
    EXPECT_EQ(0u, WordColorUtil::ExtColorModifierToMsoRecord(-256));
    EXPECT_EQ(-128, WordColorUtil::MsoRecordToExtColorModifier(0x108001F4));
    EXPECT_EQ(-128, WordColorUtil::MsoRecordToExtColorModifier(0x1080ABF4));
    EXPECT_EQ(128, WordColorUtil::MsoRecordToExtColorModifier(0x108002F4));
    EXPECT_EQ(0, WordColorUtil::MsoRecordToExtColorModifier(0x208002F4));
    EXPECT_EQ(0, WordColorUtil::MsoRecordToExtColorModifier(WordColorUtil::ExtColorModifierToMsoRecord(0)));
}

TEST(ZOrderUtilTest, ZIndexBandsWrapInsteadOfOverflowing) {
    EXPECT_EQ(251659264, ZOrderUtil::ZOrderToZIndex(1, false));
    EXPECT_EQ(-251657216, ZOrderUtil::ZOrderToZIndex(1, true));
    EXPECT_EQ(1024, ZOrderUtil::ZIndexToZOrder(251659264, false));
    EXPECT_EQ(INT32_MIN + 251658240 - 1, ZOrderUtil::ZIndexToZOrder(INT32_MAX, true));
    EXPECT_EQ(static_cast<int32_t>(0x800000000LL * 0 +
                                   (static_cast<int64_t>(INT32_MAX) * 1024 + 251658240) % 4294967296LL),
              ZOrderUtil::ZOrderToZIndex(INT32_MAX, false));
    EXPECT_EQ(INT32_MAX, ZOrderUtil::TruncateLongToInt(1LL << 40));
    EXPECT_EQ(INT32_MIN, ZOrderUtil::TruncateLongToInt(-(1LL << 40)));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
