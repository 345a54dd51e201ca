#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/CvtTable.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/HdmxTable.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/VdmxGroup.h"

namespace Quiren::Fonts {
namespace {

// Bytes written by `build` through a big-endian writer.
ByteArray Bytes(const std::function<void(IO::BigEndianBinaryWriter&)>& build) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    build(writer);
    return stream->ToArray();
}

struct Source {
    explicit Source(const ByteArray& bytes)
        : stream(MemoryStream::Create(bytes, false)), reader(stream.Get()) {}
    Ref<MemoryStream> stream;
    IO::BigEndianBinaryReader reader;
};

template <typename TError>
void ExpectError(const std::function<void()>& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const TError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(MetricTablesTest, VdmxGroupMultipliers) {
    Source source(Bytes([](auto& w) {
        w.WriteUInt16(1);
        w.WriteByte(10);
        w.WriteByte(10);
        w.WriteUInt16(10);
        w.WriteInt16(8);
        w.WriteInt16(-2);
    }));
    VdmxGroup group = VdmxGroup::Read(source.reader);
    EXPECT_EQ(group.YMaxMultiplier(), 1638);
    EXPECT_EQ(group.YMinMultiplier(), 410);
    // No entries, or a pixel height of 0, would divide by zero.
    for (const ByteArray& bad : {ByteArray{0, 0, 1, 1}, ByteArray{0, 1, 0, 0, 0, 0, 0, 8, 0, 0}}) {
        Source s(bad);
        ExpectError<InvalidOperationException>([&] { (void)VdmxGroup::Read(s.reader); },
                                               u"Invalid VDMX group.");
    }
}

ByteArray PostHeader(int32_t version, const std::function<void(IO::BigEndianBinaryWriter&)>& rest = nullptr) {
    return Bytes([&](auto& w) {
        w.WriteInt32(version);
        w.WriteInt32(-12 * 65536);
        w.WriteInt16(-100);
        w.WriteInt16(50);
        for (int32_t i = 0; i < 5; ++i)
            w.WriteInt32(i + 1);
        if (rest)
            rest(w);
    });
}

TEST(MetricTablesTest, PostOfUnknownVersionBecomesBareVersion3) {
    for (int32_t version : {0x00025000, 0x00040000}) {
        ByteArray bytes = PostHeader(version, [](auto& w) { w.WriteUInt16(7); });
        Source source(bytes);
        auto post = MakeRef<PostScript>(source.reader, bytes.Length());
        EXPECT_EQ(post->Version, PostScript::kVersion30);
        ByteArray written = post->ToByteArray();
        ASSERT_EQ(written.Length(), 32);
        EXPECT_EQ(written[1], 3);
        EXPECT_EQ(written[10], 0);
        EXPECT_EQ(written[11], 50);
    }
}

TEST(MetricTablesTest, PostNamesAreBoundedAndSubsetDensely) {
    // Glyphs: 0 -> .notdef, 1 -> own name 1 ("b"), 2 -> own name 0 ("a"), 3 -> reserved index.
    ByteArray bytes = PostHeader(PostScript::kVersion20, [](auto& w) {
        w.WriteUInt16(4);
        for (int32_t index : {0, 259, 258, 40000})
            w.WriteUInt16(static_cast<uint16_t>(index));
        w.WriteByte(1);
        w.WriteByte('a');
        w.WriteByte(1);
        w.WriteByte('b');
        w.WriteByte(1);
        w.WriteByte('c');
    });
    Source source(bytes);
    auto post = MakeRef<PostScript>(source.reader, bytes.Length());
    ASSERT_EQ(post->Names.size(), 2u);  // the highest index below 32768 is 259
    // The table length cuts the names that start past it.
    Source shortSource(bytes);
    auto cut = MakeRef<PostScript>(shortSource.reader, 32 + 2 + 8 + 2);
    EXPECT_EQ(cut->Names.size(), 1u);

    Collections::Generic::SortedIntegerListGeneric<int32_t> map;
    map.Add(1, 0);
    map.Add(3, 1);
    map.Add(2, 2);
    post->Subset(map);
    EXPECT_EQ(post->MaxMemType1, 0);
    EXPECT_EQ(post->NumGlyphs, 3);
    EXPECT_EQ(post->GlyphNameIndex, (std::vector<int32_t>{258, 40000, 259}));
    ASSERT_EQ(post->Names.size(), 2u);
    EXPECT_EQ(post->Names[0], u"b");
    EXPECT_EQ(post->Names[1], u"a");
    post->Names[0] = String(std::u16string(256, u'x'));
    ExpectError<InvalidOperationException>([&] { (void)post->ToByteArray(); },
                                           u"The PostScript glyph name is too long.");
}

ByteArray Os2(uint16_t version, uint16_t fsSelection, int16_t winAscent, int16_t winDescent) {
    return Bytes([&](auto& w) {
        w.WriteUInt16(version);
        for (int32_t i = 0; i < 3; ++i)
            w.WriteInt16(0);
        w.WriteUInt16(0x000C);
        for (int32_t i = 0; i < 11 + 5 + 16 / 2 + 2; ++i)
            w.WriteInt16(0);
        w.WriteUInt16(fsSelection);
        for (int32_t i = 0; i < 5; ++i)
            w.WriteInt16(0);
        w.WriteInt16(winAscent);
        w.WriteInt16(winDescent);
        for (int32_t i = 0; i < 9; ++i)
            w.WriteInt16(0);
    });
}

TEST(MetricTablesTest, Os2FlagsAndVersions) {
    Source v0(Os2(0, 0xB200, 1000, 200));
    FontMetrics legacy(v0.reader);
    EXPECT_TRUE(legacy.IsLegacyArabicSimplified());
    EXPECT_EQ(legacy.ToByteArray().Length(), 78);
    EXPECT_EQ(legacy.CodepageRanges->Range1(), 0u);
    EXPECT_EQ(legacy.FsType->Permissions(), FontEmbeddingPermissions::Editable);
    Source v1(Os2(1, 0xB200, 1000, 200));
    EXPECT_FALSE(FontMetrics(v1.reader).IsLegacyArabicSimplified());

    Source v3(Os2(3, 0x0080, 1000, 200));
    FontMetrics typo(v3.reader);
    typo.FixVersionCompatibility();
    EXPECT_EQ(typo.Version, 4);
    EXPECT_EQ(typo.ToByteArray().Length(), 96);
    Source v1b(Os2(1, 0x00A1, 1000, 200));
    FontMetrics old(v1b.reader);
    old.FixVersionCompatibility();
    EXPECT_EQ(old.FsSelection, 0x0021);
    EXPECT_EQ(old.Style(), 3);

    Source zero(Os2(1, 0, 0, 0));
    ExpectError<InvalidOperationException>([&] { FontMetrics m(zero.reader); }, u"Invalid font metrics.");
}

TEST(MetricTablesTest, FsTypePermissions) {
    struct Row {
        int32_t fsType;
        FontEmbeddingPermissions level;
        bool noSubsetting, bitmapOnly;
    } rows[] = {{0x000C, FontEmbeddingPermissions::Editable, false, false},
                {0x0006, FontEmbeddingPermissions::PrintAndPreview, false, false},
                {0x0002, FontEmbeddingPermissions::RestrictedLicense, false, false},
                {0x0300, FontEmbeddingPermissions::Installable, true, true}};
    for (const Row& row : rows) {
        FontFsType fsType(row.fsType);
        EXPECT_EQ(fsType.Permissions(), row.level) << row.fsType;
        EXPECT_EQ(fsType.NoSubsetting(), row.noSubsetting);
        EXPECT_EQ(fsType.BitmapEmbeddingOnly(), row.bitmapOnly);
    }
}

TEST(MetricTablesTest, LongMetricsThenBearings) {
    ByteArray bytes = Bytes([](auto& w) {
        w.WriteUInt16(1200);
        w.WriteInt16(10);
        for (int32_t i = 1; i < 300; ++i)
            w.WriteInt16(static_cast<int16_t>(i));
    });
    Source source(bytes);
    Ref<HorizontalMetrics> hmtx = HorizontalMetrics::Read(source.reader, 1, 300);
    HorizontalMetric metric = hmtx->GetHMetric(250);
    EXPECT_EQ(metric.AdvanceWidth, 1200);
    EXPECT_EQ(metric.LeftSideBearing, 250);
    EXPECT_THROW((void)hmtx->GetHMetric(300), IndexOutOfRangeException);
    EXPECT_EQ(hmtx->ToByteArray().Length(), bytes.Length());
    Ref<HorizontalMetrics> clone = hmtx->Clone();
    clone->UpdateLeftSideBearing(5, -7);
    EXPECT_EQ(hmtx->GetHMetric(5).LeftSideBearing, -7);

    Source tooMany(bytes);
    ExpectError<InvalidOperationException>([&] { (void)HorizontalMetrics::Read(tooMany.reader, 301, 300); },
                                           u"The sfnt file is not valid.");
    Source hugeCount(bytes);
    EXPECT_THROW((void)HorizontalMetrics::Read(hugeCount.reader, 1, 65535), EndOfStreamException);
    Source vertical(bytes);
    VerticalMetrics vmtx(vertical.reader, 5, 2);
    EXPECT_EQ(vmtx.HeightPairs().Length(), 2);
    EXPECT_EQ(vmtx.TopSideBearings().Length(), 0);
}

TEST(MetricTablesTest, HdmxRecordSizes) {
    HdmxTable table;
    for (auto [glyphs, size] : {std::pair{5, 8}, {6, 8}, {7, 12}}) {
        table.NumGlyphs = glyphs;
        table.SetOptimalRecordSize();
        EXPECT_EQ(table.SizeDeviceRecord, size) << glyphs;
    }
    ByteArray good = Bytes([](auto& w) {
        w.WriteUInt16(0);
        w.WriteInt16(2);
        w.WriteInt32(8);
        for (int32_t i = 0; i < 16; ++i)
            w.WriteByte(static_cast<uint8_t>(i));
    });
    Source source(good);
    Ref<HdmxTable> hdmx = HdmxTable::Read(source.reader, 5);
    ASSERT_EQ(hdmx->Records.size(), 2u);
    EXPECT_EQ(hdmx->Records[1].PixelSize, 8);
    ByteArray written = hdmx->ToByteArray();
    EXPECT_EQ(written.Length(), good.Length());
    EXPECT_EQ(written[8 + 7], 0);  // padding written as zeros

    ByteArray manyRecords = good.Clone();
    manyRecords[3] = 100;  // records beyond the table
    ByteArray smallRecords = good.Clone();
    smallRecords[7] = 6;
    for (const ByteArray& bad : {manyRecords, smallRecords}) {
        Source s(bad);
        ExpectError<InvalidOperationException>([&] { (void)HdmxTable::Read(s.reader, 5); },
                                               u"Unsupported hdmx table format.");
    }
}

TEST(MetricTablesTest, HeaderVersionsAndCvt) {
    Source odd(ByteArray{0, 1, 0, 2, 0, 3, 9});
    EXPECT_EQ(CvtTable::Read(odd.reader, 7)->Values().Length(), 3);
    Source headBad(ByteArray{0, 1, 0, 1, 0, 0, 0, 0});
    ExpectError<NotSupportedException>([&] { (void)FontHeader::Read(headBad.reader); },
                                       u"Unsupported font head version.");
    Source maxpBad(ByteArray{0, 0, 0x60, 0, 0, 1});
    ExpectError<NotSupportedException>([&] { MaximumProfile m(maxpBad.reader); },
                                       u"Unsupported maximum profile version.");
    Source maxp05(ByteArray{0, 0, 0x50, 0, 1, 2});
    MaximumProfile profile(maxp05.reader);
    EXPECT_EQ(profile.NumGlyphs, 258);
    EXPECT_EQ(profile.ToByteArray().Length(), 6);
}

// Every sample face: our reading of head, hhea, maxp, OS/2 and post agrees with the font tools,
// and each table writes back its source bytes.
TEST(MetricTablesTest, SampleFontsAgreeWithFontToolsAndRoundTrip) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    std::vector<std::string> files = Testing::SampleFontFiles();
    Testing::ScratchFolder folder;
    std::string out = folder.File("tables.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
for path in sys.argv[1:]:
    f = TTFont(path, lazy=True)
    h, hh, m, o, p = f['head'], f['hhea'], f['maxp'], f['OS/2'], f['post']
    print(h.unitsPerEm, h.xMin, h.yMin, h.xMax, h.yMax, h.macStyle, h.indexToLocFormat,
          hh.ascent, hh.descent, hh.lineGap, hh.numberOfHMetrics, m.numGlyphs,
          o.version, o.usWinAscent, o.usWinDescent, o.fsType, o.fsSelection, o.ulUnicodeRange1,
          getattr(o, 'ulCodePageRange1', 0), o.sTypoAscender,
          int(p.formatType * 65536), p.underlinePosition, p.underlineThickness, len(getattr(p, 'extraNames', [])),
          f['hmtx'][f.getGlyphOrder()[-1]][0])
)",
                                            files, out));
    std::istringstream expected(Testing::ReadText(out));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ByteArray bytes = Testing::ReadFile(file);
        Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
        SfntReader sfnt(stream.Get());
        sfnt.ReadHeader();
        auto& r = sfnt.BinaryReader();
        auto length = [&](std::u16string_view tag) {
            return static_cast<int32_t>(sfnt.FindEntry(String(tag))->Length);
        };
        sfnt.SeekToTable(u"head");
        Ref<FontHeader> head = FontHeader::Read(r);
        sfnt.SeekToTable(u"hhea");
        auto hhea = MakeRef<HorizontalHeader>(r);
        sfnt.SeekToTable(u"maxp");
        auto maxp = MakeRef<MaximumProfile>(r);
        sfnt.SeekToTable(u"OS/2");
        auto os2 = MakeRef<FontMetrics>(r);
        sfnt.SeekToTable(u"post");
        auto post = MakeRef<PostScript>(r, length(u"post"));
        sfnt.SeekToTable(u"hmtx");
        Ref<HorizontalMetrics> hmtx = HorizontalMetrics::Read(r, hhea->NumberOfMetrics, maxp->NumGlyphs);

        std::ostringstream ours;
        ours << head->UnitsPerEm << ' ' << head->XMin << ' ' << head->YMin << ' ' << head->XMax << ' '
             << head->YMax << ' ' << head->MacStyle << ' ' << head->IndexToLocFormat << ' ' << hhea->Ascender
             << ' ' << hhea->Descender << ' ' << hhea->LineGap << ' ' << hhea->NumberOfMetrics << ' '
             << maxp->NumGlyphs << ' ' << os2->Version << ' ' << os2->WinAscent << ' ' << os2->WinDescent
             << ' ' << os2->FsType->Value() << ' ' << os2->FsSelection << ' ' << os2->UnicodeRanges->Range1()
             << ' ' << os2->CodepageRanges->Range1() << ' ' << os2->TypoAscender << ' ' << post->Version
             << ' ' << post->UnderlinePosition << ' ' << post->UnderlineThickness << ' ' << post->Names.size()
             << ' ' << hmtx->GetHMetric(maxp->NumGlyphs - 1).AdvanceWidth;
        std::string line;
        std::getline(expected, line);
        EXPECT_EQ(ours.str(), line);

        std::vector<std::pair<String, ByteArray>> written = {
            {String(u"head"), head->ToByteArray()}, {String(u"hhea"), hhea->ToByteArray()},
            {String(u"maxp"), maxp->ToByteArray()}, {String(u"OS/2"), os2->ToByteArray()},
            {String(u"post"), post->ToByteArray()}, {String(u"hmtx"), hmtx->ToByteArray()}};
        if (sfnt.HasTable(u"cvt ")) {
            sfnt.SeekToTable(u"cvt ");
            written.emplace_back(String(u"cvt "), CvtTable::Read(r, length(u"cvt "))->ToByteArray());
        }
        for (const auto& [tag, ourBytes] : written) {
            ByteArray source = sfnt.ReadTable(tag);
            EXPECT_TRUE(ourBytes.Span().size() == source.Span().size() &&
                        std::equal(ourBytes.begin(), ourBytes.end(), source.begin()))
                << tag.ToUtf8();
        }
    }
}

}  // namespace
}  // namespace Quiren::Fonts
