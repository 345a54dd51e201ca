#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "tests/TestPaths.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/ColorTables.h"
#include "text/fonts/sfnt/GlyphMetrics.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTGlyphData.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"

namespace Quiren::Fonts {
namespace {

class TableReplacer : public CharacterReplacerBase {
public:
    explicit TableReplacer(int32_t replacement) : replacement_(replacement) {}
    void Replace(int32_t charCode, std::vector<int32_t>& candidates) const override {
        if (charCode == 0x2010)
            candidates.push_back(replacement_);
    }

private:
    int32_t replacement_;
};

TEST(GlyphObjectsTest, GlyphStoreLooksUpWithReplacements) {
    TTGlyphHashtable store(3);
    for (int32_t i = 0; i < 3; ++i)
        store.AddGlyph(MakeRef<TTGlyph>(i, 500 + i, 10, 500, 10));
    store.SetMissingGlyph(Ref<TTGlyph>(store.GetGlyphByIndex(0)));
    store.AddCharCodeMapping(0xFFFF, 0);
    store.AddCharCodeMapping(0x2D, 2);
    store.AddCharCodeMapping(0xAD, 2);
    EXPECT_EQ(store.GetGlyphByIndex(2)->CharCode(), 0x2D);
    EXPECT_EQ(store.GetGlyphByCharCode(0x2010), nullptr);
    EXPECT_EQ(store.CharCodeToGlyphId(0x2010), 0);
    EXPECT_FALSE(store.ContainsCharCode(0x2010));
    store.SetReplacers({MakeRef<TableReplacer>(0x41), MakeRef<TableReplacer>(0x2D)});
    EXPECT_EQ(store.FetchGlyphByCharCode(0x2010)->GlyphIndex(), 2);
    EXPECT_TRUE(store.ContainsCharCode(0x2010));
    EXPECT_FALSE(store.ContainsCharCode(0x2010, false));
    EXPECT_EQ(store.GetGlyphByIndex(7), nullptr);
    EXPECT_EQ(store.FetchGlyphByIndex(7)->GlyphIndex(), 0);
}

TEST(GlyphObjectsTest, PointCollectionDropsRepeatedOnePointContours) {
    TTGlyphPointCollection points;
    EXPECT_EQ(points.XMin, 2147483647);
    EXPECT_EQ(points.XMax, -2147483647 - 1);
    EXPECT_EQ(points.Item(0), nullptr);
    EXPECT_EQ(points.LastPoint(), nullptr);
    points.Add(0, 0, true, true);
    points.Add(5, 5, true, true);
    EXPECT_EQ(points.Count(), 1);
    EXPECT_EQ(points.XMax, 0);
    points.Add(100, 3, false, false);
    points.TranslatePoints(-20, 0);
    EXPECT_EQ(points.Item(1)->X, 80);
    EXPECT_EQ(points.XMax, 100);
}

TEST(GlyphObjectsTest, GlyphMetricsInPoints) {
    GlyphMetrics metrics(2048, 1000, 0, 0, 1024, 0, 0);
    EXPECT_EQ(metrics.XMaxPoints(), 0.0f);
    metrics.SetFontSize(12);
    EXPECT_FLOAT_EQ(metrics.XMaxPoints(), 6.0f);
    EXPECT_EQ(GlyphMetrics::FromPoints(10, Drawing::RectangleF{0.5f, 0, 1, 1}, 1000, 0, 0)->XMin(), 50);
    EXPECT_EQ(GlyphMetrics::FromPoints(10, Drawing::RectangleF{-0.0005f, 0, 1, 1}, 1000, 0, 0)->XMin(), 0);
    GlyphMetrics boxed(1000, 500, 100, 0, 0, 0, 0);
    boxed.SetFontSize(10);
    Drawing::RectangleF box = boxed.GlyphBoxPoints();
    EXPECT_FLOAT_EQ(box.X, 1.0f);
    EXPECT_FLOAT_EQ(box.Right(), 6.0f);
}

// ColourLayers.ttf is made by tests/data/fonts/make_fixtures.py with the font tools.
TEST(GlyphObjectsTest, ReadsColourLayersAndPalette) {
    ByteArray bytes = Testing::ReadFile(Testing::TestDataDir() + "/fonts/ColourLayers.ttf");
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    reader.SeekToTable(u"COLR");
    ColrTable colr(reader.BinaryReader());
    ASSERT_EQ(colr.GlyphRecords().Length(), 1);
    EXPECT_EQ(colr.GlyphRecords()[0].GlyphId, 1);
    EXPECT_EQ(colr.GlyphRecords()[0].NumLayers, 2);
    ASSERT_EQ(colr.LayerRecords().Length(), 2);
    EXPECT_EQ(colr.LayerRecords()[1].GlyphId, 3);
    EXPECT_EQ(colr.LayerRecords()[1].PaletteIndex, 1);
    reader.SeekToTable(u"CPAL");
    CpalTable cpal(reader.BinaryReader());
    ASSERT_EQ(cpal.PaletteColors().Length(), 2);
    // The first record is stored as 00 00 FF 80 (blue, green, red, alpha).
    EXPECT_EQ(cpal.PaletteColors()[0].A(), 0x80);
    EXPECT_EQ(cpal.PaletteColors()[0].R(), 0xFF);
    EXPECT_EQ(cpal.PaletteColors()[0].B(), 0);
    EXPECT_EQ(cpal.PaletteColors()[1].B(), 0xFF);
}

}  // namespace
}  // namespace Quiren::Fonts
