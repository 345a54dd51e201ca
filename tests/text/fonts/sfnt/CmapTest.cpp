#include "text/fonts/sfnt/Cmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTEncoding.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"

namespace Quiren::Fonts {
namespace {

Ref<Cmap> ReadCmapOf(const std::string& file, ByteArray* tableBytes = nullptr) {
    ByteArray bytes = Testing::ReadFile(file);
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    if (tableBytes)
        *tableBytes = reader.ReadTable(u"cmap");
    reader.SeekToTable(u"cmap");
    return Cmap::Read(reader.BinaryReader());
}

Ref<Cmap> ReadCmap(const ByteArray& table) {
    Ref<MemoryStream> stream = MemoryStream::Create(table, false);
    IO::BigEndianBinaryReader reader(stream.Get());
    return Cmap::Read(reader);
}

// A cmap table of one subtable record whose body `subtable` writes.
ByteArray CmapTable(int32_t platform, int32_t encoding,
                    const std::function<void(IO::BigEndianBinaryWriter&)>& subtable) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter w(stream.Get());
    w.WriteUInt16(0);
    w.WriteUInt16(1);
    w.WriteUInt16(static_cast<uint16_t>(platform));
    w.WriteUInt16(static_cast<uint16_t>(encoding));
    w.WriteUInt32(12);
    subtable(w);
    return stream->ToArray();
}

ByteArray Format12(std::initializer_list<std::array<int32_t, 3>> groups) {
    return CmapTable(3, 10, [&](auto& w) {
        w.WriteUInt16(12);
        w.WriteUInt16(0);
        w.WriteUInt32(static_cast<uint32_t>(16 + 12 * groups.size()));
        w.WriteUInt32(0);
        w.WriteUInt32(static_cast<uint32_t>(groups.size()));
        for (const auto& g : groups)
            for (int32_t v : g)
                w.WriteInt32(v);
    });
}

TEST(CmapTest, LiberationPicksWindowsUnicodeFormat4) {
    Ref<Cmap> cmap = ReadCmapOf(Testing::kLiberationSans);
    auto* ucs2 = dynamic_cast<CmapUcs2*>(cmap.Get());
    ASSERT_NE(ucs2, nullptr);
    EXPECT_EQ(ucs2->PlatformId(), 3);
    EXPECT_EQ(ucs2->EncodingId(), 1);
    EXPECT_FALSE(cmap->IsSymbolEncoding());
    EXPECT_EQ(cmap->GetCharMap()->GetSafe(0x41, -1), 36);
}

// DejaVu Sans maps supplementary codes through its (3, 10) format-12 subtable.
TEST(CmapTest, DejaVuFormat12AgreesWithFontTools) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    std::string out = folder.File("cmap.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
f = TTFont(sys.argv[1])
for code, name in sorted(f['cmap'].getcmap(3, 10).cmap.items()):
    print(code, f.getGlyphID(name))
)",
                                            {Testing::kDejaVuSans}, out));
    Ref<Cmap> cmap = ReadCmapOf(Testing::kDejaVuSans);
    ASSERT_NE(dynamic_cast<CmapWinUcs4*>(cmap.Get()), nullptr);
    const CharMap& map = *cmap->GetCharMap();
    std::istringstream expected(Testing::ReadText(out));
    int32_t code = 0, glyph = 0, count = 0;
    while (expected >> code >> glyph) {
        ++count;
        ASSERT_EQ(map.GetSafe(code, -1), glyph) << code;
    }
    EXPECT_EQ(count, 5918);
    EXPECT_EQ(map.Count(), count + 1);
    EXPECT_EQ(map.GetSafe(0xFFFF, -1), 0);
}

TEST(CmapTest, WritesFormat4OneSegmentPerCode) {
    Ref<CharMap> map = MakeRef<CharMap>();
    map->Add(0x41, 36);
    map->Add(0x42, 37);
    ByteArray bytes = CmapSubtableFormat4(map, 3, 1, 0).WriteToBytes();
    auto u16 = [&](int32_t at) { return bytes[at] << 8 | bytes[at + 1]; };
    EXPECT_EQ(bytes.Length(), 40);
    EXPECT_EQ(u16(2), 40);
    EXPECT_EQ(u16(6), 6);  // segCountX2
    EXPECT_EQ(u16(8), 4);  // searchRange
    EXPECT_EQ(u16(10), 1);
    EXPECT_EQ(u16(12), 2);
    EXPECT_EQ(u16(14 + 4), 0xFFFF);          // last end code
    EXPECT_EQ(u16(14 + 6 + 2 + 4), 0xFFFF);  // last start code
    EXPECT_EQ(u16(14 + 12 + 2 + 4), 1);      // its delta

    map->Add(0xFFFF, 0);
    EXPECT_EQ(CmapSubtableFormat4(map, 3, 1, 0).WriteToBytes().Length(), 40);
}

TEST(CmapTest, WinUcs4WritesBmpAndFullSubtablesThatReadBack) {
    ByteArray source;
    Ref<Cmap> cmap = ReadCmapOf(Testing::kDejaVuSans, &source);
    ByteArray written = cmap->ToByteArray();
    auto u32 = [&](int32_t at) {
        return written[at] << 24 | written[at + 1] << 16 | written[at + 2] << 8 | written[at + 3];
    };
    int32_t format4Length = written[20 + 2] << 8 | written[20 + 3];
    EXPECT_EQ(u32(8), 20);
    EXPECT_EQ(u32(16), 20 + format4Length);
    Ref<Cmap> again = ReadCmap(written);
    ASSERT_EQ(again->GetCharMap()->Count(), cmap->GetCharMap()->Count());
    for (int32_t i = 0; i < cmap->GetCharMap()->Count(); ++i)
        ASSERT_EQ(again->GetCharMap()->GetKey(i), cmap->GetCharMap()->GetKey(i));
}

TEST(CmapTest, UnicodePlatformAndSymbolSubtables) {
    auto format4 = [](int32_t code, int32_t glyph) {
        return [=](IO::BigEndianBinaryWriter& w) {
            Ref<CharMap> map = MakeRef<CharMap>();
            map->Add(code, glyph);
            w.WriteBytes(CmapSubtableFormat4(map, 0, 3, 0).WriteToBytes());
        };
    };
    Ref<Cmap> unicode = ReadCmap(CmapTable(0, 3, format4(0x41, 5)));
    auto* ucs2 = dynamic_cast<CmapUcs2*>(unicode.Get());
    ASSERT_NE(ucs2, nullptr);
    EXPECT_EQ(ucs2->PlatformId(), 3);
    EXPECT_EQ(ucs2->EncodingId(), 1);
    Ref<Cmap> symbol = ReadCmap(CmapTable(3, 0, format4(0xF041, 5)));
    EXPECT_TRUE(symbol->IsSymbolEncoding());
    EXPECT_EQ(symbol->GetCharMap()->GetSafe(0xF041, -1), 5);
    ByteArray written = symbol->ToByteArray();
    EXPECT_EQ(written[7], 0);  // written back as (3, 0)

    try {
        (void)ReadCmap(CmapTable(3, 5, format4(0x41, 5)));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find a required cmap encoding record.");
    }
}

TEST(CmapTest, Format12GroupsAreCheckedAndBounded) {
    Ref<Cmap> cmap = ReadCmap(Format12({{0x10000, 0x10002, 7}, {0xFFF0, 0xFFFF, 1}}));
    EXPECT_EQ(cmap->GetCharMap()->GetSafe(0x10002, -1), 9);
    EXPECT_EQ(cmap->GetCharMap()->GetSafe(0xFFFF, -1), 0);
    EXPECT_EQ(cmap->GetCharMap()->GetSafe(0xFFFE, -1), 15);
    ByteArray bad[] = {Format12({{5, 4, 1}}), Format12({{-1, 4, 1}}), Format12({{0x10FFFF, 0x110000, 1}}),
                       // Overlapping groups that would expand past Unicode's size.
                       Format12({{0, 0x10FFFF, 1}, {0, 0x10FFFF, 1}})};
    for (const ByteArray& table : bad) {
        try {
            (void)ReadCmap(table);
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Invalid Format12 'cmap' table entry.");
        }
    }
}

TEST(CmapTest, Format4SegmentsMapEveryCode) {
    // Segment 0xFFFE..0xFFFE with delta 1 maps to 0xFFFF, stored as 0; overlapping segments that
    // cover more than the plane are refused.
    auto segments = [](std::vector<std::array<int32_t, 3>> segs) {
        return CmapTable(3, 1, [=](auto& w) {
            int32_t n = static_cast<int32_t>(segs.size());
            for (int32_t v : {4, 16 + 8 * n, 0, 2 * n, 0, 0, 0})
                w.WriteUInt16(static_cast<uint16_t>(v));
            for (const auto& s : segs)
                w.WriteUInt16(static_cast<uint16_t>(s[1]));
            w.WriteUInt16(0);
            for (const auto& s : segs)
                w.WriteUInt16(static_cast<uint16_t>(s[0]));
            for (const auto& s : segs)
                w.WriteInt16(static_cast<int16_t>(s[2]));
            for (size_t i = 0; i < segs.size(); ++i)
                w.WriteUInt16(0);
        });
    };
    Ref<Cmap> cmap = ReadCmap(segments({{0x20, 0x21, 3}, {0xFFFE, 0xFFFE, 1}, {0xFFFF, 0xFFFF, 1}}));
    EXPECT_EQ(cmap->GetCharMap()->GetSafe(0x21, -1), 0x24);
    EXPECT_EQ(cmap->GetCharMap()->GetSafe(0xFFFE, -1), 0);
    EXPECT_THROW((void)ReadCmap(segments({{0, 0xFFFF, 0}, {0, 0xFFFF, 0}})), InvalidOperationException);
}

// A (3, 3) format-2 subtable: one-byte codes through subheader 0, and 0xB0 0xA1 (GB 2312 for
// U+554A) through subheader 1.
TEST(CmapTest, Format2DecodesLegacyCodesToUnicode) {
    ByteArray table = CmapTable(3, 3, [](auto& w) {
        w.WriteUInt16(2);
        w.WriteUInt16(0);
        w.WriteUInt16(0);
        for (int32_t b = 0; b < 256; ++b)
            w.WriteUInt16(b == 0xB0 ? 8 : 0);
        for (int32_t v : {0, 256, 0, 10, 0xA1, 1, 0, 514})
            w.WriteUInt16(static_cast<uint16_t>(v));
        for (int32_t b = 0; b < 256; ++b)
            w.WriteUInt16(static_cast<uint16_t>(b));
        w.WriteUInt16(500);
    });
    Ref<Cmap> cmap = ReadCmap(table);
    const CharMap& map = *cmap->GetCharMap();
    EXPECT_EQ(map.GetSafe(0x41, -1), 0x41);
    EXPECT_EQ(map.GetSafe(0x554A, -1), 500);
    // Bytes that decode to the same replacement character keep the first glyph.
    int32_t firstUnmapped = 0x80;
    while (TTEncoding::GetEncoding(3, 3)->GetString(ByteArray{static_cast<uint8_t>(firstUnmapped)}) !=
           u"\uFFFD")
        ++firstUnmapped;
    EXPECT_EQ(map.GetSafe(0xFFFD, -1), firstUnmapped);
    EXPECT_EQ(map.GetSafe(0xB0, -1), -1);
}

TEST(CmapTest, BuildsTheGlyphStore) {
    ByteArray bytes = Testing::ReadFile(Testing::kLiberationSans);
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    auto& r = reader.BinaryReader();
    reader.SeekToTable(u"hhea");
    HorizontalHeader hhea(r);
    reader.SeekToTable(u"maxp");
    MaximumProfile maxp(r);
    reader.SeekToTable(u"hmtx");
    Ref<HorizontalMetrics> hmtx = HorizontalMetrics::Read(r, hhea.NumberOfMetrics, maxp.NumGlyphs);
    reader.SeekToTable(u"cmap");
    Ref<TTGlyphHashtable> glyphs = Cmap::Read(r)->BuildGlyphs(*hmtx, nullptr, maxp.NumGlyphs);
    EXPECT_EQ(static_cast<int32_t>(glyphs->Glyphs().size()), maxp.NumGlyphs);
    EXPECT_EQ(glyphs->MissingGlyph()->CharCode(), 0xFFFF);
    TTGlyph* a = glyphs->FetchGlyphByCharCode(0x41);
    EXPECT_EQ(a->GlyphIndex(), 36);
    EXPECT_EQ(a->CharCode(), 0x41);
    EXPECT_EQ(a->AdvanceWidth(), 1366);
    EXPECT_EQ(a->AdvanceHeight(), 1366);
    EXPECT_EQ(glyphs->CharCodeToGlyphId(0x10FFFF), 0);
}

}  // namespace
}  // namespace Quiren::Fonts
