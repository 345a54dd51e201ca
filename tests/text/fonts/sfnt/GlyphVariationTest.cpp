#include "text/fonts/sfnt/GlyphVariation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fonts/variations/VariableFontTestUtil.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/OpenTypeReader.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/variations/FvarTable.h"

namespace Quiren::Fonts {
namespace {

// Absolute points; a contour ends at each index listed in `ends` (and at the last point).
Ref<SimpleGlyfTableRecord> Glyph(const std::vector<std::pair<int32_t, int32_t>>& points,
                                 std::initializer_list<size_t> ends = {}) {
    auto glyph = MakeRef<SimpleGlyfTableRecord>();
    glyph->Points.emplace();
    int32_t x = 0, y = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool end = std::find(ends.begin(), ends.end(), i) != ends.end() || i + 1 == points.size();
        glyph->Points->emplace_back(points[i].first - x, points[i].second - y, true, end);
        x = points[i].first;
        y = points[i].second;
    }
    glyph->PhantomPoint1X = 0;
    glyph->PhantomPoint2X = 500;
    return glyph;
}

std::vector<std::pair<int32_t, int32_t>> Points(const SimpleGlyfTableRecord& glyph) {
    std::vector<std::pair<int32_t, int32_t>> points;
    int32_t x = 0, y = 0;
    for (const SimpleGlyfPoint& point : *glyph.Points) {
        x += point.DX;
        y += point.DY;
        points.emplace_back(x, y);
    }
    return points;
}

// A tuple naming `points` (none: every point) with x deltas `dx` and y deltas 0.
Ref<PerTupleVariationData> Tuple(std::optional<std::vector<int16_t>> points, std::vector<int16_t> dx,
                                 double scalar = 1.0) {
    auto tuple = MakeRef<PerTupleVariationData>();
    tuple->PointNumbers = std::move(points);
    tuple->Deltas2.assign(dx.size(), 0);
    tuple->Deltas1 = std::move(dx);
    tuple->Scalar = scalar;
    return tuple;
}

std::vector<int32_t> VariedX(const std::vector<std::pair<int32_t, int32_t>>& points,
                             std::vector<Ref<PerTupleVariationData>> tuples,
                             std::initializer_list<size_t> ends = {}) {
    Ref<SimpleGlyfTableRecord> glyph = Glyph(points, ends);
    auto data = MakeRef<GlyphVariationData>();
    for (auto& tuple : tuples)
        data->AddPerTupleData(tuple);
    SimpleGlyphVariationBuilder::VariateGlyph(*glyph, *data);
    std::vector<int32_t> xs;
    for (const auto& point : Points(*glyph))
        xs.push_back(point.first);
    return xs;
}

TEST(GlyphVariationTest, UntouchedPointsAreInterpolated) {
    // Named points at x 100 (+10) and 200 (+20); the others between them in contour order.
    const std::vector<std::pair<int32_t, int32_t>> contour = {{100, 0}, {150, 0}, {200, 0},
                                                              {250, 0}, {50, 0},  {200, 0}};
    EXPECT_EQ(VariedX(contour, {Tuple(std::vector<int16_t>{0, 2}, {10, 20})}),
              (std::vector<int32_t>{110, 165, 220, 270, 60, 220}));
    // Every point named: explicit deltas only.
    EXPECT_EQ(VariedX({{0, 0}, {10, 0}}, {Tuple(std::nullopt, {1, 2, 0, 0, 0, 0})}),
              (std::vector<int32_t>{1, 12}));
    // One named point moves its whole contour; a contour the tuple does not name stays.
    EXPECT_EQ(
        VariedX({{0, 0}, {10, 0}, {20, 0}, {300, 0}, {310, 0}}, {Tuple(std::vector<int16_t>{1}, {7})}, {2}),
        (std::vector<int32_t>{7, 17, 27, 300, 310}));
    // Two named points at the same x: agreeing deltas carry over, different ones give 0.
    EXPECT_EQ(VariedX({{100, 0}, {120, 0}, {100, 5}}, {Tuple(std::vector<int16_t>{0, 2}, {10, 20})}),
              (std::vector<int32_t>{110, 120, 120}));
    EXPECT_EQ(VariedX({{100, 0}, {120, 0}, {100, 5}}, {Tuple(std::vector<int16_t>{0, 2}, {10, 10})}),
              (std::vector<int32_t>{110, 130, 110}));
}

TEST(GlyphVariationTest, TuplesSumAndRoundOnce) {
    EXPECT_EQ(VariedX({{100, 0}},
                      {Tuple(std::nullopt, {1, 0, 0, 0, 0}, 0.5), Tuple(std::nullopt, {1, 0, 0, 0, 0}, 0.5)}),
              (std::vector<int32_t>{101}));
    EXPECT_EQ(VariedX({{100, 0}}, {Tuple(std::nullopt, {1, 0, 0, 0, 0}, 0.5)}), (std::vector<int32_t>{100}));
    EXPECT_EQ(VariedX({{101, 0}}, {Tuple(std::nullopt, {1, 0, 0, 0, 0}, 0.5)}), (std::vector<int32_t>{102}));
}

TEST(GlyphVariationTest, PhantomPointsAndBox) {
    Ref<SimpleGlyfTableRecord> glyph = Glyph({{0, 0}, {100, 50}});
    auto data = MakeRef<GlyphVariationData>();
    // Points 2 and 3 are the horizontal phantom points, 4 and 5 the vertical ones.
    data->AddPerTupleData(Tuple(std::vector<int16_t>{1, 2, 3, 4, 5}, {10, -5, 8, 99, 99}));
    SimpleGlyphVariationBuilder::VariateGlyph(*glyph, *data);
    EXPECT_EQ(glyph->PhantomPoint1X, -5);
    EXPECT_EQ(glyph->PhantomPoint2X, 508);
    EXPECT_EQ(glyph->XMax, 110);
    EXPECT_EQ(glyph->XMin, 10);  // point 0 took point 1's delta: one named point moves the contour
    EXPECT_EQ(glyph->YMax, 50);

    auto beyond = MakeRef<GlyphVariationData>();
    beyond->AddPerTupleData(Tuple(std::vector<int16_t>{6}, {1}));
    EXPECT_THROW(SimpleGlyphVariationBuilder::VariateGlyph(*Glyph({{0, 0}, {1, 1}}), *beyond),
                 IndexOutOfRangeException);
}

TEST(GlyphVariationTest, ComponentOffsetsAndTheirForm) {
    auto data = MakeRef<GlyphVariationData>();
    data->AddPerTupleData(Tuple(std::nullopt, {30, 20, 0, 4, 6, 0}));
    ComponentGlyphRecord widened;
    widened.Flags = ComponentGlyphRecord::kArgsAreXYValues;
    widened.Arg1 = 100;
    CompositeGlyphVariation::AdjustComponentArgs(widened, 0, *data);
    EXPECT_EQ(widened.Arg1, 130);
    EXPECT_TRUE(widened.Arg1And2AreWords());
    ComponentGlyphRecord bytes = ComponentGlyphRecord();
    bytes.Flags = ComponentGlyphRecord::kArgsAreXYValues;
    bytes.Arg1 = 100;
    CompositeGlyphVariation::AdjustComponentArgs(bytes, 1, *data);
    EXPECT_EQ(bytes.Arg1, 120);
    EXPECT_FALSE(bytes.Arg1And2AreWords());
    ComponentGlyphRecord anchored;
    anchored.Arg1 = 3;
    CompositeGlyphVariation::AdjustComponentArgs(anchored, 0, *data);
    EXPECT_EQ(anchored.Arg1, 3);

    CompositeGlyfTableRecord composite;
    composite.Components.resize(3);
    composite.PhantomPoint2X = 500;
    CompositeGlyphVariation::AdjustCompositePhantomPoints(composite, *data);
    EXPECT_EQ(composite.PhantomPoint1X, 4);
    EXPECT_EQ(composite.PhantomPoint2X, 506);
}

// Inter's "H" at the Bold instance: every point within a unit of where the font tools' instancer
// puts it (it rounds each tuple's deltas; we round the sum once).
TEST(GlyphVariationTest, InterBoldOutlineAgreesWithTheInstancer) {
    if (!Testing::HasVariableSample())
        GTEST_SKIP() << "font tools or the variable sample font missing";
    Testing::ScratchFolder folder;
    std::string out = folder.File("outline.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer
f = TTFont(sys.argv[1])
name = f.getBestCmap()[0x48]
print(f.getGlyphID(name))
bold = [i for i in f['fvar'].instances if f['name'].getDebugName(i.subfamilyNameID) == 'Bold'][0]
g = instancer.instantiateVariableFont(f, bold.coordinates)['glyf'][name]
print(' '.join('%d %d' % (x, y) for x, y in g.coordinates))
)",
                                            {Testing::kInterVariable}, out));
    std::istringstream expected(Testing::ReadText(out));
    int32_t glyphId = 0;
    expected >> glyphId;
    std::vector<std::pair<int32_t, int32_t>> theirs;
    for (int32_t x = 0, y = 0; expected >> x >> y;)
        theirs.emplace_back(x, y);

    Ref<MemoryStream> stream = MemoryStream::Create(Testing::ReadFile(Testing::kInterVariable), false);
    OpenTypeReader reader(stream.Get());
    reader.ReadHeader();
    const auto& entries = reader.Sfnt().TableRecordEntries();
    Ref<OtfvNamedInstance> bold = Testing::FindInstance(*Testing::ReadVariations(reader.Sfnt()), u"Bold");
    ASSERT_NE(bold, nullptr);
    const HorizontalMetric metric = reader.Hmtx().GetHMetric(glyphId);
    GlyfTableReader glyf(reader.BinaryReader(), entries.Item(u"loca"), entries.Item(u"glyf"),
                         reader.Head().IsLocaShort());
    glyf.LocateGlyph(glyphId);
    Ref<GlyfTableRecord> record = GlyfTableRecord::Read(reader.BinaryReader());
    auto* simple = dynamic_cast<SimpleGlyfTableRecord*>(record.Get());
    ASSERT_NE(simple, nullptr);
    simple->InitPhantomPoints(metric.LeftSideBearing, metric.AdvanceWidth);
    reader.Sfnt().SeekToTable(u"gvar");
    Ref<GvarTable> gvar = GvarTable::Read(reader.BinaryReader());
    Ref<GlyphVariationData> data =
        gvar->GetGlyphVariationData(glyphId, static_cast<int32_t>(simple->Points->size()), *bold->Instance);
    ASSERT_NE(data, nullptr);
    SimpleGlyphVariationBuilder::VariateGlyph(*simple, *data);
    const auto ours = Points(*simple);
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(ours[i].first, theirs[i].first, 1) << i;
        EXPECT_NEAR(ours[i].second, theirs[i].second, 1) << i;
    }
    EXPECT_NE(ours[4].first, 1588);  // moved from the default outline
}

}  // namespace
}  // namespace Quiren::Fonts
