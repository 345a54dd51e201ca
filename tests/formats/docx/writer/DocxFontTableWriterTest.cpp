#include "formats/docx/writer/DocxFontTableWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JudgeProcess.h"

#include "base/core/Guid.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "formats/docx/DocxFontObfuscator.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Fonts::EmbeddedFontFormat;
using Fonts::EmbeddedFontStyle;
using Fonts::FontInfo;

constexpr char16_t kNotEmbeddedWarning[] =
    u"Fonts are not embedded, despite either 'EmbedSystemFonts' or 'SaveSubsetFonts' is set to 'true' due to "
    u"'EmbedTrueTypeFonts' option is set to 'false'.";

Ref<FontInfo> AddFont(Document& doc, const String& name) {
    auto font = MakeRef<FontInfo>(name);
    doc.FontInfos()->Add(font);
    return font;
}

// A font file of `length` bytes counting up from `first`.
Array<uint8_t> CountingBytes(int32_t length, uint8_t first) {
    Array<uint8_t> bytes(length);
    for (int32_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

std::string TextOf(const ByteArray& bytes) {
    std::string text(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    // Empty elements are written "<a />"; the expectations spell them "<a/>".
    for (size_t at = text.find(" />"); at != std::string::npos; at = text.find(" />", at))
        text.erase(at, 1);
    return text;
}

struct SavedFonts {
    Ref<MemoryStream> docx;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    [[nodiscard]] ByteArray Entry(const String& name) const {
        docx->SetPosition(0);
        OpcPackaging::OpcPackage package(*docx);
        OpcPackaging::OpcPackagePart* part = package.GetPartByName(name);
        return part ? part->GetAsMemoryStream()->ToArray() : ByteArray();
    }
    [[nodiscard]] std::string FontTable() const { return TextOf(Entry(u"/word/fontTable.xml")); }
    [[nodiscard]] std::vector<String> Warnings(WarningType type) const {
        std::vector<String> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->WarningType() == type)
                texts.push_back(warnings->Item(i)->Description());
        return texts;
    }
};

SavedFonts SaveFonts(Document& doc,
                     Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Ecma376_2006) {
    SavedFonts saved;
    doc.SetWarningCallback(saved.warnings);
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    saved.docx = MemoryStream::Create();
    doc.Save(saved.docx.Get(), options.Get());
    return saved;
}

TEST(DocxFontTableWriterTest, WritesEachFontsElementsInOrder) {
    auto doc = MakeRef<Document>();
    Ref<FontInfo> full = AddFont(*doc, u"Full");
    full->SetAltName(String(std::u16string_view(u"Other\0junk", 10)));
    Array<uint8_t> panose(10);
    panose[0] = 2, panose[1] = 0x0B, panose[9] = 0xFF;
    full->SetPanose(panose);
    full->SetCharset(204);
    full->SetFamily(Fonts::FontFamily::Swiss);
    full->SetIsTrueType(false);
    full->SetPitch(Fonts::FontPitch::Fixed);
    Array<uint8_t> sig(24);
    sig[0] = 1, sig[7] = 0xAB, sig[23] = 0x80;
    full->SetSig(sig);
    AddFont(*doc, u"0123456789012345678901234567890123456789")->SetCharset(0);
    Ref<FontInfo> invalid = AddFont(*doc, u"Bad\x0001Name");
    invalid->SetAltName(u"Good");

    const std::string xml = SaveFonts(*doc).FontTable();
    EXPECT_NE(
        xml.find(
            "<w:font w:name=\"Full\"><w:altName w:val=\"Other\"/><w:panose1 w:val=\"020B00000000000000FF\"/>"
            "<w:charset w:val=\"CC\"/><w:family w:val=\"swiss\"/><w:notTrueType/><w:pitch w:val=\"fixed\"/>"
            "<w:sig w:usb0=\"00000001\" w:usb1=\"AB000000\" w:usb2=\"00000000\" w:usb3=\"00000000\" "
            "w:csb0=\"00000000\" w:csb1=\"80000000\"/></w:font>"),
        std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<w:font w:name=\"0123456789012345678901234567890\"><w:charset w:val=\"00\"/>"
                       "<w:family w:val=\"auto\"/><w:pitch w:val=\"default\"/></w:font>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<w:font w:name=\"Good\"><w:altName w:val=\"Good\"/>"), std::string::npos) << xml;
}

TEST(DocxFontTableWriterTest, StrictWritesOnlyTheCharacterSetName) {
    struct Case {
        Saving::OoxmlCompliance compliance;
        const char* expected;
    };
    for (const Case& c :
         {Case{Saving::OoxmlCompliance::Iso29500_2008_Strict, "<w:charset w:characterSet=\"iso-8859-1\"/>"},
          Case{Saving::OoxmlCompliance::Iso29500_2008_Transitional, "<w:charset w:val=\"00\"/>"}}) {
        auto doc = MakeRef<Document>();
        AddFont(*doc, u"Latin")->SetIanaCharset(u"iso-8859-1");
        AddFont(*doc, u"Nameless charset")->SetCharset(2);
        const std::string xml = SaveFonts(*doc, c.compliance).FontTable();
        EXPECT_NE(xml.find(std::string("<w:font w:name=\"Latin\">") + c.expected), std::string::npos) << xml;
        const bool strict = c.compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict;
        // Charset 2 has no IANA name, so strict writes no "w:charset" for it.
        EXPECT_EQ(xml.find("<w:font w:name=\"Nameless charset\"><w:family") != std::string::npos, strict)
            << xml;
    }
}

TEST(DocxFontTableWriterTest, EmbeddingOffWritesNoFontFilesAndWarnsOnce) {
    auto doc = MakeRef<Document>();
    AddFont(*doc, u"Carried")
        ->AddEmbeddedFont(CountingBytes(64, 1), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular,
                          false);
    doc->FontInfos()->SetSaveSubsetFonts(true);
    const SavedFonts saved = SaveFonts(*doc);
    EXPECT_EQ(saved.Warnings(WarningType::FontEmbedding), std::vector<String>{String(kNotEmbeddedWarning)});
    EXPECT_EQ(saved.FontTable().find("w:embed"), std::string::npos);
    EXPECT_TRUE(saved.Entry(u"/word/fonts/font1.odttf").IsNull());
    // The document keeps its fonts.
    EXPECT_TRUE(doc->FontInfos()->Item(u"Carried")->HasEmbeddedFonts());

    doc->FontInfos()->SetSaveSubsetFonts(false);
    EXPECT_TRUE(SaveFonts(*doc).Warnings(WarningType::FontEmbedding).empty());
}

TEST(DocxFontTableWriterTest, EmbeddedFontsAreObfuscatedAndComeBackOnLoad) {
    auto doc = MakeRef<Document>();
    doc->FontInfos()->SetEmbedTrueTypeFonts(true);
    const Array<uint8_t> regular = CountingBytes(100, 0);
    const Array<uint8_t> boldItalic = CountingBytes(20, 0x80);
    const Array<uint8_t> bold = CountingBytes(40, 0x10);
    Ref<FontInfo> first = AddFont(*doc, u"First");
    first->AddEmbeddedFont(boldItalic, EmbeddedFontFormat::OpenType, EmbeddedFontStyle::BoldItalic, true);
    first->AddEmbeddedFont(regular, EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular, false);
    // Embedded OpenType files are passed over while an OpenType one exists, and alone.
    first->AddEmbeddedFont(bold, EmbeddedFontFormat::EmbeddedOpenType, EmbeddedFontStyle::Bold, false);
    AddFont(*doc, u"Old format")
        ->AddEmbeddedFont(bold, EmbeddedFontFormat::EmbeddedOpenType, EmbeddedFontStyle::Regular, false);
    AddFont(*doc, u"Second")
        ->AddEmbeddedFont(bold, EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold, false);

    const SavedFonts saved = SaveFonts(*doc);
    EXPECT_EQ(saved.Warnings(WarningType::FontEmbedding).size(), 1u);
    const std::string xml = saved.FontTable();
    const size_t regularAt = xml.find("<w:embedRegular r:id=\"rId1\" w:fontKey=\"{");
    const size_t boldItalicAt = xml.find("<w:embedBoldItalic r:id=\"rId2\" w:subsetted=\"1\" w:fontKey=\"{");
    ASSERT_NE(regularAt, std::string::npos) << xml;
    ASSERT_NE(boldItalicAt, std::string::npos) << xml;
    EXPECT_LT(regularAt, boldItalicAt);
    EXPECT_NE(xml.find("<w:embedBold r:id=\"rId3\" w:fontKey=\"{"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<w:font w:name=\"Old format\"><w:charset w:val=\"00\"/><w:family w:val=\"auto\"/>"
                       "<w:pitch w:val=\"default\"/></w:font>"),
              std::string::npos)
        << xml;

    // Each file holds its font with the first 32 bytes under the key written beside it.
    const size_t keyAt = xml.find('{', regularAt);
    const String key = String::FromUtf8(xml.substr(keyAt, 38));
    EXPECT_EQ(key, key.ToUpperInvariant());
    Array<uint8_t> stored = saved.Entry(u"/word/fonts/font1.odttf");
    ASSERT_EQ(stored.Length(), 100);
    for (int32_t i = 32; i < 100; ++i)
        EXPECT_EQ(stored[i], regular[i]);
    DocxFontObfuscator::DeObfuscate(stored, key);
    EXPECT_EQ(std::vector<uint8_t>(stored.Span().begin(), stored.Span().end()),
              std::vector<uint8_t>(regular.Span().begin(), regular.Span().end()));
    EXPECT_EQ(saved.Entry(u"/word/fonts/font2.odttf").Length(), 20);
    EXPECT_EQ(saved.Entry(u"/word/fonts/font3.odttf").Length(), 40);
    EXPECT_TRUE(saved.Entry(u"/word/fonts/font4.odttf").IsNull());

    saved.docx->SetPosition(0);
    auto reloaded = MakeRef<Document>(saved.docx.Get());
    const FontInfo& back = *reloaded->FontInfos()->Item(u"First");
    const auto same = [](const Array<uint8_t>& a, const Array<uint8_t>& b) {
        return std::vector<uint8_t>(a.Span().begin(), a.Span().end()) ==
               std::vector<uint8_t>(b.Span().begin(), b.Span().end());
    };
    EXPECT_TRUE(
        same(back.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular), regular));
    EXPECT_TRUE(
        same(back.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::BoldItalic), boldItalic));
    EXPECT_TRUE(
        back.FindEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::BoldItalic)->IsSubsetted());
    EXPECT_TRUE(same(reloaded->FontInfos()->Item(u"Second")->GetEmbeddedFont(EmbeddedFontFormat::OpenType,
                                                                             EmbeddedFontStyle::Bold),
                     bold));
}

TEST(DocxFontTableWriterTest, XmllintAcceptsTheFontTable) {
    if (!::Quiren::Testing::HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no xmllint";
    auto doc = MakeRef<Document>();
    doc->FontInfos()->SetEmbedTrueTypeFonts(true);
    Ref<FontInfo> font = AddFont(*doc, u"Judged & <quoted>");
    font->SetAltName(u"Alt");
    font->SetSig(Array<uint8_t>(24));
    font->AddEmbeddedFont(CountingBytes(50, 3), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Italic,
                          true);
    const SavedFonts saved = SaveFonts(*doc, Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    ::Quiren::Testing::ScratchFolder folder;
    ::Quiren::Testing::WriteFile(folder.File("fontTable.xml"), saved.Entry(u"/word/fontTable.xml"));
    EXPECT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", folder.File("fontTable.xml")}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
