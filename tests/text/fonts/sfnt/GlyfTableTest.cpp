#include "text/fonts/sfnt/GlyfTable.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/Cmap.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTGlyphToPath.h"

namespace Quiren::Fonts {
namespace {

std::vector<uint8_t> Vec(const ByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

ByteArray Written(const std::function<void(IO::BigEndianBinaryWriter&)>& write) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    write(writer);
    return stream->ToArray();
}

TEST(GlyfTableTest, FlagRunsAndCoordinateForms) {
    ByteArray flags(300);
    for (uint8_t& f : flags)
        f = 0x01;
    ByteArray runs = Written([&](auto& w) { SimpleGlyfTableRecord::WriteFlags(w, flags); });
    EXPECT_EQ(Vec(runs), (std::vector<uint8_t>{0x09, 255, 0x09, 43}));
    EXPECT_EQ(Vec(Written([](auto& w) {
                  SimpleGlyfTableRecord::WriteFlags(w, ByteArray{1, 1});
              })),
              (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(Vec(Written([](auto& w) {
                  SimpleGlyfTableRecord::WriteFlags(w, ByteArray{1, 1, 1});
              })),
              (std::vector<uint8_t>{9, 2}));
    struct Row {
        int32_t delta;
        uint8_t flag;
    } rows[] = {{-255, 0x02}, {255, 0x12}, {256, 0}, {-32768, 0}, {0, 0x10}};
    for (const Row& row : rows)
        EXPECT_EQ(SimpleGlyfTableRecord::SelectCoordinateFlag(row.delta, 0x02, 0x10), row.flag) << row.delta;
}

TEST(GlyfTableTest, LocaFormChoice) {
    struct Row {
        std::vector<int32_t> entries;
        bool isShort;
    } rows[] = {{{0, 2, 131070}, true}, {{0, 2, 131072}, false}, {{0, 3, 4}, false}};
    for (const Row& row : rows) {
        TTLocaTable loca;
        loca.GlyphLocations = row.entries;
        loca.ChooseFormat();
        EXPECT_EQ(loca.IsLocaShort, row.isShort);
    }
    GlyfTableBuilder builder(true);
    builder.WriteGlyph(ByteArray{1, 2, 3, 4, 5});
    builder.EndTable();
    EXPECT_EQ(builder.LocaTable().GlyphLocations, (std::vector<int32_t>{0, 6}));
}

// A small font of hand-made glyphs: 0 empty, 1 a square, 2 a triangle, 3 composite of 7 and 9,
// 4 composite of itself, 5-6 squares, 7 square, 8 an inverted loca range, 9 composite of 7.
struct SmallFont {
    SmallFont() {
        GlyfTableBuilder glyf(false);
        auto simple = [&](std::vector<SimpleGlyfPoint> points) {
            Ref<SimpleGlyfTableRecord> r = MakeRef<SimpleGlyfTableRecord>();
            r->NumContours = 1;
            r->Points = std::move(points);
            r->Instructions = ByteArray(0);
            r->CalculateBoundingBox();
            return r->ToByteArray();
        };
        auto composite = [&](std::vector<std::pair<int32_t, int32_t>> parts) {
            Ref<CompositeGlyfTableRecord> r = MakeRef<CompositeGlyfTableRecord>();
            r->NumContours = -1;
            for (size_t i = 0; i < parts.size(); ++i) {
                ComponentGlyphRecord c;
                c.Flags = ComponentGlyphRecord::kArgsAreXYValues | ComponentGlyphRecord::kArg1And2AreWords |
                          (i + 1 < parts.size() ? ComponentGlyphRecord::kMoreComponents : 0);
                c.GlyphIndex = static_cast<uint16_t>(parts[i].first);
                c.Arg1 = parts[i].second;
                r->Components.push_back(c);
            }
            return r->ToByteArray();
        };
        ByteArray square = simple(
            {{0, 0, true, false}, {100, 0, true, false}, {0, 100, true, false}, {-100, 0, true, true}});
        glyf.WriteEmptyGlyph();
        glyf.WriteGlyph(square);
        glyf.WriteGlyph(simple({{0, 0, true, false}, {50, 100, false, false}, {50, -100, true, true}}));
        glyf.WriteGlyph(composite({{7, 0}, {9, 364}}));
        glyf.WriteGlyph(composite({{4, 0}}));
        glyf.WriteGlyph(square);
        glyf.WriteGlyph(square);
        glyf.WriteGlyph(square);
        glyf.WriteEmptyGlyph();
        glyf.WriteGlyph(composite({{7, 10}}));
        glyf.EndTable();
        glyf.LocaTable().GlyphLocations[8] = glyf.LocaTable().GlyphLocations[9] + 4;  // inverted
        glyf.LocaTable().IsLocaShort = false;
        glyf.BuildLocaStream();
        SfntBuilder sfnt;
        sfnt.AddTable(u"glyf", glyf.GlyfStream()->ToArray());
        sfnt.AddTable(u"loca", glyf.LocaStream()->ToArray());
        bytes = sfnt.WriteFileToByteArray();
        stream = MemoryStream::Create(bytes, false);
        reader = std::make_unique<SfntReader>(stream.Get());
        reader->ReadHeader();
        Array<HorizontalMetric> metrics(10);
        filer = MakeRef<GlyphDataFiler>(reader->BinaryReader(), *reader->FindEntry(u"loca"),
                                        *reader->FindEntry(u"glyf"), false,
                                        MakeRef<HorizontalMetrics>(metrics, Array<int16_t>(0)));
    }
    ByteArray bytes;
    Ref<MemoryStream> stream;
    std::unique_ptr<SfntReader> reader;
    Ref<GlyphDataFiler> filer;
};

TEST(GlyfTableTest, ClosureFollowsComponentsOnce) {
    SmallFont font;
    GlyphSet used;
    used.Add(3, 3);
    used.Add(4, 4);
    Ref<GlyphSet> closure = font.filer->CollectUsedGlyphIndices(used);
    ASSERT_EQ(closure->Count(), 4);
    EXPECT_EQ(closure->GetKey(0), 3);
    EXPECT_EQ(closure->GetKey(1), 4);
    EXPECT_EQ(closure->GetKey(2), 7);
    EXPECT_EQ(closure->GetKey(3), 9);
    EXPECT_EQ(font.filer->OldGlyfReader().GetGlyphLength(8), 0);
}

TEST(GlyfTableTest, OutlinesOfCompositesAndDamagedGlyphs) {
    SmallFont font;
    std::map<int32_t, Ref<Drawing::DrPath>> outlines = font.filer->GetGlyphOutlines({3, 3, 4, 8, 10, 0});
    EXPECT_EQ(outlines.size(), 4u);      // 3, 4, 8, 0; 10 is past the glyphs
    EXPECT_EQ(outlines[4]->Count(), 0);  // names itself: nothing
    EXPECT_EQ(outlines[8]->Count(), 0);  // inverted loca range reads as empty
    // Glyph 3: the square of 7, then 9 = 7 moved by 10, moved by 364; a later figure starts at
    // its contour's second point.
    ASSERT_EQ(outlines[3]->Count(), 2);
    EXPECT_EQ(outlines[3]->Figures()[1]->GetFirstPoint().X, 474.0f);
    EXPECT_EQ(outlines[3]->Figures()[1]->GetLastPoint().X, 374.0f);
}

TEST(GlyfTableTest, SquareBecomesFivePolylines) {
    TTGlyphData data;
    for (auto [x, y, end] : {std::tuple{0, 0, false}, {100, 0, false}, {100, 100, false}, {0, 100, true}})
        data.Points().Add(x, y, true, end);
    Ref<Drawing::DrPath> path = TTGlyphToPath::CreatePath(data);
    ASSERT_EQ(path->Count(), 1);
    const Drawing::DrPathFigure& figure = *path->Figures()[0];
    EXPECT_TRUE(figure.IsClosed());
    ASSERT_EQ(figure.Count(), 5);
    Drawing::PointF expected[] = {{0, 0}, {100, 0}, {100, -100}, {0, -100}, {0, 0}};
    for (int32_t i = 0; i < 5; ++i) {
        auto* line =
            dynamic_cast<Drawing::DrPolyLineSegment*>(figure.Segments()[static_cast<size_t>(i)].Get());
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->Points()->Count(), 1);
        EXPECT_EQ((*line->Points())[0].X, expected[i].X);
        EXPECT_EQ((*line->Points())[0].Y, expected[i].Y);
    }
    EXPECT_FLOAT_EQ(TTGlyphToPath::GetPathScaleMatrix(12, 2048)->M11(), 0.005859375f);
}

TEST(GlyfTableTest, TwoOffCurvePointsImplyTheRoundedMiddle) {
    for (auto [secondX, midX] : {std::pair{5, 2}, {3, 2}}) {
        TTGlyphData data;
        data.Points().Add(-10, 0, true, false);
        data.Points().Add(0, 0, false, false);
        data.Points().Add(secondX, 0, false, false);
        data.Points().Add(10, 0, true, true);
        Ref<Drawing::DrPath> path = TTGlyphToPath::CreatePath(data);
        const auto& segments = path->Figures()[0]->Segments();
        auto* curve = dynamic_cast<Drawing::DrBezierSegment*>(segments[1].Get());
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->Points()[3].X, static_cast<float>(midX)) << secondX;
    }
}

// Every glyph of Liberation Sans: our outline points (composites resolved) equal the font tools'
// (Adieresis is A with dieresis.uc moved by (364, 0)).
TEST(GlyfTableTest, LiberationSansPointsAgreeWithFontTools) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    std::string out = folder.File("points.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
f = TTFont(sys.argv[1])
glyf = f['glyf']
for gid, name in enumerate(f.getGlyphOrder()):
    coords, ends, flags = glyf[name].getCoordinates(glyf)
    # Our outlines drop a one-point contour that follows another contour: it draws nothing.
    ends = set(ends)
    kept = [(x, y, fl & 1) for i, ((x, y), fl) in enumerate(zip(coords, flags))
            if not (i in ends and i - 1 in ends)]
    print(gid, len(kept), ' '.join('%d %d %d' % p for p in kept))
)",
                                            {Testing::kLiberationSans}, out));
    ByteArray bytes = Testing::ReadFile(Testing::kLiberationSans);
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader sfnt(stream.Get());
    sfnt.ReadHeader();
    auto& r = sfnt.BinaryReader();
    sfnt.SeekToTable(u"head");
    Ref<FontHeader> head = FontHeader::Read(r);
    sfnt.SeekToTable(u"hhea");
    HorizontalHeader hhea(r);
    sfnt.SeekToTable(u"maxp");
    MaximumProfile maxp(r);
    sfnt.SeekToTable(u"hmtx");
    Ref<HorizontalMetrics> hmtx = HorizontalMetrics::Read(r, hhea.NumberOfMetrics, maxp.NumGlyphs);
    GlyphDataFiler filer(r, *sfnt.FindEntry(u"loca"), *sfnt.FindEntry(u"glyf"), head->IsLocaShort(), hmtx);
    std::istringstream expected(Testing::ReadText(out));
    int32_t glyphs = 0;
    std::string line;
    while (std::getline(expected, line)) {
        std::istringstream fields(line);
        int32_t gid = 0, count = 0;
        fields >> gid >> count;
        TTGlyphData data;
        Ref<Drawing::DrMatrix> identity = Drawing::DrMatrix::Create();
        filer.ParseGlyphData(gid, data, identity.Get());
        ASSERT_EQ(data.Points().Count(), count) << "glyph " << gid;
        for (int32_t i = 0; i < count; ++i) {
            int32_t x = 0, y = 0, on = 0;
            fields >> x >> y >> on;
            const TTGlyphPoint* p = data.Points().Item(i);
            ASSERT_TRUE(p->X == x && p->Y == y && p->IsOnCurve() == (on != 0))
                << "glyph " << gid << " point " << i;
        }
        ++glyphs;
    }
    EXPECT_EQ(glyphs, maxp.NumGlyphs);

    sfnt.SeekToTable(u"cmap");
    int32_t adieresis = Cmap::Read(r)->GetCharMap()->GetSafe(0xC4, -1);
    Ref<GlyfTableRecord> record = filer.ReadGlyph(adieresis);
    ASSERT_TRUE(record->IsComposite());
    const auto& components = static_cast<const CompositeGlyfTableRecord&>(*record).Components;
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].GlyphIndex, 36);  // A
    EXPECT_EQ(components[1].Arg1, 364);       // dieresis.uc
    EXPECT_EQ(components[1].Arg2, 0);
}

TEST(GlyfTableTest, PushInstructions) {
    ByteArray code{0xB1, 0x01, 0x02, 0x41, 0x01, 0xFF, 0xFE, 0x2B};
    Ref<MemoryStream> stream = MemoryStream::Create(code, false);
    IO::BigEndianBinaryReader reader(stream.Get());
    EXPECT_EQ(TTInstructionsUtil::ReadPushData(reader), (std::vector<int32_t>{1, 2, -2}));
    EXPECT_EQ(stream->Position(), 7);
    std::vector<int16_t> values(300, 7);
    ByteArray pushed = Written([&](auto& w) { TTInstructionsUtil::WritePushData(w, values); });
    EXPECT_EQ(pushed.Length(), 2 + 510 + 2 + 90);
    EXPECT_EQ(pushed[513], 45);
}

}  // namespace
}  // namespace Quiren::Fonts
