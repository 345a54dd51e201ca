#include "drawing/DrColor.h"

#include <gtest/gtest.h>

#include "drawing/HSLColor.h"
#include "drawing/ScRgbUtil.h"
#include "drawing/XYZColor.h"

namespace Quiren::Drawing {
namespace {

TEST(DrColorTest, ComponentsClampAndPack) {
    DrColor c(300, -5, 128, 256);
    EXPECT_EQ(c.A(), 255);
    EXPECT_EQ(c.R(), 0);
    EXPECT_EQ(c.G(), 128);
    EXPECT_EQ(c.B(), 255);
    EXPECT_EQ(DrColor(0, 0, 0, 0), DrColor::Empty());
    EXPECT_TRUE(DrColor(0, 0, 0, 0).IsEmpty());
    EXPECT_FALSE(DrColor::Transparent().IsEmpty());
    EXPECT_EQ(DrColor::Transparent().ToColorFixAlpha(), DrColor::White());
    EXPECT_TRUE(DrColor::Empty().ToColorFixAlpha().IsEmpty());
    EXPECT_EQ(DrColor(0, 0, 255).ToString(), u"DrColor [FF0000FF]");
    EXPECT_EQ(DrColor(239, 17, 0, 0), DrColor::Window());
    EXPECT_EQ(DrColor(0, 0, 255).GetHashCode(), DrColor(0, 0, 255).GetHashCode());
    EXPECT_TRUE(DrColor(10, 10, 10).IsGray());
}

TEST(DrColorTest, Luminance) {
    EXPECT_EQ(DrColor::White().GetLuminance(), 1.0f);
    EXPECT_EQ(DrColor::Black().GetLuminance(), 0.0f);
    EXPECT_FLOAT_EQ(DrColor(0, 255, 0).GetLuminance(), 0.587f);
}

TEST(HSLColorTest, ConvertsBothWays) {
    HSLColor red(DrColor(255, 0, 0));
    EXPECT_EQ(red.Hue(), 0);
    EXPECT_EQ(red.Sat(), 1);
    EXPECT_EQ(red.Lum(), 0.5);
    EXPECT_EQ(HSLColor::ToDrColor(0, 1, 0.5), DrColor(255, 0, 0));
    EXPECT_EQ(HSLColor::ToDrColor(0.7, 0.3, 0), DrColor(0, 0, 0));
    for (DrColor c : {DrColor(0x4F, 0x81, 0xBD), DrColor(10, 200, 30), DrColor(128, 128, 128)}) {
        SCOPED_TRACE(c.ToString().ToUtf8());
        DrColor back = HSLColor(c).ToDrColor();
        EXPECT_LE(std::abs(back.R() - c.R()) + std::abs(back.G() - c.G()) + std::abs(back.B() - c.B()), 3);
    }
    HSLColor clamped(-0.1, 1.5, 0.5);
    EXPECT_EQ(clamped.Hue(), 0);
    EXPECT_EQ(clamped.Sat(), 1);
}

TEST(HSLColorTest, ColorDiffIgnoresHueOfGreys) {
    EXPECT_EQ(HSLColor::ColorDiff(0x000000FF, 0x000000FF), 0);
    // Red in the low byte. Two greys: only luminance differs.
    EXPECT_NEAR(HSLColor::ColorDiff(0x00808080, 0x00404040), (128 - 64) / 255.0, 1e-12);
    // Red against red with a little blue: the hue difference is not taken around the circle.
    HSLColor a(DrColor(255, 0, 0));
    HSLColor b(DrColor(255, 0, 10));
    EXPECT_NEAR(HSLColor::ColorDiff(0x000000FF, 0x000A00FF), std::abs(a.Hue() - b.Hue()), 1e-12);
    EXPECT_GT(b.Hue(), 0.9);
}

TEST(XYZColorTest, MixesThroughXyz) {
    DrColor red(128, 255, 0, 0);
    DrColor blue(0, 0, 255);
    EXPECT_EQ(XYZColor::MixColorsThroughXyz(red, blue, 0).ToArgb(), blue.ToArgb());
    EXPECT_EQ(XYZColor::MixColorsThroughXyz(red, blue, 1).ToArgb(), red.ToArgb());
    DrColor mix = XYZColor::MixColorsThroughXyz(red, blue, 0.5);
    EXPECT_EQ(mix.A(), 255);
    EXPECT_GT(mix.R(), 128);
    EXPECT_GT(mix.B(), 128);
    // White and black survive the round trip through XYZ.
    EXPECT_EQ(XYZColor::ToDrColor(XYZColor::Create(DrColor::White())), DrColor::White());
    EXPECT_EQ(XYZColor::ToDrColor(XYZColor::Create(DrColor::Black())), DrColor::Black());
    for (int32_t c = 0; c <= 255; ++c)
        ASSERT_EQ(ScRgbUtil::ScRgbToRgb(ScRgbUtil::RgbToScRgb(c)), c);
    EXPECT_EQ(ScRgbUtil::Linearize(0.04045), 0.04045 / 12.92);
}

}  // namespace
}  // namespace Quiren::Drawing
