#include "text/fonts/sfnt/TTFontBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "tests/TestPaths.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fonts/sfnt/FontCollectionFixture.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Fonts {
namespace {

Ref<TTFont> BuildFile(const std::string& path) {
    return TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(path))));
}

Ref<TTFont> BuildBytes(const ByteArray& bytes, bool embedded = false) {
    return TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(bytes, String(), embedded)));
}

void ExpectFailure(const std::function<void()>& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

// The font rebuilt without the listed tables.
ByteArray Without(const ByteArray& font, std::initializer_list<const char16_t*> dropped) {
    Ref<MemoryStream> stream = MemoryStream::Create(font, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    SfntBuilder builder(reader.OffsetTable().Version);
    for (const String& tag : reader.TableRecordEntries().Keys()) {
        bool keep = true;
        for (const char16_t* name : dropped)
            keep = keep && tag.View() != std::u16string_view(name);
        if (keep)
            builder.AddTable(tag, reader.ReadTable(tag));
    }
    return builder.WriteFileToByteArray();
}

TEST(TTFontBuilderTest, LiberationSansProperties) {
    Ref<TTFont> font = BuildFile(Testing::kLiberationSans);
    EXPECT_EQ(font->FamilyName, u"Liberation Sans");
    EXPECT_EQ(font->PostscriptName, u"LiberationSans");
    EXPECT_EQ(font->EmHeight, 2048);
    EXPECT_EQ(font->Style, 0);
    EXPECT_EQ(font->Ascent(), 1854);
    EXPECT_EQ(font->Descent(), 434);
    EXPECT_EQ(font->LineSpacing(), 2355);
    EXPECT_EQ(font->TypoLineMeasurements->Ascent(), 1491);
    EXPECT_EQ(font->TypoLineMeasurements->Descent(), 431);
    EXPECT_EQ(font->TypoLineMeasurements->LineSpacing(), 2229);
    EXPECT_EQ(font->TtFontKey(), u"Liberation Sans-Liberation Sans-0");
    EXPECT_EQ(&font->TtFontKey(), &font->TtFontKey());
    EXPECT_EQ(font->GetCharAdvanceWidthDesignUnits(u'H'), 1479);
    EXPECT_FALSE(font->IsCff);
    EXPECT_EQ(font->WeightClass, 400);
    EXPECT_EQ(font->FileName(), String::FromUtf8(Testing::kLiberationSans));
    EXPECT_EQ(font->DesignUnitsToPoints(1024, 12), 6.0f);
    EXPECT_EQ(font->PointsToDesignUnits(6, 12), 1024);
    EXPECT_EQ(font->EnSpaceWidth(), 1024);
    EXPECT_EQ(font->ItalicAngle, 0.0f);
    EXPECT_EQ(font->FaceIndex(), 0);
}

TEST(TTFontBuilderTest, FanwoodIsCff) {
    Ref<TTFont> font = BuildFile(Testing::kFanwood);
    EXPECT_TRUE(font->IsCff);
    EXPECT_FALSE(font->IsCid);
    EXPECT_EQ(font->Ascent(), 897);
    EXPECT_EQ(font->Descent(), 388);
    EXPECT_EQ(font->LineSpacing(), 1285);
}

TEST(TTFontBuilderTest, RefusedData) {
    ByteArray png = Testing::ReadFile(Testing::SourceRoot() + "/resources/NoImage.png");
    ExpectFailure([&] { (void)BuildBytes(png); }, u"The file is not recognized as a valid font.");
    ByteArray liberation = Testing::ReadFile(Testing::kLiberationSans);
    ExpectFailure([&] { (void)BuildBytes(Without(liberation, {u"OS/2"})); },
                  u"Cannot find table 'OS/2' in the font file.");
    // 'glyf' without 'loca' and no 'CFF ' is no font.
    ExpectFailure([&] { (void)BuildBytes(Without(liberation, {u"loca"})); },
                  u"The file is not recognized as a valid font.");
}

TEST(TTFontBuilderTest, CollectionFaces) {
    ByteArray regular = Testing::ReadFile(Testing::kLiberationSans);
    ByteArray bold = Testing::ReadFile(Testing::kLiberationDir + "LiberationSans-Bold.ttf");
    Ref<IFontData> data = MakeRef<MemoryFontData>(Testing::FontCollection({regular, bold}));

    Ref<TTFont> second = TTFontBuilder::Read(MakeRef<TtcPhysicalFontData>(data, 1, String()));
    EXPECT_EQ(second->FullFontName, u"Liberation Sans Bold");
    EXPECT_TRUE(second->IsBold());
    EXPECT_EQ(second->FaceIndex(), 1);

    // By full name, ignoring case; the face found is kept by index.
    Ref<TTFont> byName =
        TTFontBuilder::Read(MakeRef<TtcPhysicalFontData>(data, -1, String(u"liberation sans bold")));
    EXPECT_EQ(byName->FullFontName, u"Liberation Sans Bold");
    ASSERT_TRUE(byName->IsTtc());
    EXPECT_EQ(byName->FaceIndex(), 1);

    ExpectFailure([&] { (void)TTFontBuilder::Read(MakeRef<TtcPhysicalFontData>(data, -1, String(u"Nope"))); },
                  u"The TTC font is invalid.");
    ExpectFailure([&] { (void)TTFontBuilder::Read(MakeRef<TtcPhysicalFontData>(data, 2, String())); },
                  u"The TTC font is invalid.");

    // A plain file asked for by full name is read as it is.
    Ref<MemoryStream> stream = MemoryStream::Create(regular, false);
    Ref<OpenTypeReader> plain = OpenTypeReader::Create(stream.Get(), data, u"Liberation Sans");
    EXPECT_EQ(dynamic_cast<TtcOpenTypeReader*>(plain.Get()), nullptr);
}

// Liberation's own OS/2, head and hhea with the fields under test changed.
struct Tables {
    Tables() {
        ByteArray bytes = Testing::ReadFile(Testing::kLiberationSans);
        stream = MemoryStream::Create(bytes, false);
        reader = MakeRef<OpenTypeReader>(stream.Get());
        reader->ReadHeader();
    }
    Ref<MemoryStream> stream;
    Ref<OpenTypeReader> reader;
};

TEST(TTFontBuilderTest, LineMeasurementsAndCaret) {
    Tables t;
    HorizontalHeader& hhea = t.reader->Hhea();
    FontMetrics& os2 = t.reader->Os2();
    hhea.Ascender = 1900, hhea.Descender = -500, hhea.LineGap = 0;
    os2.WinAscent = 1800, os2.WinDescent = 500;
    EXPECT_EQ(TTFontBuilder::GetWinLineMeasurements(os2, hhea, false)->LineSpacing(), 2400);
    EXPECT_EQ(TTFontBuilder::GetWinLineMeasurements(os2, hhea, true)->LineSpacing(), 2300);
    os2.TypoAscender = 800, os2.TypoDescender = -200, os2.TypoLineGap = 90;
    Ref<FontLineMeasurements> typo = TTFontBuilder::GetTypoLineMeasurements(os2);
    EXPECT_EQ(typo->Ascent(), 800);
    EXPECT_EQ(typo->Descent(), 200);
    EXPECT_EQ(typo->LineSpacing(), 1090);

    hhea.CaretSlopeRise = 1000, hhea.CaretSlopeRun = 213;
    EXPECT_NEAR(TTFontBuilder::GetItalicAngle(hhea), -12.02, 0.01);
    hhea.CaretSlopeRise = 1, hhea.CaretSlopeRun = 0;
    EXPECT_EQ(TTFontBuilder::GetItalicAngle(hhea), 0.0f);
}

TEST(TTFontBuilderTest, StyleSelection) {
    Tables t;
    FontMetrics& os2 = t.reader->Os2();
    FontHeader& head = t.reader->Head();
    struct Row {
        uint16_t fsSelection, macStyle, weight;
        String family;
        int32_t style;
    } rows[] = {
        {0, 3, 400, u"X", FontStyle::Bold | FontStyle::Italic},
        {0x0021, 0, 400, u"X", FontStyle::Bold | FontStyle::Italic},
        {0x0040, 1, 400, u"X", 0},
        {0x0040, 0, 601, u"X", FontStyle::Bold},
        {0x0040, 0, 600, u"X", FontStyle::Bold},
        {0x0040, 0, 600, u"Segoe UI Semibold", 0},
        {0x0040, 0, 599, u"X", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weight);
        os2.FsSelection = row.fsSelection;
        head.MacStyle = row.macStyle;
        os2.WeightClass = row.weight;
        EXPECT_EQ(TTFontBuilder::SelectFontStyle(os2, head, row.family), row.style);
    }
}

TEST(TTFontBuilderTest, FamilyFindsNearestStyle) {
    auto face = [](int32_t style) {
        auto font = MakeRef<TTFont>();
        font->Style = style;
        return font;
    };
    Ref<TTFont> regular = face(FontStyle::Regular);
    Ref<TTFont> bold = face(FontStyle::Bold);
    TTFontFamily family(u"F", {regular, bold});
    EXPECT_EQ(family.GetFont(FontStyle::Bold | FontStyle::Italic, false), bold.Get());
    EXPECT_EQ(family.GetFont(FontStyle::Italic, false), regular.Get());
    EXPECT_EQ(family.GetFont(FontStyle::Bold | FontStyle::Italic, true), nullptr);
    EXPECT_EQ(family.GetFont(FontStyle::Italic, true), nullptr);
    TTFontFamily boldOnly(u"F", {bold});
    EXPECT_EQ(boldOnly.GetFont(FontStyle::Regular, false), bold.Get());
    EXPECT_EQ(TTFontFamily(u"F", {}).GetFont(0, false), nullptr);
}

TEST(TTFontBuilderTest, KeysAndEmbeddedFileNames) {
    EXPECT_EQ(TTFont::BuildFontKey({}), u"");
    EXPECT_EQ(TTFont::BuildFontKey({u"a", u"b", u"3"}), u"a-b-3");

    Ref<TTFont> font = BuildBytes(Testing::ReadFile(Testing::kLiberationSans), true);
    EXPECT_TRUE(font->IsEmbedded());
    // U+200B's glyph is empty and zero-width: embedded, the character counts as missing.
    EXPECT_FALSE(font->Glyphs->ContainsCharCode(0x200B, false));
    EXPECT_TRUE(BuildFile(Testing::kLiberationSans)->Glyphs->ContainsCharCode(0x200B, false));
    EXPECT_TRUE(font->Glyphs->ContainsCharCode(u'A', false));
    font->Style = 0x00030001;
    std::string name = font->FileName().ToUtf8();
    ASSERT_EQ(name.size(), 36u + 4u);
    EXPECT_EQ(name.substr(8, 11), "-0001-0003-");
    EXPECT_EQ(name.substr(28), "00000000.ttf");
    font->IsCff = true;
    EXPECT_TRUE(font->CreateFileNameForEmbeddedFont().ToUtf8().ends_with(".otf"));

    Ref<TTFont> odd = MakeRef<TTFont>();
    odd->EmHeight = 1001;
    EXPECT_EQ(odd->EnSpaceWidth(), 500);
    EXPECT_EQ(odd->FileName(), String());
}

TEST(TTFontBuilderTest, GlyphCharCodesKeepWhatTheFontDraws) {
    Ref<TTFont> font = BuildFile(Testing::kLiberationSans);
    // Mapped characters, a supplementary one the font lacks (no replacer offers one) kept as is.
    EXPECT_EQ(font->GetGlyphCharCodes(u"Ab\U0001F600"), u"Ab\U0001F600");
}

// An old Hebrew font (OS/2 version 0, code page byte 177) draws its letters under U+F000 + byte;
// the built font answers the Unicode letter with the legacy glyph.
TEST(TTFontBuilderTest, LegacyHebrewLettersReachTheirGlyphs) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    std::string path = folder.File("legacy.ttf");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
fb = FontBuilder(1000, isTTF=True)
names = ['.notdef', 'alef', 'A']
fb.setupGlyphOrder(names)
fb.setupCharacterMap({0xF0E0: 'alef', 0x41: 'A'})
pen = TTGlyphPen(None)
pen.moveTo((0, 0)); pen.lineTo((0, 500)); pen.lineTo((500, 500)); pen.closePath()
fb.setupGlyf({n: pen.glyph() for n in names})
fb.setupHorizontalMetrics({'.notdef': (500, 0), 'alef': (610, 0), 'A': (620, 0)})
fb.setupHorizontalHeader(ascent=800, descent=-200)
fb.setupNameTable({'familyName': 'Legacy', 'styleName': 'Regular', 'fullName': 'Legacy Regular', 'psName': 'Legacy-Regular'})
fb.setupOS2(version=0, fsSelection=(177 << 8) | 0x40, usWinAscent=800, usWinDescent=200)
fb.setupPost()
fb.save(sys.argv[1])
)",
                                            {path}, folder.File("unused.txt")));
    Ref<TTFont> font = BuildFile(path);
    EXPECT_TRUE(font->IsLegacyEncoding);
    EXPECT_FALSE(font->IsLegacyArabicSimplified);
    EXPECT_EQ(font->GetCharAdvanceWidthDesignUnits(0x05D0), 610);
    EXPECT_EQ(font->GetCharAdvanceWidthDesignUnits(u'A'), 620);
}

}  // namespace
}  // namespace Quiren::Fonts
