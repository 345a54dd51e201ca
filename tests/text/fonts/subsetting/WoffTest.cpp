#include "text/fonts/subsetting/Woff.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/packaging/ZipUtilPal.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/subsetting/FontSubset.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Fonts {
namespace {

ByteArray Bytes(std::initializer_list<uint8_t> values) {
    return ByteArray(std::span<const uint8_t>(values.begin(), values.size()));
}

uint32_t U32(const ByteArray& b, int32_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}

TEST(WoffTest, LayoutPaddingAndOrder) {
    WoffBuilder builder;
    builder.AddTable(u"cmap", Bytes({1, 2, 3}));
    builder.AddTable(u"OS/2", ByteArray(400));  // zeros compress
    builder.AddTable(u"CFF ", Bytes({9}));
    ByteArray woff = builder.WriteFileToByteArray();
    EXPECT_EQ(U32(woff, 0), WoffBuilder::kSignature);
    EXPECT_EQ(U32(woff, 4), 0x00010000u);
    EXPECT_EQ(U32(woff, 8), static_cast<uint32_t>(woff.Length()));
    EXPECT_EQ(woff.Length() % 4, 0);
    EXPECT_EQ(U32(woff, 16), 12u + 16 * 3 + 4 + 400 + 4);
    // Directory in ordinal tag order: "CFF ", "OS/2", "cmap".
    EXPECT_EQ(U32(woff, 44), 0x43464620u);
    EXPECT_EQ(U32(woff, 64), 0x4F532F32u);
    EXPECT_EQ(U32(woff, 84), 0x636D6170u);
    EXPECT_LT(U32(woff, 64 + 8), 400u);  // compressed
    EXPECT_EQ(U32(woff, 84 + 8), 3u);    // stored as it is, not longer compressed
    EXPECT_EQ(U32(woff, 84 + 12), 3u);

    Ref<MemoryStream> input = MemoryStream::Create(woff, false);
    ByteArray sfnt = WoffConverter::Convert(input.Get());
    Ref<MemoryStream> back = MemoryStream::Create(sfnt, false);
    SfntReader reader(back.Get());
    reader.ReadHeader();
    EXPECT_EQ(reader.ReadTable(u"OS/2").Length(), 400);
    EXPECT_EQ(reader.ReadTable(u"cmap")[2], 3);

    Ref<MemoryStream> plain = MemoryStream::Create(Testing::ReadFile(Testing::kLiberationSans), false);
    EXPECT_TRUE(WoffConverter::Convert(plain.Get()).IsNull());
}

// A table that says it is small inflates no further; one that says it is huge is refused first.
TEST(WoffTest, DeclaredLengthsBoundTheOutput) {
    ByteArray big = Common::ZipUtilPal::Deflate(ByteArray(100000), 1);
    auto woffWith = [&big](uint32_t origLength) {
        Ref<MemoryStream> out = MemoryStream::Create();
        IO::BigEndianBinaryWriter w(out.Get());
        w.WriteUInt32(WoffBuilder::kSignature);
        w.WriteUInt32(0x00010000);
        w.WriteUInt32(0);
        w.WriteUInt16(1);
        for (int32_t i = 0; i < 15; ++i)
            w.WriteUInt16(0);
        w.WriteUInt32(0x676C7966);  // glyf
        w.WriteUInt32(64);
        w.WriteUInt32(static_cast<uint32_t>(big.Length()));
        w.WriteUInt32(origLength);
        w.WriteUInt32(0);
        w.WriteBytes(big);
        out->SetPosition(0);
        return out;
    };
    ByteArray sfnt = WoffConverter::Convert(woffWith(1000).Get());
    Ref<MemoryStream> back = MemoryStream::Create(sfnt, false);
    SfntReader reader(back.Get());
    reader.ReadHeader();
    EXPECT_EQ(reader.ReadTable(u"glyf").Length(), 1000);
    try {
        (void)WoffConverter::Convert(woffWith(0xFFFFFFF0u).Get());
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"The WOFF font is too large.");
    }
}

TEST(WoffTest, FontToolsReadsOurHelloAndWeReadTheirs) {
    if (!Testing::HasFontTools())
        GTEST_SKIP();
    Ref<TTFont> font = TTFontBuilder::Read(
        MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(Testing::kLiberationSans))));
    Ref<FontSubsetBase> subset = FontSubsetBase::Create(font, false);
    subset->AddText(u"Hello");
    Ref<MemoryStream> woff = MemoryStream::Create();
    subset->WriteToStreamAsWoff(woff.Get());
    Ref<MemoryStream> sfnt = MemoryStream::Create();
    subset->WriteToStream(sfnt.Get());

    Testing::ScratchFolder folder;
    std::string ours = folder.File("ours.woff"), plain = folder.File("plain.ttf"),
                theirs = folder.File("theirs.woff");
    Testing::WriteFile(ours, woff->ToArray());
    Testing::WriteFile(plain, sfnt->ToArray());
    std::string out = folder.File("out.txt");
    // Their reading of our WOFF: flavour, tables, and head's adjustment against the sfnt checksum;
    // then their own WOFF of the plain subset.
    ASSERT_TRUE(
        Testing::RunFontToolsScript(folder,
                                    "from fontTools.ttLib import TTFont\n"
                                    "import io\n"
                                    "f = TTFont(sys.argv[1])\n"
                                    "print(f.flavor, hex(f.sfntVersion if isinstance(f.sfntVersion, int) "
                                    "else int.from_bytes(f.sfntVersion.encode('latin-1'), 'big')))\n"
                                    "print(' '.join(sorted(f.reader.keys())))\n"
                                    "print(' '.join(f.getGlyphOrder()))\n"
                                    "g = TTFont(sys.argv[2])\n"
                                    "g.flavor = 'woff'\n"
                                    "g.save(sys.argv[3])\n",
                                    {ours, plain, theirs}, out));
    std::string judged = Testing::ReadText(out);
    EXPECT_EQ(judged.substr(0, judged.find('\n')), "woff 0x10000");
    EXPECT_NE(judged.find("\nOS/2 cmap cvt  fpgm glyf head hhea hmtx loca maxp name post prep\n"),
              std::string::npos)
        << judged;
    EXPECT_NE(judged.find(".notdef H e l o"), std::string::npos) << judged;

    // head's adjustment is 0xB1B0AFBA minus the checksum of the sfnt of the same tables with it 0.
    Ref<MemoryStream> converted = MemoryStream::Create(
        WoffConverter::Convert(MemoryStream::Create(woff->ToArray(), false).Get()), false);
    SfntReader tables(converted.Get());
    tables.ReadHeader();
    SfntBuilder zeroed;
    uint32_t adjustment = 0;
    for (const String& tag : tables.TableRecordEntries().Keys()) {
        ByteArray bytes = tables.ReadTable(tag);
        if (tag.View() == u"head") {
            adjustment = U32(bytes, 8);
            for (int32_t k = 8; k < 12; ++k)
                bytes[k] = 0;
        }
        zeroed.AddTable(tag, bytes);
    }
    EXPECT_EQ(adjustment,
              0xB1B0AFBAu - SfntTableRecordEntry::CalculateChecksum(zeroed.WriteFileToByteArray()));

    // Their WOFF converts to the same tables as the subset it was made from.
    Ref<MemoryStream> fromTheirs = MemoryStream::Create(
        WoffConverter::Convert(MemoryStream::Create(Testing::ReadFile(theirs), false).Get()), false);
    Ref<MemoryStream> original = MemoryStream::Create(sfnt->ToArray(), false);
    SfntReader a(fromTheirs.Get()), b(original.Get());
    a.ReadHeader();
    b.ReadHeader();
    ASSERT_EQ(a.TableRecordEntries().Keys(), b.TableRecordEntries().Keys());
    for (const String& tag : b.TableRecordEntries().Keys()) {
        if (tag.View() == u"head")
            continue;  // their writer sets its own adjustment
        ByteArray x = a.ReadTable(tag), y = b.ReadTable(tag);
        ASSERT_EQ(x.Length(), y.Length()) << tag.ToUtf8();
        EXPECT_TRUE(std::equal(x.Data(), x.Data() + x.Length(), y.Data())) << tag.ToUtf8();
    }
}

}  // namespace
}  // namespace Quiren::Fonts
