#include "text/fontsources/glyphmetrics/GlyphMetricsExtractor.h"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

Ref<Fonts::TTFont> Load(const std::string& path) {
    return Fonts::TTFontBuilder::Read(
        MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(path))));
}

// fontTools' advance and outline bounds of one glyph, in design units.
struct JudgedGlyph {
    int32_t advance = 0;
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
};

JudgedGlyph Judge(const Testing::ScratchFolder& folder, const std::string& font, const std::string& glyph) {
    const std::string script =
        "from fontTools.ttLib import TTFont\n"
        "from fontTools.pens.boundsPen import BoundsPen\n"
        "f = TTFont(sys.argv[1]); gs = f.getGlyphSet(); name = f.getBestCmap()[ord(sys.argv[2])]\n"
        "pen = BoundsPen(gs); gs[name].draw(pen)\n"
        "print(f['hmtx'][name][0], *[round(v) for v in pen.bounds])\n";
    const std::string out = folder.File("judge.txt");
    EXPECT_TRUE(Testing::RunFontToolsScript(folder, script, {font, glyph}, out));
    JudgedGlyph judged;
    std::istringstream(Testing::ReadText(out)) >> judged.advance >> judged.xMin >> judged.yMin >>
        judged.xMax >> judged.yMax;
    return judged;
}

TEST(GlyphMetricsExtractorTest, TrueTypeAndCffGlyphsAgreeWithFontTools) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    for (const std::string& source : {Testing::kDejaVuSans, Testing::kFanwood}) {
        SCOPED_TRACE(source);
        const std::string copy = Testing::CopyFontInto(folder, source);
        Ref<Fonts::TTFont> face = Load(copy);
        const JudgedGlyph judged = Judge(folder, copy, "H");
        GlyphMetricsExtractor extractor(MakeRef<DrFont>(12.0f, 0, face), u"HHx");
        Fonts::GlyphMetrics* metrics = extractor.GetMetricsByCharCode(u'H');
        ASSERT_NE(metrics, nullptr);
        EXPECT_EQ(metrics->FontSize(), 12.0f);
        EXPECT_EQ(metrics->AdvanceWidth(), judged.advance);
        // CFF boxes come back from points, truncated: one unit of slack.
        EXPECT_NEAR(metrics->XMin(), judged.xMin, 1);
        EXPECT_NEAR(metrics->XMax(), judged.xMax, 1);
        EXPECT_NEAR(std::abs(metrics->YMin() - metrics->YMax()), judged.yMax - judged.yMin, 1);
        EXPECT_NE(extractor.GetMetricsByCharCode(u'x'), nullptr);
        EXPECT_EQ(extractor.GetMetricsByCharCode(u'y'), nullptr);
    }
}

TEST(GlyphMetricsExtractorTest, OneGlyphAtASizeAndUnknownIds) {
    Testing::ScratchFolder folder;
    Ref<Fonts::TTFont> face = Load(Testing::CopyFontInto(folder, Testing::kFanwood));
    const int32_t space = face->Glyphs->CharCodeToGlyphId(u' ');
    GlyphMetricsExtractor one(face, 10.0f, space);
    Fonts::GlyphMetrics* metrics = one.GetMetricsByGlyphId(space);
    ASSERT_NE(metrics, nullptr);
    EXPECT_EQ(metrics->AdvanceWidth(), face->Glyphs->GetGlyphByIndex(space)->AdvanceWidth());
    EXPECT_EQ(metrics->XMax() - metrics->XMin(), 0);
    GlyphMetricsExtractor unknown(MakeRef<DrFont>(10.0f, 0, face), std::vector<int32_t>{1 << 20});
    EXPECT_EQ(unknown.GetMetricsByGlyphId(1 << 20), nullptr);
    EXPECT_THROW(GlyphMetricsExtractor(nullptr, std::vector<int32_t>{1}), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren
