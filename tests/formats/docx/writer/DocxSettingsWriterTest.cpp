#include "formats/docx/writer/DocxSettingsWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/VariableCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/settings/DocPr.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/MathProperties.h"
#include "model/settings/PasswordHash.h"
#include "model/settings/StylePaneFormatFilterSettings.h"
#include "model/settings/ViewOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Saving::OoxmlCompliance;

// One saved package: its entries' XML with empty elements spelled "<a/>".
struct SavedSettings {
    std::unique_ptr<OpcPackaging::OpcPackage> package;
    Ref<MemoryStream> stream = MemoryStream::Create();

    SavedSettings(Document& document, OoxmlCompliance compliance) {
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        options->SetCompliance(compliance);
        document.Save(stream.Get(), options.Get());
        stream->SetPosition(0);
        package = std::make_unique<OpcPackaging::OpcPackage>(*stream);
    }

    [[nodiscard]] std::string Entry(const char16_t* name) const {
        OpcPackaging::OpcPackagePart* part = package->GetPartByName(String(std::u16string_view(name)));
        if (!part)
            return "";
        ByteArray bytes = part->GetAsMemoryStream()->ToArray();
        std::string xml(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
        for (size_t at = xml.find(" />"); at != std::string::npos; at = xml.find(" />", at))
            xml.erase(at, 1);
        return xml;
    }
    [[nodiscard]] std::string Settings() const { return Entry(u"/word/settings.xml"); }
};

std::string SettingsOf(Document& document, OoxmlCompliance compliance) {
    return SavedSettings(document, compliance).Settings();
}

bool SettingsHas(const std::string& xml, const std::string& text) {
    return xml.find(text) != std::string::npos;
}

constexpr OoxmlCompliance kEcma = OoxmlCompliance::Ecma376_2006;
constexpr OoxmlCompliance kTransitional = OoxmlCompliance::Iso29500_2008_Transitional;
constexpr OoxmlCompliance kStrict = OoxmlCompliance::Iso29500_2008_Strict;

TEST(DocxSettingsWriterTest, EveryPartHoldsTheElementsAlwaysWritten) {
    for (const OoxmlCompliance compliance : {kEcma, kTransitional, kStrict}) {
        SCOPED_TRACE(static_cast<int32_t>(compliance));
        auto document = MakeRef<Document>();
        const std::string xml = SettingsOf(*document, compliance);
        EXPECT_TRUE(SettingsHas(xml, "<w:zoom w:percent=\"100"));
        EXPECT_TRUE(SettingsHas(xml, "<w:defaultTabStop w:val=\"720\"/>"));
        EXPECT_TRUE(SettingsHas(xml, "<w:characterSpacingControl w:val=\"doNotCompress\"/>"));
        EXPECT_TRUE(SettingsHas(xml, "<w:compat"));
        EXPECT_TRUE(SettingsHas(xml, "<w:clrSchemeMapping w:bg1=\"light1\""));
        EXPECT_TRUE(SettingsHas(xml, "<w:view w:val=\"normal\"/>"));
        EXPECT_FALSE(SettingsHas(xml, "<w:proofState"));
        EXPECT_FALSE(SettingsHas(xml, "<w:stylePaneFormatFilter"));
    }
    // Nothing in the compatibility options, nothing the first edition's vocabulary adds.
    auto document = MakeRef<Document>();
    EXPECT_TRUE(SettingsHas(SettingsOf(*document, kEcma), "<w:compat/>"));
}

TEST(DocxSettingsWriterTest, ViewZoomAndStylePane) {
    auto document = MakeRef<Document>();
    Settings::DocPr& docPr = *document->DocPr();
    docPr.ViewOptions()->SetViewType(Settings::ViewType::Outline);
    docPr.ViewOptions()->SetZoomPercent(150);
    docPr.StylePaneFormatFilterSettings()->SetData(0x5025);
    const std::string ecma = SettingsOf(*document, kEcma);
    EXPECT_TRUE(SettingsHas(ecma, "<w:view w:val=\"masterPages\"/>"));
    EXPECT_TRUE(SettingsHas(ecma, "<w:zoom w:percent=\"150\"/>"));
    EXPECT_TRUE(SettingsHas(ecma, "<w:stylePaneFormatFilter w:val=\"5025\"/>"));
    const std::string strict = SettingsOf(*document, kStrict);
    EXPECT_TRUE(SettingsHas(strict, "<w:zoom w:percent=\"150%\"/>"));
    EXPECT_TRUE(
        SettingsHas(strict, "<w:stylePaneFormatFilter w:allStyles=\"1\" w:alternateStyleNames=\"0\""));
    EXPECT_FALSE(SettingsHas(strict, "<w:stylePaneFormatFilter w:val"));
    EXPECT_TRUE(SettingsHas(strict, "w:visibleStyles=\"1\"/>"));
    docPr.StylePaneFormatFilterSettings()->SetData(0x5024);
    docPr.SetStylePaneSortMethod(3);
    docPr.ViewOptions()->SetViewType(Settings::ViewType::PageLayout);
    EXPECT_FALSE(SettingsHas(SettingsOf(*document, kTransitional), "<w:view"));
    EXPECT_FALSE(SettingsHas(SettingsOf(*document, kTransitional), "stylePaneFormatFilter"));
    EXPECT_TRUE(SettingsHas(SettingsOf(*document, kEcma), "<w:stylePaneSortMethod w:val=\"0002\"/>"));
    EXPECT_TRUE(SettingsHas(SettingsOf(*document, kTransitional), "<w:stylePaneSortMethod w:val=\"font\"/>"));
}

TEST(DocxSettingsWriterTest, ProtectionHashByConformance) {
    auto document = MakeRef<Document>();
    Settings::DocumentProtection& protection = *document->DocPr()->DocumentProtection();
    protection.SetEdit(ProtectionType::ReadOnly);
    protection.SetEnforcement(true);
    Settings::PasswordHash& hash = *protection.PasswordHash();
    hash.SetHash(Array<uint8_t>({1, 2, 3}));
    hash.SetSalt(Array<uint8_t>({4, 5, 6}));
    hash.SetAlgorithmSid(14);
    hash.SetSpinCount(100000);
    const std::string transitional = SettingsOf(*document, kTransitional);
    EXPECT_TRUE(SettingsHas(transitional,
                            "<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\" "
                            "w:cryptProviderType=\"rsaAES\" w:cryptAlgorithmClass=\"hash\""));
    EXPECT_TRUE(SettingsHas(transitional, "w:cryptAlgorithmSid=\"14\" w:cryptSpinCount=\"100000\""));
    const std::string strict = SettingsOf(*document, kStrict);
    EXPECT_TRUE(SettingsHas(strict, "w:algorithmName=\"SHA-512\" w:spinCount=\"100000\""));
    EXPECT_FALSE(SettingsHas(strict, "cryptProviderType"));
    hash.SetAlgorithmSid(5);
    EXPECT_THROW((void)SettingsOf(*document, kStrict), InvalidOperationException);
}

TEST(DocxSettingsWriterTest, CompatibilityByConformance) {
    auto document = MakeRef<Document>();
    Settings::CompatibilityOptions& compat = document->DocPr()->CompatibilityOptions();
    compat.SetUsePrinterMetrics(true);
    compat.SetSwapBordersFacingPgs(true);
    compat.SetSpaceForUL(true);
    compat.SetMswVersion(15);
    const std::string transitional = SettingsOf(*document, kTransitional);
    EXPECT_TRUE(SettingsHas(transitional,
                            "<w:compat><w:spaceForUL/><w:swapBordersFacingPages/><w:usePrinterMetrics/>"));
    EXPECT_TRUE(SettingsHas(transitional,
                            "<w:compatSetting w:name=\"compatibilityMode\" "
                            "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"));
    const std::string strict = SettingsOf(*document, kStrict);
    EXPECT_TRUE(SettingsHas(strict, "<w:compat><w:spaceForUL/><w:compatSetting"));
    EXPECT_FALSE(SettingsHas(strict, "usePrinterMetrics"));
    const std::string ecma = SettingsOf(*document, kEcma);
    EXPECT_TRUE(SettingsHas(ecma, "<w:usePrinterMetrics/></w:compat>"));
    EXPECT_FALSE(SettingsHas(ecma, "compatSetting"));
}

TEST(DocxSettingsWriterTest, SeparatorIdsGoToTheNoteOptionsAndNotesFollowThem) {
    auto document = MakeRef<Document>();
    Paragraph& paragraph = *document->FirstSection()->Body()->FirstParagraph();
    for (const auto type : {Notes::FootnoteSeparatorType::FootnoteSeparator,
                            Notes::FootnoteSeparatorType::FootnoteContinuationSeparator}) {
        auto separator = MakeRef<Notes::FootnoteSeparator>(document.Get(), type);
        separator->AppendChild(MakeRef<Paragraph>(document.Get()));
        separator->AppendChild(MakeRef<Paragraph>(document.Get()));
        document->FootnoteSeparators()->Add(separator.Get());
    }
    for (const char16_t* text : {u"one", u"two"}) {
        auto note = MakeRef<Notes::Footnote>(document.Get(), Notes::FootnoteType::Footnote);
        paragraph.AppendChild(note);
        auto inner = MakeRef<Paragraph>(document.Get());
        note->AppendChild(inner);
        inner->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(std::u16string_view(text))));
    }
    SavedSettings saved(*document, kTransitional);
    EXPECT_TRUE(SettingsHas(saved.Settings(),
                            "<w:footnotePr><w:footnote w:id=\"0\"/><w:footnote w:id=\"1\"/></w:footnotePr>"));
    const std::string notes = saved.Entry(u"/word/footnotes.xml");
    EXPECT_TRUE(SettingsHas(notes, "<w:footnote w:type=\"separator\" w:id=\"0\">"));
    EXPECT_TRUE(SettingsHas(notes, "<w:footnote w:type=\"continuationSeparator\" w:id=\"1\">"));
    EXPECT_TRUE(SettingsHas(notes, "<w:footnote w:id=\"2\">"));
    EXPECT_TRUE(SettingsHas(notes, "<w:footnote w:id=\"3\">"));
}

// Settings a document carries, written and read back: the round trip keeps them, and xmllint
// accepts every conformance's part.
TEST(DocxSettingsWriterTest, WrittenSettingsReadBackAndXmllintAcceptsThem) {
    auto document = MakeRef<Document>();
    Settings::DocPr& docPr = *document->DocPr();
    docPr.SetTrackRevisions(true);
    docPr.SetDefaultTabStop(567);
    docPr.SetRevisionViewInsDel(false);
    docPr.SetMultiplePages(MultiplePagesType::BookFoldPrinting);
    docPr.SetSheetsPerBooklet(4);
    docPr.SetUseMarginsForDrawingGridOrigin(false);
    docPr.SetDrawingGridVerticalOrigin(1000);
    docPr.SetNoLineBreaksAfter(String(u"([{"));
    docPr.SetWord2012DocumentId(String(u"{12345678-1234-1234-1234-123456789012}"));
    docPr.MathProperties()->SetWrapIndent(720);
    docPr.MathProperties()->SetUseDisplayMathDefaults(false);
    docPr.SectPr()->SetAttr(SectPr::kEndnoteNumberStyle, AttrValue::FromEnum(NumberStyle::LowercaseRoman));
    document->Variables()->Add(String(u"name"), String(u"a\rb\vc"));
    for (const OoxmlCompliance compliance : {kEcma, kTransitional, kStrict}) {
        SCOPED_TRACE(static_cast<int32_t>(compliance));
        SavedSettings saved(*document, compliance);
        const std::string xml = saved.Settings();
        EXPECT_TRUE(SettingsHas(xml, "w:val=\"a&#xD;b_x000b_c\"/>") ||
                    SettingsHas(xml, "w:val=\"a&#13;b_x000b_c\"/>"))
            << xml;
        if (::Quiren::Testing::HasProgram("/usr/bin/xmllint")) {
            ::Quiren::Testing::ScratchFolder folder;
            std::ofstream(folder.File("settings.xml"), std::ios::binary) << xml;
            EXPECT_TRUE(
                ::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", folder.File("settings.xml")}));
        }
        saved.stream->SetPosition(0);
        auto loaded = MakeRef<Document>(saved.stream.Get());
        const Settings::DocPr& back = *loaded->DocPr();
        EXPECT_TRUE(back.TrackRevisions());
        EXPECT_EQ(back.DefaultTabStop(), 567);
        EXPECT_FALSE(back.RevisionViewInsDel());
        EXPECT_TRUE(back.RevisionViewMarkup());
        EXPECT_EQ(back.MultiplePages(), MultiplePagesType::BookFoldPrinting);
        EXPECT_EQ(back.SheetsPerBooklet(), 4);
        EXPECT_FALSE(back.UseMarginsForDrawingGridOrigin());
        EXPECT_EQ(back.DrawingGridVerticalOrigin(), 1000);
        EXPECT_EQ(back.NoLineBreaksAfter(), String(u"([{"));
        EXPECT_EQ(back.MathProperties()->WrapIndent(), 720);
        EXPECT_FALSE(back.MathProperties()->UseDisplayMathDefaults());
        EXPECT_EQ(back.SectPr()->FetchAttr(SectPr::kEndnoteNumberStyle).AsEnum<NumberStyle>(),
                  NumberStyle::LowercaseRoman);
        EXPECT_EQ(loaded->Variables()->Get(String(u"name")), String(u"a\rb\vc"));
        EXPECT_EQ(back.Word2012DocumentId().IsEmpty(), compliance == kEcma);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
