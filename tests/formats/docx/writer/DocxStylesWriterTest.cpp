#include "formats/docx/writer/DocxStylesWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/LatentStyle.h"
#include "model/styles/LatentStyles.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using ::Quiren::Testing::HasProgram;
using ::Quiren::Testing::RunJudge;
using ::Quiren::Testing::ScratchFolder;

ByteArray SaveStyled(Document& doc, const Ref<Saving::OoxmlSaveOptions>& options = nullptr) {
    auto stream = MemoryStream::Create();
    Ref<Saving::OoxmlSaveOptions> used =
        options ? options : MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    doc.Save(stream.Get(), used.Get());
    return stream->ToArray();
}

// A package entry as text, empty elements spelled "<a/>"; empty when the package lacks it.
std::string EntryText(const ByteArray& docx, const std::u16string& name) {
    return Testing::DocxTestEntryText(*MemoryStream::Create(docx), name, true);
}

std::string StylesXmlOf(Document& doc, const Ref<Saving::OoxmlSaveOptions>& options = nullptr) {
    return EntryText(SaveStyled(doc, options), u"/word/styles.xml");
}

// The "w:style" element whose "w:styleId" is `id`, or empty.
std::string StyleElement(const std::string& xml, const std::string& id) {
    const size_t idAt = xml.find("w:styleId=\"" + id + "\"");
    if (idAt == std::string::npos)
        return "";
    const size_t start = xml.rfind("<w:style ", idAt);
    const size_t end = xml.find("</w:style>", idAt);
    return xml.substr(start, end + 10 - start);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DocxStylesWriterTest, DefaultAndBuiltInStylesKeepTheirWrittenNamesAndIds) {
    auto doc = MakeRef<Document>();
    StyleCollection& styles = *doc->Styles();
    ASSERT_NE(styles.GetBySti(static_cast<int32_t>(StyleIdentifier::Heading1), true), nullptr);
    Style* user = styles.Add(StyleType::Paragraph, u"My Style #2");
    user->SetBaseStyleName(u"Heading 1");
    user->SetPriority(0);
    user->SetRsid(0x00A1B2C3);
    styles.Add(StyleType::Paragraph, u"my style #2");
    const std::string xml = StylesXmlOf(*doc);

    const std::string normal = StyleElement(xml, "Normal");
    EXPECT_TRUE(Has(normal, "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">")) << normal;
    EXPECT_TRUE(Has(normal, "<w:name w:val=\"Normal\"/>")) << normal;
    EXPECT_FALSE(Has(normal, "<w:next")) << normal;
    const std::string heading = StyleElement(xml, "Heading1");
    EXPECT_TRUE(Has(heading, "<w:name w:val=\"heading 1\"/>")) << heading;
    EXPECT_FALSE(Has(heading, "w:customStyle")) << heading;
    const std::string mine = StyleElement(xml, "MyStyle2");
    EXPECT_TRUE(Has(mine, "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"MyStyle2\">"))
        << mine;
    EXPECT_TRUE(Has(mine, "<w:basedOn w:val=\"Heading1\"/>")) << mine;
    EXPECT_TRUE(Has(mine, "<w:rsid w:val=\"00A1B2C3\"/>")) << mine;
    EXPECT_FALSE(Has(mine, "w:uiPriority")) << mine;
    // Ids compare without regard to case.
    EXPECT_TRUE(Has(StyleElement(xml, "mystyle20"), "<w:name w:val=\"my style #2\"/>")) << xml;
    EXPECT_TRUE(Has(StyleElement(xml, "DefaultParagraphFont"), "w:default=\"1\"")) << xml;
}

TEST(DocxStylesWriterTest, NamesWithoutLettersOrDigitsGetFallbackIds) {
    auto doc = MakeRef<Document>();
    doc->Styles()->Add(StyleType::Paragraph, u"\u03A9\u03BC\u03AD\u03B3\u03B1");
    doc->Styles()->Add(StyleType::Character, u"\u65E5\u672C");
    const std::string xml = StylesXmlOf(*doc);
    EXPECT_TRUE(Has(StyleElement(xml, "a"), "<w:name w:val=\"\u03A9\u03BC\u03AD\u03B3\u03B1\"/>")) << xml;
    EXPECT_TRUE(Has(StyleElement(xml, "a0"), "<w:style w:type=\"character\" w:customStyle=\"1\"")) << xml;
}

TEST(DocxStylesWriterTest, CharacterStylesWriteNoParagraphPropertiesAndEmptyTabsGo) {
    auto doc = MakeRef<Document>();
    Style* character = doc->Styles()->Add(StyleType::Character, u"Chars");
    character->ParaPr()->SetSpaceAfter(100);
    character->RunPr()->SetSize(30);
    Style* paragraph = doc->Styles()->Add(StyleType::Paragraph, u"Paras");
    paragraph->ParaPr()->SetSpaceAfter(100);
    paragraph->ParaPr()->SetTabStops(MakeRef<TabStopCollection>());
    const std::string xml = StylesXmlOf(*doc);
    const std::string chars = StyleElement(xml, "Chars");
    EXPECT_FALSE(Has(chars, "<w:pPr>")) << chars;
    EXPECT_TRUE(Has(chars, "<w:sz w:val=\"30\"/>")) << chars;
    const std::string paras = StyleElement(xml, "Paras");
    EXPECT_TRUE(Has(paras, "<w:spacing w:after=\"100\"/>")) << paras;
    EXPECT_FALSE(Has(paras, "w:tabs")) << paras;
    EXPECT_TRUE(paragraph->ParaPr()->GetDirectAttr(ParaPr::kTabStops).IsNull());
}

TEST(DocxStylesWriterTest, TableStyleRegionsInTheirOrderAndNoneAsWholeTable) {
    auto doc = MakeRef<Document>();
    TableStyle& table = *doc->Styles()->Add(StyleType::Table, u"Grid")->AsTableStyle();
    auto firstRow = MakeRef<ConditionalStyle>(TableStyleOverrideType::FirstRow);
    firstRow->RunPr()->SetSize(28);
    auto none = MakeRef<ConditionalStyle>(TableStyleOverrideType::None);
    none->ParaPr()->SetSpaceAfter(40);
    table.AddConditionalStyle(firstRow);
    table.AddConditionalStyle(none);
    const std::string grid = StyleElement(StylesXmlOf(*doc), "Grid");
    const size_t first = grid.find("<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:sz w:val=\"28\"/>");
    const size_t whole = grid.find("<w:tblStylePr w:type=\"wholeTable\"><w:pPr><w:spacing w:after=\"40\"/>");
    ASSERT_NE(first, std::string::npos) << grid;
    ASSERT_NE(whole, std::string::npos) << grid;
    EXPECT_LT(first, whole);
    EXPECT_TRUE(Has(grid, "<w:style w:type=\"table\" w:customStyle=\"1\" w:styleId=\"Grid\">")) << grid;
}

TEST(DocxStylesWriterTest, DocumentDefaultsLoseTheInvariantEastAsianAndComplexScriptLocales) {
    auto doc = MakeRef<Document>();
    RunPr& defaults = *doc->Styles()->DefaultRunPr();
    defaults.SetAttr(RunPr::kLocaleId, AttrValue::FromInt32(1033));
    defaults.SetAttr(RunPr::kLocaleIdFarEast, AttrValue::FromInt32(127));
    defaults.SetAttr(RunPr::kLocaleIdBi, AttrValue::FromInt32(127));
    const std::string xml = StylesXmlOf(*doc);
    const size_t start = xml.find("<w:docDefaults>");
    ASSERT_NE(start, std::string::npos) << xml;
    const std::string docDefaults = xml.substr(start, xml.find("</w:docDefaults>") - start);
    EXPECT_TRUE(Has(docDefaults, "<w:lang w:val=\"en-US\"/>")) << docDefaults;
    EXPECT_TRUE(Has(docDefaults, "<w:pPrDefault")) << docDefaults;
    EXPECT_TRUE(defaults.GetDirectAttr(RunPr::kLocaleIdFarEast).IsNull());
    EXPECT_TRUE(defaults.GetDirectAttr(RunPr::kLocaleIdBi).IsNull());
    EXPECT_EQ(defaults.GetDirectAttr(RunPr::kLocaleId).AsInt32(), 1033);
}

TEST(DocxStylesWriterTest, LatentStylesFollowTheSaveOptions) {
    auto doc = MakeRef<Document>();
    LatentStyles& table = *doc->Styles()->LatentStyles();
    table.Add(MakeRef<LatentStyle>(StyleIdentifier::Title, false, false, true, 99, true));
    table.Add(MakeRef<LatentStyle>(StyleIdentifier::Mention, true, true, false, 10, false));
    std::string xml = StylesXmlOf(*doc);
    EXPECT_TRUE(Has(xml,
                    "<w:latentStyles w:defLockedState=\"0\" w:defUIPriority=\"99\" w:defSemiHidden=\"1\" "
                    "w:defUnhideWhenUsed=\"1\" w:defQFormat=\"0\" w:count=\"267\">"))
        << xml;
    EXPECT_TRUE(Has(xml, "<w:lsdException w:name=\"Title\"/>")) << xml;
    EXPECT_TRUE(Has(xml,
                    "<w:lsdException w:name=\"Mention\" w:locked=\"1\" w:semiHidden=\"0\" "
                    "w:uiPriority=\"10\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/>"))
        << xml;

    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetWrite2019LatentStyle(false);
    xml = StylesXmlOf(*doc, options);
    EXPECT_TRUE(Has(xml, "w:name=\"Title\"")) << xml;
    EXPECT_FALSE(Has(xml, "Mention")) << xml;
    options->SetWriteLatentStyles(false);
    EXPECT_FALSE(Has(StylesXmlOf(*doc, options), "latentStyles"));

    // A table without exceptions is written, and kept, with the 2007 set.
    auto fresh = MakeRef<Document>();
    ASSERT_EQ(fresh->Styles()->LatentStyles()->Count(), 0);
    xml = StylesXmlOf(*fresh);
    EXPECT_TRUE(Has(xml, "<w:lsdException w:name=\"heading 1\"")) << xml;
    EXPECT_TRUE(fresh->Styles()->LatentStyles()->IsWord2007Default());
}

TEST(DocxStylesWriterTest, StylesOnIndexesTheFormatLacksAreDroppedWithAWarning) {
    auto doc = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    doc->SetWarningCallback(warnings);
    doc->Styles()->Add(Style::Create(StyleType::Paragraph, 5000, Style::kUserDefined, u"Far away"));
    Style* near = doc->Styles()->Add(StyleType::Paragraph, u"Near");
    near->SetBaseIstd(5000);
    near->SetLinkedIstd(5000);
    const std::string xml = StylesXmlOf(*doc);
    EXPECT_FALSE(Has(xml, "Far away")) << xml;
    const std::string nearXml = StyleElement(xml, "Near");
    EXPECT_FALSE(Has(nearXml, "w:basedOn")) << nearXml;
    EXPECT_FALSE(Has(nearXml, "w:link")) << nearXml;
    bool warned = false;
    for (int32_t i = 0; i < warnings->Count(); ++i) {
        const WarningInfo& warning = *warnings->Item(i);
        warned =
            warned ||
            (warning.Description() == u"Style 'Far away' has style index unsupported by target format." &&
             warning.WarningType() == WarningType::DataLoss && warning.Source() == WarningSource::Docx);
    }
    EXPECT_TRUE(warned);
}

// Styles by name: type, base, next and linked style names, and the font size, as one text each. A
// style that is its own next style shows no next style, as one without any.
std::map<std::u16string, std::u16string> DescribeStyles(Document& doc) {
    std::map<std::u16string, std::u16string> described;
    StyleCollection& styles = *doc.Styles();
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style& style = *styles.StyleAt(i);
        const AttrValue size = style.RunPr()->GetDirectAttr(RunPr::kSize);
        described[std::u16string(style.Name().View())] =
            std::u16string(String::FromAscii(std::to_string(static_cast<int>(style.Type()))).View()) + u"|" +
            std::u16string(style.BaseStyleName().View()) + u"|" +
            (style.NextParagraphStyleName() == style.Name()
                 ? std::u16string()
                 : std::u16string(style.NextParagraphStyleName().View())) +
            u"|" + std::u16string(style.LinkedStyleName().View()) + u"|" +
            std::u16string(String::FromAscii(std::to_string(size.IsNull() ? 0 : size.AsInt32())).View());
    }
    return described;
}

Ref<Document> StyledDocument() {
    auto doc = MakeRef<Document>();
    StyleCollection& styles = *doc->Styles();
    Style* heading = styles.GetBySti(static_cast<int32_t>(StyleIdentifier::Heading1), true);
    heading->RunPr()->SetSize(36);
    Style* quote = styles.Add(StyleType::Paragraph, u"Quote me");
    quote->SetBaseStyleName(u"Heading 1");
    Style* quoteChar = styles.Add(StyleType::Character, u"Quote me Char");
    quote->SetLinkedStyleName(u"Quote me Char");
    quoteChar->RunPr()->SetSize(20);
    styles.Add(StyleType::Paragraph, u"\u00C9t\u00E9 & co");
    Style* next = styles.Add(StyleType::Paragraph, u"Followed");
    next->SetNextParagraphStyleName(u"Quote me");
    Body& body = *doc->FirstSection()->Body();
    body.RemoveAllChildren();
    for (std::u16string_view name : {u"Heading 1", u"Quote me", u"Normal", u"\u00C9t\u00E9 & co"}) {
        auto paragraph = MakeRef<Paragraph>(doc.Get());
        body.AppendChild(paragraph);
        paragraph->ParaPr()->SetAttr(ParaPr::kIstd,
                                     AttrValue::FromInt32(styles.GetByName(String(name))->Istd()));
        paragraph->AppendChild(MakeRef<Run>(doc.Get(), String(name)));
    }
    return doc;
}

TEST(DocxStylesWriterTest, StylesReadBackByNameWithTheirLinks) {
    Ref<Document> doc = StyledDocument();
    const std::map<std::u16string, std::u16string> before = DescribeStyles(*doc);
    for (Saving::OoxmlCompliance compliance : {Saving::OoxmlCompliance::Iso29500_2008_Transitional,
                                               Saving::OoxmlCompliance::Iso29500_2008_Strict}) {
        SCOPED_TRACE(static_cast<int>(compliance));
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        options->SetCompliance(compliance);
        auto stream = MemoryStream::Create(SaveStyled(*doc, options));
        auto reloaded = MakeRef<Document>(stream.Get());
        const std::map<std::u16string, std::u16string> after = DescribeStyles(*reloaded);
        for (const auto& [name, description] : before) {
            const auto found = after.find(name);
            ASSERT_NE(found, after.end()) << String(name).ToUtf8();
            EXPECT_EQ(found->second, description) << String(name).ToUtf8();
        }
        std::vector<std::u16string> paragraphStyles;
        for (Node* node = reloaded->FirstSection()->Body()->FirstChild(); node; node = node->NextSibling()) {
            const AttrValue istd = static_cast<Paragraph*>(node)->ParaPr()->GetDirectAttr(ParaPr::kIstd);
            paragraphStyles.emplace_back(
                reloaded->Styles()->GetByIstd(istd.IsNull() ? 0 : istd.AsInt32())->Name().View());
        }
        const std::vector<std::u16string> expected = {u"Heading 1", u"Quote me", u"Normal",
                                                      u"\u00C9t\u00E9 & co"};
        EXPECT_EQ(paragraphStyles, expected);
    }
}

TEST(DocxStylesWriterTest, XmllintAcceptsTheStylesPart) {
    if (!HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no xmllint";
    Ref<Document> doc = StyledDocument();
    TableStyle& table = *doc->Styles()->Add(StyleType::Table, u"Grid")->AsTableStyle();
    auto region = MakeRef<ConditionalStyle>(TableStyleOverrideType::LastRow);
    region->RunPr()->SetSize(18);
    table.AddConditionalStyle(region);
    ScratchFolder folder;
    const std::string xml = StylesXmlOf(*doc);
    std::ofstream(folder.File("styles.xml"), std::ios::binary) << xml;
    EXPECT_TRUE(RunJudge({"/usr/bin/xmllint", "--noout", folder.File("styles.xml")}));
}

TEST(DocxStylesWriterTest, LibreOfficeReadsTheStyleNames) {
    if (!HasProgram("/usr/bin/soffice"))
        GTEST_SKIP() << "no soffice";
    Ref<Document> doc = StyledDocument();
    ScratchFolder folder;
    ::Quiren::Testing::WriteFile(folder.File("styled.docx"), SaveStyled(*doc));
    ASSERT_TRUE(
        RunJudge({"/usr/bin/soffice", "--headless", "-env:UserInstallation=file://" + folder.File("profile"),
                  "--convert-to", "fodt", "--outdir", folder.Path(), folder.File("styled.docx")}));
    std::ifstream in(folder.File("styled.fodt"));
    std::stringstream all;
    all << in.rdbuf();
    const std::string fodt = all.str();
    EXPECT_TRUE(Has(fodt, "style:display-name=\"Quote me\"")) << fodt.substr(0, 2000);
    EXPECT_TRUE(Has(fodt, "style:display-name=\"\u00C9t\u00E9 &amp; co\"")) << fodt.substr(0, 2000);
}

TEST(DocxStylesWriterTest, ADocumentMadeByPythonDocxKeepsItsParagraphStyleNames) {
    constexpr char kPython[] = "/usr/bin/python3";
    if (!HasProgram(kPython))
        GTEST_SKIP() << "no python3";
    ScratchFolder folder;
    const std::string make =
        "import sys\n"
        "try:\n"
        "    import docx\n"
        "    from docx.enum.style import WD_STYLE_TYPE\n"
        "except ImportError:\n"
        "    sys.exit(3)\n"
        "d = docx.Document()\n"
        "d.styles.add_style('My Custom', WD_STYLE_TYPE.PARAGRAPH).base_style = d.styles['Heading 2']\n"
        "for name in ['Title', 'Heading 1', 'Heading 2', 'Normal', 'List Bullet', 'Quote',\n"
        "             'Intense Quote', 'Caption', 'My Custom', 'No Spacing', 'List Number 2']:\n"
        "    d.add_paragraph(name, style=name)\n"
        "d.save(sys.argv[1])\n";
    const std::string read =
        "import docx, sys\n"
        "d = docx.Document(sys.argv[1])\n"
        "open(sys.argv[2], 'w').write('\\n'.join(p.style.name + '|' + p.text for p in d.paragraphs))\n";
    std::ofstream(folder.File("make.py")) << make;
    std::ofstream(folder.File("read.py")) << read;
    if (!RunJudge({kPython, folder.File("make.py"), folder.File("in.docx")}))
        GTEST_SKIP() << "python3-docx could not make the fixture";
    ASSERT_TRUE(RunJudge({kPython, folder.File("read.py"), folder.File("in.docx"), folder.File("in.txt")}));

    Ref<Document> doc = MakeRef<Document>(String::FromUtf8(folder.File("in.docx")));
    ::Quiren::Testing::WriteFile(folder.File("out.docx"), SaveStyled(*doc));
    ASSERT_TRUE(RunJudge({kPython, folder.File("read.py"), folder.File("out.docx"), folder.File("out.txt")}));
    auto text = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const std::string before = text(folder.File("in.txt"));
    ASSERT_TRUE(Has(before, "My Custom|My Custom")) << before;
    EXPECT_EQ(text(folder.File("out.txt")), before);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
