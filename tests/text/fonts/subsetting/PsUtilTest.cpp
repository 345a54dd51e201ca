#include "text/fonts/subsetting/PsUtil.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/core/MemoryStream.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Fonts {
namespace {

struct Type42 {
    std::vector<std::string> lines;
    std::vector<std::vector<uint8_t>> strings;  // the sfnts strings, decoded
};

Type42 WriteType42(const std::string& path, const String& text) {
    Ref<TTFont> font =
        TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(path))));
    Ref<FontSubsetBase> subset = FontSubsetBase::Create(font, false);
    subset->AddText(text);
    Ref<MemoryStream> out = MemoryStream::Create();
    subset->WriteToStreamAsPostScript(out.Get());
    ByteArray bytes = out->ToArray();
    std::string all(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    Type42 result;
    std::istringstream in(all);
    bool inString = false;
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r');
        line.pop_back();
        result.lines.push_back(line);
        if (line == "<") {
            inString = true;
            result.strings.emplace_back();
            continue;
        }
        if (!inString)
            continue;
        bool last = !line.empty() && line.back() == '>';
        if (last)
            line.pop_back();
        for (size_t i = 0; i + 1 < line.size(); i += 2)
            result.strings.back().push_back(static_cast<uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
        inString = !last;
    }
    return result;
}

bool Has(const Type42& t, const std::string& line) {
    return std::find(t.lines.begin(), t.lines.end(), line) != t.lines.end();
}

TEST(PsUtilTest, GlyphNames) {
    EXPECT_EQ(PsUtil::GetGlyphName(0x41), u"A");
    EXPECT_EQ(PsUtil::GetGlyphName(0xA0), u"space");
    EXPECT_EQ(PsUtil::GetGlyphName(0x27), u"quoteright");
    EXPECT_EQ(PsUtil::GetGlyphName(0xAD), u"hyphen");
    EXPECT_EQ(PsUtil::GetGlyphName(0xFF), u"ydieresis");
    EXPECT_EQ(PsUtil::GetGlyphName(0x99), u".notdef");
    EXPECT_EQ(PsUtil::GetGlyphName(0x7F), u".notdef");
    EXPECT_EQ(PsUtil::GetGlyphName(0xFFFF), u".notdef");
    EXPECT_EQ(PsUtil::GetGlyphName(0x20AC), u"uni20AC");
    EXPECT_EQ(PsUtil::GetGlyphName(0x1F600), u"uni1F600");
}

TEST(PsUtilTest, HelloAsType42) {
    Type42 t = WriteType42(Testing::kLiberationSans, u"Hello");
    EXPECT_EQ(t.lines[0], "%!PS-TrueType font");
    EXPECT_TRUE(Has(t, "/FontName /LiberationSans"));
    EXPECT_TRUE(Has(t, "/FontBBox [-0.54394531 -0.30322266 1.30175781 0.97998047]"));
    EXPECT_TRUE(Has(t, "/FamilyName (Liberation Sans)"));
    EXPECT_TRUE(Has(t, "/ItalicAngle 0"));
    auto start = std::find(t.lines.begin(), t.lines.end(), "/CharStrings <<") - t.lines.begin();
    std::vector<std::string> names(t.lines.begin() + start + 1, t.lines.begin() + start + 6);
    EXPECT_EQ(names, (std::vector<std::string>{"/.notdef 0", "/H 1", "/e 2", "/l 3", "/o 4"}));
    EXPECT_EQ(t.lines.back(), "begin FontName currentdict end definefont pop");

    // The strings join into an sfnt file; the font tools read it.
    std::vector<uint8_t> joined;
    for (const auto& s : t.strings)
        joined.insert(joined.end(), s.begin(), s.end());
    ByteArray file(std::span<const uint8_t>(joined.data(), joined.size()));
    Ref<TTFont> back = TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(file)));
    EXPECT_EQ(back->Glyphs->Glyphs().size(), 5u);
    EXPECT_EQ(back->GetCharAdvanceWidthDesignUnits(u'H'), 1479);
    if (Testing::HasFontTools()) {
        Testing::ScratchFolder folder;
        std::string path = folder.File("joined.ttf"), out = folder.File("out.txt");
        Testing::WriteFile(path, file);
        ASSERT_TRUE(Testing::RunFontToolsScript(
            folder,
            "from fontTools.ttLib import TTFont\nprint(' '.join(TTFont(sys.argv[1]).getGlyphOrder()))\n",
            {path}, out));
        EXPECT_EQ(Testing::ReadText(out), ".notdef H e l o\n");
    }
}

// A glyf table past the string limit is cut at glyph boundaries; the pieces still join.
TEST(PsUtilTest, LargeGlyfIsCutIntoStrings) {
    std::u16string text;
    for (char16_t c = 0x21; c < 0x700; ++c)
        text.push_back(c);
    Type42 t = WriteType42(Testing::kDejaVuSans, String(text));
    std::vector<uint8_t> joined;
    for (const auto& s : t.strings) {
        EXPECT_LE(s.size(), static_cast<size_t>(Type42Builder::kMaxStringLength));
        joined.insert(joined.end(), s.begin(), s.end());
    }
    EXPECT_GT(t.strings.size(), 14u);  // the header, 13 tables, and more than one glyf piece
    ByteArray file(std::span<const uint8_t>(joined.data(), joined.size()));
    Ref<TTFont> back = TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(file)));
    Ref<MemoryStream> stream = MemoryStream::Create(file, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    EXPECT_GT(reader.FindEntry(u"glyf")->Length, static_cast<uint32_t>(Type42Builder::kMaxStringLength));
    EXPECT_GT(back->Glyphs->Glyphs().size(), 500u);
}

}  // namespace
}  // namespace Quiren::Fonts
