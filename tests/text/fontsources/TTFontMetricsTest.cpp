#include "text/fontsources/TTFontMetrics.h"

#include <regex>

#include <gtest/gtest.h>

#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fontsources/SyntheticFace.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

Ref<Fonts::TTFont> Face(int32_t ascent, int32_t descent, int32_t lineSpacing, bool cjk) {
    Testing::SyntheticFaceTraits traits;
    traits.ascent = ascent;
    traits.descent = descent;
    traits.lineSpacing = lineSpacing;
    traits.cjk = cjk;
    return Testing::MakeSyntheticFace(traits, {});
}

// At 1000 points an em of 1000 units makes points equal design units.
TEST(TTFontMetricsTest, EastAsianFacesGetSyntheticLineMetrics) {
    struct Case {
        int32_t ascent;
        int32_t descent;
        bool cjk;
        bool adjust;
        float expectedAscent;
        float expectedDescent;
        float expectedLineSpacing;
    };
    const Case cases[] = {
        {880, 120, true, true, 880, 240, 1300},    // gap 300; the descent doubles
        {1100, 300, true, true, 1300, 500, 1820},  // excess 400 split; the descent stays
        {800, 150, true, true, 775, 250, 1235},    // a negative excess; the descent doubles
        {800, 150, true, false, 800, 150, 1100},   // not adjusted: the face's own
        {800, 150, false, true, 800, 150, 1100},   // no East Asian metrics: the face's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ascent << "/" << c.descent << " cjk " << c.cjk << " adjust " << c.adjust);
        TTFontHorizontalMetrics metrics(Face(c.ascent, c.descent, 1100, c.cjk), 1000, false, c.adjust, false);
        EXPECT_FLOAT_EQ(metrics.AscentPoints(), c.expectedAscent);
        EXPECT_FLOAT_EQ(metrics.DescentPoints(), c.expectedDescent);
        EXPECT_FLOAT_EQ(metrics.LineSpacingPoints(), c.expectedLineSpacing);
        EXPECT_FLOAT_EQ(metrics.AscentRawPoints(), static_cast<float>(c.ascent));
        EXPECT_FLOAT_EQ(metrics.DescentRawPoints(), static_cast<float>(c.descent));
    }
}

TEST(TTFontMetricsTest, Word97MetricsSnapToThousandthsOfTheEm) {
    Testing::SyntheticFaceTraits traits;
    traits.em = 2048;
    traits.ascent = 1854;       // 905.27 thousandths: 905
    traits.descent = 434;       // 211.91: 212
    traits.lineSpacing = 2355;  // gap 67 units, 32.71: 33
    Ref<Fonts::TTFont> face = Testing::MakeSyntheticFace(traits, {{u'A', 1229, 2048}});
    TTFontHorizontalMetrics word97(face, 10, false, true, true);
    EXPECT_EQ(word97.GetCharWidthPoints(u'A', 10), 6.0f);
    EXPECT_FLOAT_EQ(word97.AscentPoints(), 9.05f);
    EXPECT_FLOAT_EQ(word97.DescentPoints(), 2.12f);
    EXPECT_FLOAT_EQ(word97.LineSpacingPoints(), 11.5f);
    TTFontHorizontalMetrics plain(face, 10, false, true, false);
    EXPECT_EQ(plain.GetCharWidthPoints(u'A', 10), 6.0009765625f);
    EXPECT_FLOAT_EQ(TTFontMetrics::RoundLikeWord97(1229, 2048), 1228.8f);
    // Truncated to 1/4096 point: 600 thousandths at 7 points is 4.2, 17203.2 steps.
    EXPECT_EQ(TTFontMetrics::DesignUnitsToPointsLikeWord97(1229, 2048, 7), 17203.0f / 4096.0f);
}

TEST(TTFontMetricsTest, SimulatedBoldWidensOnlyListedFaces) {
    Testing::SyntheticFaceTraits traits;
    traits.family = u"SimSun";
    TTFontHorizontalMetrics simSun(Testing::MakeSyntheticFace(traits, {{u'a', 500, 1000}}), 10.5f, true, true,
                                   false);
    EXPECT_FLOAT_EQ(simSun.GetCharWidthPoints(u'a', 10.5f), 5.25f + 10.5f / 256);
    EXPECT_FLOAT_EQ(simSun.GetRawCharWidthPoints(u'a', 10.5f), 5.25f);
    EXPECT_FLOAT_EQ(simSun.GetTextWidthPoints(u"aa", 10.5f), 2 * (5.25f + 10.5f / 256));
    traits.family = u"Arial";
    TTFontHorizontalMetrics arial(Testing::MakeSyntheticFace(traits, {{u'a', 500, 1000}}), 10.5f, true, true,
                                  false);
    EXPECT_FLOAT_EQ(arial.GetCharWidthPoints(u'a', 10.5f), 5.25f);
    EXPECT_FLOAT_EQ(TTFontHorizontalMetrics::GetBoldSimulationScale(u"Lucida Console"),
                    (2470.0f / 2468.0f - 1.0f) * 1234.0f / 2048.0f);
    EXPECT_EQ(TTFontHorizontalMetrics::GetBoldSimulationScale(u"simsun"), 0.0f);
}

TEST(TTFontMetricsTest, VerticalAdvancesAndTheirBold) {
    Ref<Fonts::TTFont> face = Testing::MakeSyntheticFace({}, {{0x4E00, 900, 1000}});
    TTFontVerticalMetrics bold(face, 1000, true, true);
    EXPECT_FLOAT_EQ(bold.GetCharWidthPoints(0x4E00, 1000), 980);
    EXPECT_FLOAT_EQ(bold.GetRawCharWidthPoints(0x4E00, 1000), 1000);
    TTFontVerticalMetrics regular(face, 1000, false, true);
    EXPECT_FLOAT_EQ(regular.GetCharWidthPoints(0x4E00, 1000), 1000);
}

TEST(TTFontMetricsTest, CourierNewDrawsItsListedMarksWithoutAdvance) {
    Testing::SyntheticFaceTraits traits;
    traits.family = u"courier new";
    Ref<Fonts::TTFont> face = Testing::MakeSyntheticFace(traits, {{0x0301, 600, 1000}, {0x0302, 600, 1000}});
    TTFontHorizontalMetrics metrics(face, 1000, false, true, false);
    EXPECT_EQ(metrics.GetCharWidthPoints(0x0301, 1000), 0.0f);
    EXPECT_FLOAT_EQ(metrics.GetCharWidthPoints(0x0302, 1000), 600);
    traits.family = u"Liberation Mono";
    TTFontHorizontalMetrics other(Testing::MakeSyntheticFace(traits, {{0x0301, 600, 1000}}), 1000, false,
                                  true, false);
    EXPECT_FLOAT_EQ(other.GetCharWidthPoints(0x0301, 1000), 600);
}

// The judge reads the face's advance of "A" and its em from the font file itself.
TEST(TTFontMetricsTest, DejaVuSansAdvanceAgreesWithFontTools) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    const std::string copy = Testing::CopyFontInto(folder, Testing::kDejaVuSans);
    ASSERT_TRUE(Testing::RunJudge(
        {"/usr/bin/ttx", "-q", "-t", "head", "-t", "hmtx", "-o", folder.File("d.ttx"), copy}));
    const std::string dump = Testing::ReadText(folder.File("d.ttx"));
    std::smatch em;
    std::smatch advance;
    ASSERT_TRUE(std::regex_search(dump, em, std::regex("<unitsPerEm value=\"(\\d+)\"")));
    ASSERT_TRUE(std::regex_search(dump, advance, std::regex("<mtx name=\"A\" width=\"(\\d+)\"")));
    const float expected = std::stof(advance[1].str()) * 12 / std::stof(em[1].str());

    Ref<Fonts::TTFont> face =
        Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(copy))));
    DrFont font(12, 0, face);
    EXPECT_FLOAT_EQ(font.GetCharWidthPoints(u'A'), expected);
    EXPECT_FLOAT_EQ(font.GetTextWidthPoints(u"AA"), 2 * expected);
}

}  // namespace
}  // namespace Quiren
