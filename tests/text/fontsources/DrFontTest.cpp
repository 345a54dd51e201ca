#include "text/fontsources/DrFont.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "tests/text/fontsources/SyntheticFace.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fontsources/TTFontMetrics.h"

namespace Quiren {
namespace {

// Metrics a printer would give, with fixed values.
class FixedMetrics : public IDrFontMetrics {
public:
    FixedMetrics(float ascent, float descent) : ascent_(ascent), descent_(descent) {}
    float AscentPoints() const override { return ascent_; }
    float DescentPoints() const override { return descent_; }
    float LineSpacingPoints() const override { return ascent_ + descent_ + 1; }
    float AscentRawPoints() const override { return ascent_; }
    float DescentRawPoints() const override { return descent_; }
    float GetCharWidthPoints(int32_t, float size) const override { return size; }
    float GetRawCharWidthPoints(int32_t, float size) const override { return size; }
    float GetTextWidthPoints(const String& text, float size) override {
        return static_cast<float>(text.Length()) * size;
    }

private:
    float ascent_;
    float descent_;
};

// Script metrics of an em-1000 face; regular when they fit the size.
Ref<Fonts::TTFont> ScriptFace(int32_t superscriptSize, int32_t style = 0) {
    Testing::SyntheticFaceTraits traits;
    traits.style = style;
    Ref<Fonts::TTFont> face = Testing::MakeSyntheticFace(traits, {{u' ', 250, 1000}, {u'a', 500, 1000}});
    face->SuperscriptSize = superscriptSize;
    face->SubscriptSize = 650;
    face->SuperscriptOffset = 350;
    face->SubscriptOffset = 140;
    face->UnderlinePosition = -100;
    face->UnderlineThickness = 50;
    return face;
}

TEST(DrFontTest, NullFaceIsRefused) {
    try {
        DrFont font(10, 0, nullptr);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"trueTypeFont");
    }
}

TEST(DrFontTest, RenderSizesOfScriptsAndSmallCaps) {
    struct Case {
        const char* label;
        int32_t superscriptSize;
        float size;
        bool smallCaps;
        bool superscript;
        bool subscript;
        float expected;
    };
    const Case cases[] = {
        {"small caps alone: 22 x 0.8 = 17.6, 18 half points", 650, 11, true, false, false, 9},
        {"regular superscript: 20 x 0.65 = 13 half points", 650, 10, false, true, false, 6.5f},
        {"regular subscript", 650, 10, false, false, true, 6.5f},
        {"superscript larger than the em: 60%", 1200, 10, false, true, false, 6},
        {"one point keeps the two-half-point floor", 1200, 1, false, true, false, 1},
        {"superscript and small caps: 20 x 0.6 x 0.8 = 9.6, one rounding", 1200, 10, true, true, false, 5},
        {"no reduction asked for", 1200, 10.3f, false, false, false, 10.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DrFont font(c.size, 0, ScriptFace(c.superscriptSize), false, true, false, c.smallCaps, c.superscript,
                    c.subscript);
        EXPECT_FLOAT_EQ(font.SizePoints(), c.expected);
    }
    DrFont superscript(10, 0, ScriptFace(1200), false, true, false, false, true, false);
    Ref<DrFont> clone = superscript.CloneWithNewFontSize(superscript.SizePoints());
    EXPECT_FLOAT_EQ(clone->SizePoints(), 6);
    EXPECT_FLOAT_EQ(superscript.ScaledCopy(2)->SizePoints(), 12);
}

TEST(DrFontTest, PrinterMetricsOnlyBeforeTheFirstQuery) {
    DrFont late(10, 0, ScriptFace(650));
    EXPECT_GT(late.AscentPoints(), 0);
    try {
        late.SetPrinterMetrics(MakeRef<FixedMetrics>(9, 2));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Font metrics already initialized.");
    }
    EXPECT_FLOAT_EQ(late.AscentPoints(), 8);

    DrFont early(10, 0, ScriptFace(650));
    EXPECT_THROW(early.SetPrinterMetrics(nullptr), ArgumentNullException);
    early.SetPrinterMetrics(MakeRef<FixedMetrics>(9.0004f, 2.0004f));
    EXPECT_THROW(early.SetPrinterMetrics(MakeRef<FixedMetrics>(1, 1)), InvalidOperationException);
    EXPECT_FLOAT_EQ(early.AscentPoints(), 9.0004f);
    // The sum of the converted values, not the conversion of the sum (11001).
    EXPECT_EQ(early.CellHeightLis(), 11000);
    EXPECT_EQ(early.AscentLis(), 9000);
    EXPECT_FLOAT_EQ(early.GetTextWidthPoints(u"abc"), 30);
}

TEST(DrFontTest, DerivedMetricsOfTheFace) {
    DrFont font(10, 0, ScriptFace(650));
    // Ascent 800, descent 200, line spacing 1100 of an em of 1000.
    EXPECT_FLOAT_EQ(font.CellHeightPoints(), 10);
    EXPECT_FLOAT_EQ(font.ExternalLeadingPoints(), 1);
    EXPECT_FLOAT_EQ(font.InternalLeadingPoints(), 0);
    EXPECT_FLOAT_EQ(font.AscentSuppressedTopSpacingWPPoints(), 10);
    EXPECT_EQ(font.LineSpacingLis(), 11000);
    EXPECT_EQ(font.ExternalLeadingLis(), 1000);
    EXPECT_EQ(font.EnSpaceWidthLis(), 5000);
    EXPECT_EQ(font.GetCharWidthLis(u'a'), 5000);
    EXPECT_EQ(font.GetTextWidthLis(u"a a"), 12500);
    EXPECT_FLOAT_EQ(font.UnderlinePosition(), -1);
    EXPECT_FLOAT_EQ(font.UnderlineThickness(), 0.5f);
    EXPECT_FLOAT_EQ(font.CjkUnderlineThickness(), 0.5f);
    EXPECT_FLOAT_EQ(font.SupersciptFactor(), 0.65f);
    EXPECT_FLOAT_EQ(font.AvgCharWidthToHalfEmRatio(), 1);
    EXPECT_FLOAT_EQ(font.HalfAvgCharWidthToSpaceWidth(), 1);
    EXPECT_EQ(font.PointsToDesignUnits(5), 500);
    Drawing::SizeF size = font.GetTextSizePoints(u"aa");
    EXPECT_FLOAT_EQ(size.Width, 10);
    EXPECT_FLOAT_EQ(size.Height, 10);
}

TEST(DrFontTest, BoldIsSimulatedOnlyOnARegularFace) {
    Testing::SyntheticFaceTraits traits;
    traits.family = u"SimSun";
    DrFont regular(10, Fonts::FontStyle::Bold | Fonts::FontStyle::Italic,
                   Testing::MakeSyntheticFace(traits, {{u'a', 500, 1000}}));
    EXPECT_TRUE(regular.IsSimulateBold());
    EXPECT_TRUE(regular.IsSimulateItalic());
    EXPECT_FLOAT_EQ(regular.GetCharWidthPoints(u'a'), 5 + 10.0f / 256);
    EXPECT_FLOAT_EQ(regular.GetRawCharWidthPoints(u'a'), 5);
    traits.style = Fonts::FontStyle::Bold;
    DrFont bold(10, Fonts::FontStyle::Bold, Testing::MakeSyntheticFace(traits, {{u'a', 500, 1000}}));
    EXPECT_FALSE(bold.IsSimulateBold());
    EXPECT_FLOAT_EQ(bold.GetCharWidthPoints(u'a'), 5);
}

TEST(DrFontTest, RotatedTextMeasuresAdvanceHeights) {
    DrFont font(10, 0, Testing::MakeSyntheticFace({}, {{0x4E00, 500, 1000}}), true, true, false);
    EXPECT_FLOAT_EQ(font.GetCharWidthPoints(0x4E00), 10);
    EXPECT_NE(dynamic_cast<TTFontVerticalMetrics*>(&font.Metrics()), nullptr);
}

TEST(DrFontTest, ClustersHoldOneGlyphPerCodePoint) {
    Ref<Fonts::TTFont> face = ScriptFace(650);
    DrFont font(10, 0, face);
    std::vector<Ref<Shaping::Cluster>> clusters = font.BuildClusters(
        u"a\xD83D"
        "b",
        0.5f);
    // The unpaired half is skipped; "b" has no glyph and takes the missing one.
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[0]->Codepoints(), std::vector<int32_t>{u'a'});
    ASSERT_EQ(clusters[0]->Glyphs().size(), 1u);
    EXPECT_EQ(clusters[0]->Glyphs()[0]->GlyphIndex(), face->Glyphs->CharCodeToGlyphId(u'a'));
    EXPECT_EQ(clusters[0]->Glyphs()[0]->Advance(), 550);
    EXPECT_FLOAT_EQ(clusters[0]->GetWidth(1000, 10), 5.5f);
    EXPECT_EQ(clusters[1]->Glyphs()[0]->GlyphIndex(), 0);
    EXPECT_EQ(clusters[1]->Glyphs()[0]->Advance(), 650);
    EXPECT_EQ(font.BuildClusters(u"\U0001F600", 0).size(), 1u);
}

// A damaged face (an em of 0, a space without advance) gives non-finite values, never a failure.
TEST(DrFontTest, DegenerateFaceMeasuresWithoutFailing) {
    Testing::SyntheticFaceTraits traits;
    traits.em = 0;
    Ref<Fonts::TTFont> face = Testing::MakeSyntheticFace(traits, {{u' ', 0, 0}});
    face->SuperscriptSize = 500;
    DrFont font(10, Fonts::FontStyle::Bold, face, false, true, true, true, true, false);
    EXPECT_FALSE(std::isfinite(font.AvgCharWidthToHalfEmRatio()));
    EXPECT_FALSE(std::isfinite(font.HalfAvgCharWidthToSpaceWidth()));
    EXPECT_FALSE(std::isfinite(font.AscentPoints()));
    (void)font.AscentLis();
    (void)font.CellHeightLis();
    (void)font.GetTextWidthLis(u"a ");
    (void)font.UnderlineInfo();
    (void)font.BuildClusters(u"a", 1);
    DrFont huge(3e38f, 0, face, false, true, false, true, false, false);
    (void)huge.SizePoints();
}

TEST(DrFontTest, KeysAndDeepEquality) {
    Ref<Fonts::TTFont> face = ScriptFace(650);
    DrFont font(10, 1, face);
    EXPECT_EQ(font.FontKey(), u"Synthetic-Synthetic-1");
    EXPECT_TRUE(font.DeepEquals(&font));
    EXPECT_TRUE(font.DeepEquals(DrFont(10, 1, face).CloneWithNewFontSize(10).Get()));
    EXPECT_FALSE(font.DeepEquals(DrFont(10, 0, face).CloneWithNewFontSize(10).Get()));
    EXPECT_FALSE(font.DeepEquals(MakeRef<DrFont>(10, 1, face, false, true, true).Get()));
    EXPECT_FALSE(font.DeepEquals(MakeRef<DrFont>(10, 1, ScriptFace(650)).Get()));
    EXPECT_FALSE(font.DeepEquals(nullptr));
    DrFont nan(std::numeric_limits<float>::quiet_NaN(), 1, face);
    EXPECT_FALSE(nan.DeepEquals(nan.CloneWithNewFontSize(nan.SizePoints()).Get()));
}

}  // namespace
}  // namespace Quiren
