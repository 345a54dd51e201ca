#include "text/fonts/sfnt/TTFontFiler.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "drawing/paths/DrPath.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fonts/sfnt/FontCollectionFixture.h"
#include "text/fonts/sfnt/GlyphMetrics.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Fonts {
namespace {

// "index|fullname|family,family" per face, as fc-query names them.
std::vector<std::string> FcQuery(const Testing::ScratchFolder& folder, const std::string& file) {
    std::string out = folder.File("fc.txt");
    EXPECT_TRUE(Testing::RunFontToolsScript(
        folder,
        "import subprocess\nprint(subprocess.run(['fc-query', '-f', '%{index}|%{fullname[0]}|%{family}\\n', "
        "sys.argv[1]], capture_output=True, text=True).stdout, end='')\n",
        {file}, out));
    std::vector<std::string> lines;
    std::istringstream text(Testing::ReadText(out));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

void ExpectEntryMatches(const FontSearchInfo& info, const std::string& fcLine) {
    std::string::size_type a = fcLine.find('|'), b = fcLine.find('|', a + 1);
    EXPECT_EQ(info.FontFullName.ToUtf8(), fcLine.substr(a + 1, b - a - 1));
    std::string families = "," + fcLine.substr(b + 1) + ",";
    EXPECT_NE(families.find("," + info.FontFamilyName.ToUtf8() + ","), std::string::npos) << families;
}

TEST(TTFontFilerTest, SearchEntriesAgreeWithFontconfig) {
    if (!Testing::HasProgram("/usr/bin/fc-query") || !Testing::HasFontTools())
        GTEST_SKIP();
    Testing::ScratchFolder folder;
    for (const std::string& file : Testing::SampleFontFiles()) {
        SCOPED_TRACE(file);
        std::vector<Ref<FontSearchInfo>> entries;
        TTFontFiler().ExtractFontSearchInfo(entries, MakeRef<FileFontData>(String::FromUtf8(file)), 3);
        ASSERT_EQ(entries.size(), 1u);
        std::vector<std::string> fc = FcQuery(folder, file);
        ASSERT_EQ(fc.size(), 1u);
        ExpectEntryMatches(*entries[0], fc[0]);
        EXPECT_EQ(entries[0]->FontSourcePriority, 3);
        EXPECT_FALSE(entries[0]->IsTtc());
        EXPECT_EQ(entries[0]->IsCff, file == Testing::kFanwood);
    }

    ByteArray regular = Testing::ReadFile(Testing::kLiberationSans);
    ByteArray bold = Testing::ReadFile(Testing::kLiberationDir + "LiberationSans-Bold.ttf");
    ByteArray ttc = Testing::FontCollection({regular, bold});
    std::string ttcFile = folder.File("pair.ttc");
    Testing::WriteFile(ttcFile, ttc);
    std::vector<Ref<FontSearchInfo>> entries;
    TTFontFiler().ExtractFontSearchInfo(entries, MakeRef<MemoryFontData>(ttc), 0);
    std::vector<std::string> fc = FcQuery(folder, ttcFile);
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_EQ(fc.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ExpectEntryMatches(*entries[i], fc[i]);
        ASSERT_TRUE(entries[i]->IsTtc());
        EXPECT_EQ(static_cast<TtcPhysicalFontData&>(*entries[i]->FontData).TtcIndex(),
                  static_cast<int32_t>(i));
    }
    EXPECT_EQ(entries[1]->Style, 1);
}

TEST(TTFontFilerTest, BrokenFilesKeepWhatWasListed) {
    ByteArray regular = Testing::ReadFile(Testing::kLiberationSans);
    // The second face's directory points past the end of the file.
    ByteArray ttc = Testing::FontCollection({regular, regular});
    Testing::WriteU32(ttc, 16, static_cast<uint32_t>(ttc.Length() - 8));
    std::vector<Ref<FontSearchInfo>> entries;
    TTFontFiler().ExtractFontSearchInfo(entries, MakeRef<MemoryFontData>(ttc), 0);
    EXPECT_EQ(entries.size(), 1u);

    ByteArray junk(64);
    TTFontFiler().ExtractFontSearchInfo(entries, MakeRef<MemoryFontData>(junk), 0);
    EXPECT_EQ(entries.size(), 1u);

    TTFontFiler filer;
    try {
        Ref<MemoryStream> stream = MemoryStream::Create(junk, false);
        filer.ReadFontEntries(stream.Get(), PhysicalFontData(MakeRef<MemoryFontData>(junk)));
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"The file is not recognized as a TTF or TTC font.");
    }
}

TEST(TTFontFilerTest, CollectionFaceByNameAndExtraction) {
    ByteArray regular = Testing::ReadFile(Testing::kLiberationSans);
    ByteArray bold = Testing::ReadFile(Testing::kLiberationDir + "LiberationSans-Bold.ttf");
    Ref<IFontData> data = MakeRef<MemoryFontData>(Testing::FontCollection({regular, bold}));

    TTFontFiler filer;
    Ref<Stream> stream = data->OpenStream();
    filer.ReadFontEntries(stream.Get(), TtcPhysicalFontData(data, -1, String(u"liberation SANS")));
    try {
        filer.ReadFontEntries(stream.Get(), TtcPhysicalFontData(data, -1, String(u"Nope")));
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"The TTC font is invalid.");
    }

    Ref<TTFont> font = TTFontBuilder::Read(MakeRef<TtcPhysicalFontData>(data, 1, String()));
    Ref<MemoryStream> out = MemoryStream::Create();
    TTFontFiler::ExtractFontFromTtc(*font, out.Get());
    Ref<TTFont> alone =
        TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(out->ToArray())));
    EXPECT_EQ(alone->FullFontName, u"Liberation Sans Bold");
    EXPECT_EQ(alone->Glyphs->Glyphs().size(), font->Glyphs->Glyphs().size());
    // Same tables, same bytes (head's checksum adjustment included).
    EXPECT_EQ(out->ToArray().Length(), bold.Length());
}

TEST(TTFontFilerTest, OutlinesAndMetrics) {
    Ref<TTFont> font = TTFontBuilder::Read(
        MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(Testing::kLiberationSans))));
    int32_t h = font->Glyphs->CharCodeToGlyphId(u'H');
    int32_t space = font->Glyphs->CharCodeToGlyphId(u' ');
    std::map<int32_t, Ref<Drawing::DrPath>> outlines =
        TTFontFiler::GetGlyphOutlines(*font, {h, space, 99999});
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[h]->Figures().size(), 1u);
    EXPECT_TRUE(outlines[space]->Figures().empty());

    TTFontFiler filer;
    std::vector<int32_t> ids{h, 99999, h};
    auto metrics = filer.GetGlyphMetrics(font.Get(), &ids);
    ASSERT_TRUE(metrics.has_value());
    ASSERT_EQ(metrics->size(), 1u);
    const GlyphMetrics& m = *metrics->at(h);
    // fontTools: H is 1479 wide, box (168, 0)-(1312, 1409), bearing 168.
    EXPECT_EQ(m.AdvanceWidth(), 1479);
    EXPECT_EQ(m.XMin(), 168);
    EXPECT_EQ(m.LeftSideBearing(), 168);
    EXPECT_EQ(m.XMax(), 1312);
    EXPECT_EQ(m.YMin(), 0);
    EXPECT_EQ(m.YMax(), 1409);
    EXPECT_THROW((void)filer.GetGlyphMetrics(nullptr, &ids), ArgumentNullException);
    EXPECT_THROW((void)filer.GetGlyphMetrics(font.Get(), nullptr), ArgumentNullException);

    Ref<TTFont> fanwood = TTFontBuilder::Read(
        MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(Testing::kFanwood))));
    EXPECT_FALSE(filer.GetGlyphMetrics(fanwood.Get(), &ids).has_value());
    EXPECT_EQ(TTFontFiler::GetGlyphOutlines(*fanwood, {34}).size(), 1u);
}

}  // namespace
}  // namespace Quiren::Fonts
