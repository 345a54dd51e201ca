#include "model/formatting/Border.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using Quiren::Drawing::DrColor;
using Testing::ThrownBy;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(BorderTest, StyleAndWidthFollowEachOther) {
    Border border;
    EXPECT_EQ(border.LineStyle(), LineStyle::None);
    EXPECT_EQ(border.LineWidth(), 0);
    EXPECT_TRUE(border.Color().IsEmpty());
    EXPECT_FALSE(border.IsVisible());
    EXPECT_FALSE(border.IsNil());
    border.SetLineStyle(LineStyle::Single);
    EXPECT_EQ(border.LineWidth(), 0.25);
    border.SetLineStyle(LineStyle::None);
    EXPECT_EQ(border.LineWidth(), 0);
    EXPECT_TRUE(border.IsNil());
    border.SetLineWidth(1);
    EXPECT_EQ(border.LineStyle(), LineStyle::Single);
    EXPECT_FALSE(border.IsNil());
    // Page border art counts whole points.
    border.SetLineStyleInternal(static_cast<LineStyle>(64));
    border.SetLineWidth(2.5);
    EXPECT_EQ(border.RawLineWidth(), 2);
    EXPECT_EQ(border.LineWidth(), 2);
}

TEST(BorderTest, WidthAndDistanceLimits) {
    Border border;
    border.SetLineWidth(31);
    EXPECT_EQ(border.RawLineWidth(), 248);
    for (double bad : {31.5, -0.1, kNaN}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ThrownBy<ArgumentOutOfRangeException>([&] { border.SetLineWidth(bad); }),
                  "Must be non-negative and less than or equal to 31.|lineWidth");
        EXPECT_EQ(ThrownBy<ArgumentOutOfRangeException>([&] { border.SetDistanceFromText(bad + 100); }),
                  "Specified argument was out of the range of valid values.|distanceFromText");
    }
    EXPECT_EQ(border.RawLineWidth(), 248);
    border.SetLineWidthSafe(40);
    EXPECT_EQ(border.RawLineWidth(), 248);
    border.SetLineWidthSafe(kNaN);
    EXPECT_EQ(border.RawLineWidth(), 0);
    EXPECT_THROW(border.SetDistanceFromText(kNaN), ArgumentOutOfRangeException);
    struct Row {
        double value;
        bool safe;
        int32_t raw;
    } rows[] = {{4.9, false, 4}, {31, false, 31}, {-2, true, 0}, {40, true, 31}, {kNaN, true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        border.SetRawDistanceFromText(17);
        if (row.safe)
            border.SetDistanceFromTextSafe(row.value);
        else
            border.SetDistanceFromText(row.value);
        EXPECT_EQ(border.RawDistanceFromText(), row.raw);
    }
}

TEST(BorderTest, TintAndShadeNeedAThemeColour) {
    Border border;
    border.SetColor(DrColor(255, 0, 0));
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { border.SetTintAndShade(0.25); }),
              "TintAndShade cannot be applied to a non-theme color.");
    border.SetThemeColor(Themes::ThemeColor::Accent3);
    EXPECT_TRUE(border.Color().IsEmpty());
    EXPECT_EQ(border.ThemeColorInternal(), u"accent3");
    border.SetTintAndShade(0.25);
    EXPECT_EQ(border.ThemeTint(), u"BF");
    EXPECT_NEAR(border.TintAndShade(), 1 - 191 / 255.0, 1e-12);
    border.SetTintAndShade(-0.25);
    EXPECT_TRUE(border.ThemeTint().IsNull());
    EXPECT_EQ(border.ThemeShade(), u"BF");
    EXPECT_NEAR(border.TintAndShade(), -1 + 191 / 255.0, 1e-12);
    EXPECT_EQ(ThrownBy<ArgumentOutOfRangeException>([&] { border.SetTintAndShade(-1.5); }),
              "Expected a value between -1 and 1.|TintAndShade");
    border.SetColor(DrColor(0, 0, 255));
    EXPECT_EQ(border.ThemeColor(), Themes::ThemeColor::None);
    EXPECT_TRUE(border.ThemeShade().IsNull());
}

TEST(BorderTest, DrawnWidths) {
    struct Row {
        LineStyle style;
        float width;
        float actual;
    } rows[] = {{LineStyle::ThinThickSmallGap, 2, 3.5f},
                {LineStyle::Double, 0.5f, 1.5f},
                {LineStyle::Thick, 3, 0.75f},
                {LineStyle::None, 3, 0},
                {LineStyle::Single, 2, 2},
                {LineStyle::Wave, 0.5f, 3},
                {LineStyle::Wave, 1, 3.75f},
                {LineStyle::DoubleWave, 2, 13.5f},
                {LineStyle::ThinThickLargeGap, 2, 4.25f},
                {static_cast<LineStyle>(70), 5, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.style));
        EXPECT_FLOAT_EQ(Border::GetActualWidth(row.style, row.width), row.actual);
    }
    Array<float> single = Border::GetPartWidths(LineStyle::Single, 2);
    ASSERT_EQ(single.Length(), 1);
    EXPECT_EQ(single[0], 2);
    Array<float> dashes = Border::GetDashPattern(LineStyle::DotDash, 2);
    ASSERT_EQ(dashes.Length(), 4);
    EXPECT_EQ(dashes[0], 14);
    EXPECT_EQ(dashes[3], 6);
    EXPECT_TRUE(Border::GetDashPattern(LineStyle::Single, 2).IsNull());
    EXPECT_EQ(Border::GetPartsCount(LineStyle::Triple), 5);
    // A hairline of width 0 still draws.
    Border hairline(LineStyle::Single, 0, DrColor());
    EXPECT_EQ(hairline.BorderWidth(), 0.25f);
    hairline.SetShadow(true);
    hairline.SetDistanceFromText(4);
    EXPECT_EQ(hairline.TotalWidthAndDistance(), 4.5);
}

TEST(BorderTest, WinningBorder) {
    Border red(LineStyle::Single, 8, DrColor(255, 0, 0));
    Border black(LineStyle::Single, 8, DrColor(0, 0, 0));
    Border thickRed(LineStyle::Single, 16, DrColor(255, 0, 0));
    Border blackTwin(LineStyle::Single, 8, DrColor(0, 0, 0));
    EXPECT_EQ(Border::GetWinningBorder(&red, &black), &black);
    EXPECT_EQ(Border::GetWinningBorder(&black, &red), &black);
    EXPECT_EQ(Border::GetWinningBorder(&black, &thickRed), &thickRed);
    EXPECT_EQ(Border::GetWinningBorder(&black, &blackTwin), &black);
    EXPECT_EQ(Border::GetWinningBorder(nullptr, &red), &red);
    // A double line outnumbers a single one of the same weight class.
    Border dbl(LineStyle::Double, 8, DrColor(255, 255, 255));
    EXPECT_EQ(Border::GetWinningBorder(&black, &dbl), &dbl);
}

TEST(BorderTest, MirroredStylesConnect) {
    Border a(LineStyle::ThinThickSmallGap, 8, DrColor());
    Border b(LineStyle::ThickThinSmallGap, 8, DrColor());
    Border single(LineStyle::Single, 8, DrColor());
    bool mirrored = false;
    EXPECT_TRUE(a.CanConnect(b, mirrored));
    EXPECT_TRUE(mirrored);
    EXPECT_FALSE(single.CanConnect(single, mirrored));
    EXPECT_FALSE(mirrored);
    EXPECT_TRUE(a.CanConnect(a, mirrored));
    EXPECT_FALSE(mirrored);
    EXPECT_EQ(Border::GetBorderNumber(LineStyle::Hairline), 1);
    EXPECT_EQ(Border::GetBorderNumber(LineStyle::Inset), 27);
    EXPECT_EQ(Border::GetBorderNumber(static_cast<LineStyle>(64)), 0);
}

TEST(BorderTest, EqualityAndClones) {
    Border a(LineStyle::Double, 12, DrColor(1, 2, 3));
    Ref<Border> b = a.Clone();
    EXPECT_TRUE(a.Equals(b.Get()));
    EXPECT_EQ(a.GetHashCode(), b->GetHashCode());
    b->SetIsNil(true);
    EXPECT_FALSE(a.Equals(b.Get()));
    EXPECT_FALSE(a.Equals(static_cast<const Object*>(nullptr)));
    EXPECT_EQ(ThrownBy<ArgumentNullException>([&] { a.CopyFrom(nullptr); }), "Value cannot be null.|src");
    // ClearFormatting keeps the key and the nil mark.
    b->ClearFormatting();
    EXPECT_TRUE(b->IsNil());
    EXPECT_EQ(b->LineStyle(), LineStyle::None);
    Ref<Border> nil = Border::CreateNilBorder();
    EXPECT_TRUE(nil->IsNil());
    EXPECT_EQ(&Border::CreateNilBorder(a), &a);
    EXPECT_TRUE(a.IsNil());
}

TEST(BorderTest, TheEmptyBorderIsFrozen) {
    Border& empty = Border::EmptyBorder();
    EXPECT_TRUE(empty.IsImmortal());
    EXPECT_THROW(empty.SetShadow(true), InvalidOperationException);
    EXPECT_THROW(empty.SetLineStyle(LineStyle::Single), InvalidOperationException);
    EXPECT_THROW(empty.SetIsNil(true), InvalidOperationException);
    EXPECT_THROW(empty.SetThemeColor(Themes::ThemeColor::Accent1), InvalidOperationException);
    EXPECT_THROW(empty.ClearFormatting(), InvalidOperationException);
    EXPECT_FALSE(empty.IsVisible());
    EXPECT_FALSE(empty.IsNil());
    EXPECT_TRUE(empty.Equals(MakeRef<Border>().Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel
