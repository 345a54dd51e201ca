#include "drawing/DrColor.h"

#include <gtest/gtest.h>

#include "base/drawing/SystemColors.h"
#include "drawing/ColorPal.h"
#include "drawing/DrColorUtil.h"
#include "drawing/DrKnownColors.h"
#include "drawing/HSBColor.h"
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

TEST(DrColorTest, ValuesOfTheColourTable) {
    struct Case {
        const char* what;
        int32_t actual;
        int32_t expected;
    };
    const Case cases[] = {
        {"clamped", DrColor(300, -5, 128, 256).ToArgb(), static_cast<int32_t>(0xFF0080FFu)},
        {"four zeros", DrColor::FromArgb(0, 0, 0, 0).ToArgb(), DrColor::Empty().ToArgb()},
        {"dkGrey", DrKnownColors::FromName(u"dkGrey").ToArgb(), static_cast<int32_t>(0xFFA9A9A9u)},
        {"window is no known colour", DrKnownColors::FromName(u"window").ToArgb(), 0},
        {"hsb hue of magenta", static_cast<int32_t>(HSBColor(DrColor(255, 0, 255)).H() * 10), 2125},
        {"window marker to the platform",
         static_cast<int32_t>(ColorPal::ToNativeColor(DrColor(239, 17, 0, 0)).ToArgb()),
         static_cast<int32_t>(SystemColors::Window().ToArgb())},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(DrColor(0, 0, 255).ToString(), u"DrColor [FF0000FF]");
    EXPECT_FLOAT_EQ(DrColor(static_cast<int32_t>(0xFF00FF00u)).GetLuminance(), 0.587f);
}

TEST(DrColorTest, KnownColoursIgnoreCaseAndResolveShortForms) {
    EXPECT_EQ(DrKnownColors::CountForTesting(), 190u);
    for (const char16_t* name : {u"red", u"RED", u"rEd"})
        EXPECT_EQ(DrKnownColors::FromName(String(std::u16string_view(name))), DrColor::Red());
    EXPECT_EQ(DrColor::Red().ToArgb(), static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(DrKnownColors::FromName(u"grey"), DrColor::Gray());
    EXPECT_EQ(DrKnownColors::FromName(u"darkgrey"), DrColor::DarkGray());
    EXPECT_EQ(DrKnownColors::FromName(u"medBlue"), DrKnownColors::FromName(u"mediumBlue"));
    EXPECT_EQ(DrColor::Gray().ToArgb(), static_cast<int32_t>(0xFF808080u));
    EXPECT_EQ(DrKnownColors::FromName(u"aqua"), DrKnownColors::FromName(u"cyan"));
    for (const char16_t* name : {u"transparent", u"window", u"", u"nocolour"})
        EXPECT_TRUE(DrKnownColors::FromName(String(std::u16string_view(name))).IsEmpty());
    EXPECT_TRUE(DrKnownColors::FromName(String()).IsEmpty());
}

TEST(DrColorTest, PlatformColoursBothWays) {
    EXPECT_TRUE(ColorPal::ToNativeColor(DrColor::Empty()).IsEmpty());
    EXPECT_EQ(ColorPal::ToNativeColor(DrColor::Red()), Color::FromArgb(0xFFFF0000u));
    // Transparent black is a public colour but the empty drawing colour.
    EXPECT_TRUE(ColorPal::FromNativeColor(Color::FromArgb(0)).IsEmpty());
    EXPECT_TRUE(ColorPal::FromNativeColor(Color::Empty()).IsEmpty());
    EXPECT_EQ(DrColor(Color::FromArgb(0x80FF0000u)).ToArgb(), static_cast<int32_t>(0x80FF0000u));
    EXPECT_EQ(static_cast<Color>(DrColor::Window()), SystemColors::Window());
    EXPECT_EQ(DrColor::GetSystemColor(u"WINDOW").ToArgb(),
              static_cast<int32_t>(SystemColors::Window().ToArgb()));
    EXPECT_EQ(DrColor::GetSystemColor(u"windowText").ToArgb(),
              static_cast<int32_t>(SystemColors::WindowText().ToArgb()));
    EXPECT_TRUE(DrColor::GetSystemColor(u"highlight").IsEmpty());
    EXPECT_TRUE(SystemColors::FromIndex(1).IsEmpty());
    EXPECT_TRUE(SystemColors::FromIndex(99).IsEmpty());
}

TEST(HSBColorTest, ConvertsBothWays) {
    struct Case {
        DrColor color;
        float h, s, b;
    };
    for (const Case& c : {Case{DrColor(255, 0, 0), 0, 255, 255}, Case{DrColor(0, 255, 0), 85, 255, 255},
                          Case{DrColor(0, 0, 255), 170, 255, 255}, Case{DrColor(7, 0, 0, 0), 0, 0, 0}}) {
        HSBColor hsb(c.color);
        EXPECT_NEAR(hsb.H(), c.h, 1e-3);
        EXPECT_EQ(hsb.S(), c.s);
        EXPECT_EQ(hsb.B(), c.b);
        EXPECT_EQ(hsb.ToDrColor(), c.color);
    }
    EXPECT_EQ(HSBColor(DrColor(0, 0, 0, 0)).A(), 0);
    EXPECT_EQ(HSBColor(255, 0, 0, 127.5f).ToDrColor().R(), 128);
    EXPECT_EQ(HSBColor(255, 0, 0, 126.5f).ToDrColor().R(), 126);
    EXPECT_EQ(HSBColor(255, 400, -3, 300).H(), 255);
    EXPECT_EQ(HSBColor::ShiftBrightness(DrColor::White(), 10), DrColor::White());
    EXPECT_EQ(HSBColor::ShiftBrightness(DrColor::White(), -300), DrColor::Black());
}

TEST(DrColorUtilTest, BlendsAndConverts) {
    EXPECT_EQ(DrColorUtil::ConvertToCmyk(0, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(DrColorUtil::ConvertToCmyk(255, 255, 255), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(DrColorUtil::ConvertToCmyk(255, 0, 0), (std::array<uint8_t, 4>{0, 255, 255, 0}));
    EXPECT_EQ(DrColorUtil::GetPaletteIndex(0xB4, 1, 2), 1);
    EXPECT_EQ(DrColorUtil::GetPaletteIndex(0xB4, 1, 4), 0xB);
    EXPECT_EQ(DrColorUtil::GetPaletteIndex(0xB4, 1, 0), 0);
    EXPECT_TRUE(DrColorUtil::IsShadeOfGray(100, 109, 100));
    EXPECT_FALSE(DrColorUtil::IsShadeOfGray(100, 110, 100));
    EXPECT_TRUE(DrColorUtil::IsShadeOfGray(100, 109, 118));
    const DrColor from(10, 20, 30, 40), to(10, 220, 130, 240);
    EXPECT_EQ(DrColorUtil::GetLerpColor(from, to, 2), to);
    EXPECT_EQ(DrColorUtil::GetLerpColor(from, to, 0.5f), DrColor(10, 120, 80, 140));
    EXPECT_EQ(DrColorUtil::AlphaBlend(DrColor(128, 255, 0, 0), DrColor::White()),
              DrColor(255, 255, 127, 127));
}

}  // namespace
}  // namespace Quiren::Drawing
