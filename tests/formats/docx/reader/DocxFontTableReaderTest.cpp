#include "formats/docx/reader/DocxFontTableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Guid.h"
#include "formats/docx/DocxFontObfuscator.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Fonts::EmbeddedFontFormat;
using Fonts::EmbeddedFontStyle;
using Fonts::FontInfo;
using Testing::DocxTestPackage;

constexpr char kFontTableType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml";
constexpr char kFontType[] = "application/vnd.openxmlformats-officedocument.obfuscatedFont";
constexpr char kEmptyBody[] =
    "<w:document "
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p/></w:body>"
    "</w:document>";
const Guid kFontKey(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF);

// A font file of `length` bytes counting up from `first`.
Array<uint8_t> FontBytes(int32_t length, uint8_t first = 0) {
    Array<uint8_t> bytes(length);
    for (int32_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

Array<uint8_t> Obfuscated(Array<uint8_t> bytes) {
    Array<uint8_t> copy = bytes.Clone();
    DocxFontObfuscator::ObfuscateOrDeobfuscateFontData(copy.Span(), kFontKey);
    return copy;
}

struct FontTableLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Fonts::FontInfoCollection& Fonts() const { return *document->FontInfos(); }
};

// Loads a package whose font table is `fontsXml` (inside "w:fonts"), with the font files `files`
// reached from it as rId1, rId2, ...
FontTableLoad LoadFontTable(const std::string& fontsXml, const std::vector<Array<uint8_t>>& files = {},
                            bool skipFormatting = false) {
    DocxTestPackage package(kEmptyBody);
    package.AddPart("word/fontTable.xml", kFontTableType, DocxTestPackage::RelTypes().FontTable().ToUtf8(),
                    "<?xml version=\"1.0\"?><w:fonts "
                    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                        fontsXml + "</w:fonts>");
    for (size_t i = 0; i < files.size(); ++i)
        package.AddPart("word/fonts/font" + std::to_string(i + 1) + ".odttf", kFontType,
                        DocxTestPackage::RelTypes().Font().ToUtf8(), files[i].Span(), "word/fontTable.xml");
    FontTableLoad load;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(load.warnings);
    options->SetLoadMode(skipFormatting ? 1 : 0);
    load.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return load;
}

std::vector<uint8_t> BytesOf(const Array<uint8_t>& bytes) {
    return std::vector<uint8_t>(bytes.Span().begin(), bytes.Span().end());
}

TEST(DocxFontTableReaderTest, ReadsEachFontsDescription) {
    FontTableLoad load = LoadFontTable(
        "<w:font w:name=\"Cyrillic\"><w:altName w:val=\"Alt One, Alt Two\"/><w:charset w:val=\"0xCC\"/>"
        "<w:family w:val=\"swiss\"/><w:pitch w:val=\"variable\"/><w:panose1 w:val=\"020B06040202\"/>"
        "<w:sig w:usb0=\"00000001\" w:usb1=\"FFFFFFFF\" w:csb1=\"80000000\"/><w:unknown/></w:font>"
        "<w:font w:name=\"Plain\"><w:charset w:val=\"CC\"/><w:notTrueType/><w:family "
        "w:val=\"nonsense\"/></w:font>"
        "<w:font><w:charset w:val=\"00\"/></w:font>"
        "<w:font w:name=\"Bare\"/>");
    Fonts::FontInfoCollection& fonts = load.Fonts();
    ASSERT_EQ(fonts.Count(), 3);  // the font without a name is read but not kept
    const FontInfo& cyrillic = *fonts.Item(0);
    EXPECT_EQ(cyrillic.Name(), u"Cyrillic");
    EXPECT_EQ(cyrillic.AltName(), u"Alt One, Alt Two");
    EXPECT_EQ(fonts.IndexOfAltName(u"alt two"), 0);
    EXPECT_EQ(cyrillic.Charset(), 204);
    EXPECT_EQ(cyrillic.Family(), Fonts::FontFamily::Swiss);
    EXPECT_EQ(cyrillic.Pitch(), Fonts::FontPitch::Variable);
    EXPECT_TRUE(cyrillic.IsTrueType());
    EXPECT_EQ(BytesOf(cyrillic.Panose()), (std::vector<uint8_t>{2, 0x0B, 6, 4, 2, 2, 0, 0, 0, 0}));
    std::vector<uint8_t> sig(24, 0);
    sig[0] = 1;
    for (int i = 4; i < 8; ++i)
        sig[i] = 0xFF;
    sig[23] = 0x80;
    EXPECT_EQ(BytesOf(cyrillic.Sig()), sig);

    const FontInfo& plain = *fonts.Item(1);
    EXPECT_EQ(plain.Charset(), 204);
    EXPECT_FALSE(plain.IsTrueType());
    EXPECT_EQ(plain.Family(), Fonts::FontFamily::Auto);
    EXPECT_EQ(plain.Pitch(), Fonts::FontPitch::Default);
    EXPECT_TRUE(plain.Panose().IsNull());
    EXPECT_TRUE(plain.Sig().IsNull());
    EXPECT_FALSE(fonts.Item(2)->IsCharsetDefined());
}

TEST(DocxFontTableReaderTest, SecondFontOfTheSameNameOnlyFillsWhatTheFirstLacks) {
    FontTableLoad load = LoadFontTable(
        "<w:font w:name=\"Twice\"><w:family w:val=\"roman\"/></w:font>"
        "<w:font w:name=\"TWICE\"><w:altName w:val=\"Second\"/><w:family w:val=\"script\"/>"
        "<w:pitch w:val=\"fixed\"/></w:font>");
    ASSERT_EQ(load.Fonts().Count(), 1);
    const FontInfo& font = *load.Fonts().Item(u"twice");
    EXPECT_EQ(font.Name(), u"Twice");
    EXPECT_EQ(font.Family(), Fonts::FontFamily::Roman);
    EXPECT_EQ(font.Pitch(), Fonts::FontPitch::Fixed);
    EXPECT_EQ(font.AltName(), u"Second");
}

TEST(DocxFontTableReaderTest, CharacterSetNameMarksTheDocumentTransitional) {
    FontTableLoad load =
        LoadFontTable("<w:font w:name=\"Latin\"><w:charset w:characterSet=\"iso-8859-9\"/></w:font>");
    const FontInfo& font = *load.Fonts().Item(0);
    EXPECT_FALSE(font.IsCharsetDefined());
    EXPECT_EQ(font.IanaCharset(), u"iso-8859-9");
    EXPECT_EQ(font.Charset(), 162);
    EXPECT_EQ(load.document->ComplianceInfo()->Compliance(),
              Saving::OoxmlCompliance::Iso29500_2008_Transitional);
}

TEST(DocxFontTableReaderTest, SignatureValueOfAnotherLengthWritesOnlyItsOwnBytes) {
    FontTableLoad load = LoadFontTable(
        "<w:font w:name=\"S\"><w:sig w:usb0=\"1\" w:usb1=\"AABBCCDD11\" w:usb2=\"zz\" "
        "w:csb0=\"123456789ABCDEF0\"/>"
        "</w:font>");
    std::vector<uint8_t> sig(24, 0);
    sig[0] = 1;
    sig[4] = 0x11, sig[5] = 0xDD, sig[6] = 0xCC, sig[7] = 0xBB;
    sig[16] = 0xF0, sig[17] = 0xDE, sig[18] = 0xBC, sig[19] = 0x9A;
    EXPECT_EQ(BytesOf(load.Fonts().Item(0)->Sig()), sig);
}

TEST(DocxFontTableReaderTest, EmbeddedFontsLoseTheirObfuscationAndShareEqualBytes) {
    const Array<uint8_t> small = FontBytes(20, 0x40);
    const Array<uint8_t> large = FontBytes(100);
    FontTableLoad load = LoadFontTable(
        "<w:font w:name=\"Embedded\">"
        "<w:embedRegular r:id=\"rId1\" w:fontKey=\"" +
            kFontKey.ToString(u'B', GuidCase::Upper).ToUtf8() +
            "\"/>"
            "<w:embedBold r:id=\"rId2\" w:fontKey=\"" +
            kFontKey.ToString(u'B').ToUtf8() +
            "\" w:subsetted=\"1\"/>"
            "<w:embedItalic r:id=\"rId3\"/>"
            "<w:embedBoldItalic r:id=\"rId4\" w:fontKey=\"" +
            kFontKey.ToString(u'B').ToUtf8() + "\"/></w:font>",
        {Obfuscated(small), Obfuscated(large), large, Obfuscated(large)});
    const FontInfo& font = *load.Fonts().Item(0);
    const Fonts::EmbeddedFont* regular =
        font.FindEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(BytesOf(regular->Data()), BytesOf(small));
    EXPECT_FALSE(regular->IsSubsetted());
    const Fonts::EmbeddedFont* bold =
        font.FindEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(BytesOf(bold->Data()), BytesOf(large));
    EXPECT_TRUE(bold->IsSubsetted());
    // Three files of equal content after de-obfuscation are one array.
    EXPECT_EQ(font.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Italic).Data(),
              bold->Data().Data());
    EXPECT_EQ(font.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::BoldItalic).Data(),
              bold->Data().Data());
    EXPECT_FALSE(font.HasEmbeddedFontsByFormat(EmbeddedFontFormat::EmbeddedOpenType));
}

TEST(DocxFontTableReaderTest, MissingFontFileIsSkippedWithAWarning) {
    FontTableLoad load =
        LoadFontTable("<w:font w:name=\"Lost\"><w:embedRegular r:id=\"rId9\" w:fontKey=\"" +
                      kFontKey.ToString(u'B').ToUtf8() + "\"/><w:embedBold r:id=\"rId8\"/></w:font>");
    const FontInfo& font = *load.Fonts().Item(0);
    EXPECT_EQ(font.FindEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular), nullptr);
    // Without a key the entry is kept without data, which counts as no font.
    Fonts::EmbeddedFont* bold = font.FindEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold);
    ASSERT_NE(bold, nullptr);
    EXPECT_FALSE(bold->HasData());
    EXPECT_EQ(bold->GetAsOpenType(), nullptr);
    int32_t dataLoss = 0;
    for (int32_t i = 0; i < load.warnings->Count(); ++i) {
        const WarningInfo& warning = *load.warnings->Item(i);
        if (warning.WarningType() == WarningType::DataLoss && warning.Source() == WarningSource::Docx) {
            ++dataLoss;
            EXPECT_EQ(warning.Description(),
                      u"The embedded font file of font 'Lost' is missing and is skipped.");
        }
    }
    EXPECT_EQ(dataLoss, 1);
}

TEST(DocxFontTableReaderTest, FontFilesPastTheLimitAreSkippedWithOneWarning) {
    static_assert(DocxFontTableReader::kMaxFontFileBytes == 512 << 20);
    struct LimitScope {
        LimitScope() { DocxFontTableReader::SetMaxFontFileBytesForTesting(200); }
        ~LimitScope() {
            DocxFontTableReader::SetMaxFontFileBytesForTesting(DocxFontTableReader::kMaxFontFileBytes);
        }
    } limit;
    // The same entry named again costs again: 100 + 100 is at the limit, one byte more is past it.
    FontTableLoad load = LoadFontTable(
        "<w:font w:name=\"A\"><w:embedRegular r:id=\"rId1\"/><w:embedBold r:id=\"rId1\"/></w:font>"
        "<w:font w:name=\"B\"><w:embedRegular r:id=\"rId2\"/><w:embedBold r:id=\"rId1\"/></w:font>",
        {FontBytes(100), FontBytes(1)});
    const FontInfo& a = *load.Fonts().Item(u"A");
    EXPECT_EQ(a.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold).Length(), 100);
    const FontInfo& b = *load.Fonts().Item(u"B");
    EXPECT_FALSE(b.HasEmbeddedFonts());
    int32_t warnings = 0;
    for (int32_t i = 0; i < load.warnings->Count(); ++i)
        warnings += load.warnings->Item(i)->Description() ==
                    u"Embedded font files beyond 200 bytes in all are skipped.";
    EXPECT_EQ(warnings, 1);
}

TEST(DocxFontTableReaderTest, MalformedValuesFailTheLoad) {
    for (const char* font :
         {"<w:font w:name=\"A\"><w:charset w:val=\"GG\"/></w:font>",
          "<w:font w:name=\"A\"><w:notTrueType w:val=\"maybe\"/></w:font>",
          "<w:font w:name=\"A\"><w:embedRegular r:id=\"rId1\" w:fontKey=\"{not a key}\"/></w:font>"}) {
        SCOPED_TRACE(font);
        EXPECT_THROW(LoadFontTable(font, {FontBytes(40)}), FileCorruptedException);
    }
}

TEST(DocxFontTableReaderTest, SkippingFormattingLeavesTheTableAlone) {
    FontTableLoad load = LoadFontTable("<w:font w:name=\"Arial\"/>", {}, true);
    EXPECT_EQ(load.Fonts().Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
