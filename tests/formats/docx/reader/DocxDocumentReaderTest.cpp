#include "formats/docx/reader/DocxDocumentReader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "JudgeProcess.h"
#include "TestBytes.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/platform/ProcessExecutionResult.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FarEastLayout.h"
#include "model/formatting/FitText.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
#include "model/nodes/SubDocument.h"
#include "model/revisions/records/EditRevision.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"
#include "tests/model/document/FakeFormats.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr const char* kMainType = Testing::kDocxTestMainContentType;
constexpr char kTransitionalMain[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr char kStrictMain[] = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
constexpr char kW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Further entries of a package: name and content.
using ExtraEntries = std::vector<std::pair<std::u16string, std::string>>;

// A raw archive, for the package checks themselves: unlike Testing::DocxTestPackage it can deflate
// the main entry and hold entries no package would name. Its main part is `documentXml` (deflated
// when `deflate`), reached through a
// relationship of `mainType`; `extraEntries` are stored after it. `relationshipsProlog` goes before
// the root element of the package relationships.
Ref<MemoryStream> Package(const std::string& documentXml, const std::string& mainType = kTransitionalMain,
                          const std::string& extraRelationships = "", bool deflate = false,
                          const ExtraEntries& extraEntries = {},
                          const std::string& relationshipsProlog = "") {
    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    writer.AddStoredEntry(
        u"[Content_Types].xml",
        Quiren::Testing::BytesOf("<?xml version=\"1.0\"?><Types "
                                 "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                 "<Default Extension=\"rels\" "
                                 "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                 "<Override PartName=\"/word/document.xml\" ContentType=\"" +
                                 std::string(kMainType) + "\"/></Types>"));
    writer.AddStoredEntry(
        u"_rels/.rels",
        Quiren::Testing::BytesOf(relationshipsProlog +
                                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                 "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                                 mainType + "\" Target=\"word/document.xml\"/>" + extraRelationships +
                                 "</Relationships>"));
    Ref<MemoryStream> content = MemoryStream::Create(Quiren::Testing::BytesOf(documentXml), false);
    if (deflate)
        writer.AddEntry(u"word/document.xml", content.Get());
    else
        writer.AddStoredEntry(u"word/document.xml", Quiren::Testing::BytesOf(documentXml));
    for (const auto& [name, text] : extraEntries)
        writer.AddStoredEntry(String(std::u16string_view(name)), Quiren::Testing::BytesOf(text));
    writer.Finish();
    stream->SetPosition(0);
    return stream;
}

// The main part's root element around body content.
std::string Root(const std::string& content, const std::string& rootAttributes = "") {
    return std::string("<w:document xmlns:w=\"") + kW + "\"" + rootAttributes + "><w:body>" + content +
           "</w:body></w:document>";
}

std::string Body(const std::string& content, const std::string& rootAttributes = "",
                 const std::string& prolog = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" + prolog +
           Root(content, rootAttributes);
}

struct Loaded {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
};

Loaded Load(const Testing::DocxTestPackage& package, bool skipFormatting = false) {
    Loaded loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    options->SetLoadMode(skipFormatting ? 1 : 0);
    loaded.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return loaded;
}

// A package whose main part is `documentXml`, reached through a relationship of `mainType`.
Loaded Load(const std::string& documentXml, const std::string& mainType = kTransitionalMain,
            bool skipFormatting = false) {
    return Load(Testing::DocxTestPackage(documentXml, mainType), skipFormatting);
}

std::vector<Tarnel::Run*> Runs(Paragraph& paragraph) {
    std::vector<Tarnel::Run*> runs;
    for (Node* node = paragraph.FirstChild(); node; node = node->NextSibling())
        if (node->NodeType() == NodeType::Run)
            runs.push_back(static_cast<Tarnel::Run*>(node));
    return runs;
}

Paragraph& NthParagraph(Document& document, int32_t index) {
    Node* node = document.FirstSection()->Body()->FirstChild();
    for (int32_t i = 0; i < index; ++i)
        node = node->NextSibling();
    return *static_cast<Paragraph*>(node);
}

bool HasWarning(const Loaded& loaded, const std::u16string& text) {
    for (int32_t i = 0; i < loaded.warnings->Count(); ++i)
        if (loaded.warnings->Item(i)->Description() == text)
            return true;
    return false;
}

TEST(DocxDocumentReaderTest, ParagraphsRunsAndTheirFormatting) {
    Loaded loaded =
        Load(Body("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                  "<w:r><w:rPr><w:b/><w:i w:val=\"0\"/><w:u w:val=\"single\"/><w:rFonts w:ascii=\"Arial\" "
                  "w:hAnsi=\"Arial\"/><w:sz w:val=\"28\"/><w:color w:val=\"FF0000\"/></w:rPr>"
                  "<w:t xml:space=\"preserve\">Bold </w:t></w:r><w:r><w:t> "
                  "plain</w:t><w:tab/><w:t>end</w:t></w:r></w:p>"
                  "<w:unknownWrapper><w:p><w:r><w:t>Wrapped</w:t></w:r></w:p></w:unknownWrapper>"
                  "<w:sectPr/>"));
    Document& document = *loaded.document;
    EXPECT_EQ(document.OriginalLoadFormat(), LoadFormat::Docx);
    ASSERT_EQ(document.FirstSection()->Body()->Count(), 2);
    Paragraph& first = NthParagraph(document, 0);
    EXPECT_EQ(first.ParaPr()->Alignment(), ParagraphAlignment::Center);
    std::vector<Tarnel::Run*> runs = Runs(first);
    ASSERT_GE(runs.size(), 2u);
    RunPr& bold = *runs[0]->RunPr();
    EXPECT_EQ(runs[0]->GetText(), u"Bold ");
    EXPECT_EQ(bold.Bold(), AttrBoolEx::FromBool(true));
    EXPECT_EQ(bold.Italic(), AttrBoolEx::FromBool(false));
    EXPECT_EQ(bold.Underline(), Underline::Single);
    EXPECT_EQ(bold.NameAscii(), u"Arial");
    EXPECT_EQ(bold.Size(), 28);
    EXPECT_EQ(bold.Color().ToArgb(), static_cast<int32_t>(0xFFFF0000u));
    // A paragraph ends with its mark; the last of a section with the section break.
    EXPECT_EQ(first.GetText(), u"Bold plain\tend\r");
    EXPECT_FALSE(runs[1]->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_EQ(NthParagraph(document, 1).GetText(), u"Wrapped\f");
}

// Content directly under the root is body content; the page background is read without a warning.
TEST(DocxDocumentReaderTest, ContentOutsideTheBody) {
    Loaded loaded = Load(std::string("<w:document xmlns:w=\"") + kW +
                         "\"><w:background w:color=\"FF0000\"/><w:p><w:r><w:t>loose</w:t></w:r></w:p>"
                         "<w:body><w:p><w:r><w:t>inside</w:t></w:r></w:p></w:body></w:document>");
    EXPECT_EQ(loaded.document->GetText(), u"loose\rinside\f");
    EXPECT_EQ(loaded.document->Sections()->Count(), 1);
    EXPECT_EQ(loaded.warnings->Count(), 0);
}

TEST(DocxDocumentReaderTest, FlatPackagesReadAlike) {
    const std::string flat =
        "<?xml version='1.0'?><pkg:package xmlns:pkg='http://schemas.microsoft.com/office/2006/xmlPackage'>"
        "<pkg:part pkg:name='/_rels/.rels' "
        "pkg:contentType='application/vnd.openxmlformats-package.relationships+xml'><pkg:xmlData>"
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Type='" +
        std::string(kTransitionalMain) +
        "' Target='word/document.xml'/></Relationships></pkg:xmlData></pkg:part>"
        "<pkg:part pkg:name='/word/document.xml' pkg:contentType='" +
        std::string(Testing::kDocxTestMainContentType) + "'><pkg:xmlData>" +
        Root("<w:p><w:r><w:t>Flat</w:t></w:r></w:p>") + "</pkg:xmlData></pkg:part></pkg:package>";
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadFormat(LoadFormat::FlatOpc);
    auto document =
        MakeRef<Document>(MemoryStream::Create(Quiren::Testing::BytesOf(flat), false).Get(), options.Get());
    EXPECT_EQ(document->OriginalLoadFormat(), LoadFormat::FlatOpc);
    EXPECT_EQ(document->GetText(), u"Flat\f");
}

TEST(DocxDocumentReaderTest, SectionBreaksAndBreaksBetweenParagraphs) {
    Loaded loaded =
        Load(Body("<w:p><w:r><w:t>One</w:t></w:r></w:p><w:br w:type=\"page\"/>"
                  "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>Two</w:t></w:r></w:p>"
                  "<w:p><w:r><w:t>Three</w:t></w:r></w:p><w:br/><w:sectPr/>"));
    Document& document = *loaded.document;
    ASSERT_NE(document.FirstSection(), document.LastSection());
    EXPECT_EQ(document.FirstSection()->Body()->Count(), 2);
    // The body-level break opens the paragraph after it; one after the last paragraph gets its own.
    std::vector<Tarnel::Run*> second = Runs(NthParagraph(document, 1));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->GetText(), u"\f");
    EXPECT_EQ(second[1]->GetText(), u"Two");
    Tarnel::Body& last = *document.LastSection()->Body();
    ASSERT_EQ(last.Count(), 2);
    std::vector<Tarnel::Run*> closing = Runs(*static_cast<Paragraph*>(last.LastChild()));
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0]->GetText(), u"\v");
}

// Shapes are not read yet: each object outside a paragraph is skipped with one warning and leaves no
// paragraph of its own.
TEST(DocxDocumentReaderTest, ShapesOutsideParagraphsAreSkippedWithAWarning) {
    Loaded loaded =
        Load(Body("<w:p><w:r><w:t>a</w:t></w:r></w:p><w:drawing><w:x/></w:drawing>"
                  "<w:pict><w:p><w:r><w:t>inside</w:t></w:r></w:p></w:pict><w:p/>"));
    EXPECT_EQ(loaded.document->GetText(), u"a\r\f");
    EXPECT_EQ(loaded.warnings->Count(), 2);
}

// A body inside a run closes its paragraph (dropped when still empty) after the text before it, and
// the rest of the run goes into a new one; the paragraph reader finishes that one, never the
// dropped paragraph.
TEST(DocxDocumentReaderTest, ABodyInsideARunSplitsItsParagraph) {
    Loaded loaded =
        Load(Body("<w:p><w:r><w:body><w:p><w:r><w:t>b</w:t></w:r></w:p></w:body><w:t>c</w:t></w:r></w:p>"
                  "<w:p><w:r><w:t>a</w:t><w:body><w:p><w:r><w:t>e</w:t></w:r></w:p><w:p/></w:body></"
                  "w:r><w:r><w:t>d</w:t></w:r></w:p>"));
    std::vector<std::string> texts;
    for (Node* node = loaded.document->FirstSection()->Body()->FirstChild(); node; node = node->NextSibling())
        texts.push_back(node->GetText().ToUtf8());
    EXPECT_EQ(texts, (std::vector<std::string>{"b\r", "c\r", "a\r", "e\r", "\r", "d\f"}));
}

TEST(DocxDocumentReaderTest, BidirectionalControlsBecomeRuns) {
    Loaded loaded =
        Load(Body("<w:p><w:bdo w:val=\"rtl\"><w:r><w:t>a</w:t></w:r><w:r><w:rPr><w:b/></w:rPr>"
                  "<w:t>b</w:t></w:r></w:bdo><w:dir><w:r><w:t>c</w:t></w:r></w:dir></w:p>"));
    std::u16string texts;
    for (Tarnel::Run* run : Runs(NthParagraph(*loaded.document, 0)))
        texts += run->GetText().View();
    EXPECT_EQ(texts, u"\u202Eab\u202C\u202Ac\u202C");
}

TEST(DocxDocumentReaderTest, ParagraphAttributes) {
    Loaded loaded =
        Load(Body("<w:p w:rsidR=\"00A1\" w:rsidRPr=\"xyz\" w:rsidP=\"00B2\" w:paraId=\"0000000A\" "
                  "w:textId=\"zz\"><w:rPr><w:b/></w:rPr><w:r><w:t>x</w:t></w:r></w:p>"
                  "<w:p w:paraId=\"00000000\" w:textId=\"7\"/>"));
    Paragraph& first = NthParagraph(*loaded.document, 0);
    EXPECT_EQ(first.ParaPr()->GetDirectAttr(ParaPr::kRsidP).AsInt32(), 0xB2);
    EXPECT_EQ(first.ParagraphBreakRunPr()->GetDirectAttr(RunPr::kRsidR).AsInt32(), 0xA1);
    EXPECT_FALSE(first.ParagraphBreakRunPr()->ContainsKey(RunPr::kRsidRPr));
    EXPECT_EQ(first.ParagraphBreakRunPr()->Bold(), AttrBoolEx::FromBool(true));
    EXPECT_EQ(first.ParaId(), 10);
    EXPECT_EQ(first.TextId(), INT32_MIN);
    Paragraph& second = NthParagraph(*loaded.document, 1);
    EXPECT_EQ(second.ParaId(), 0);
    EXPECT_EQ(second.TextId(), 7);
}

TEST(DocxDocumentReaderTest, RevisionWrappersMarkTheirRuns) {
    Loaded loaded =
        Load(Body("<w:p><w:ins w:author=\"A\" w:date=\"2024-01-02T03:04:05Z\"><w:r><w:t>new</w:t></w:r>"
                  "<w:del w:author=\"B\"><w:r><w:delText>both</w:delText></w:r></w:del></w:ins>"
                  "<w:moveFrom><w:r><w:t>moved</w:t></w:r></w:moveFrom><w:r><w:t>plain</w:t></w:r></w:p>"));
    std::vector<Tarnel::Run*> runs = Runs(NthParagraph(*loaded.document, 0));
    ASSERT_EQ(runs.size(), 4u);
    auto revision = [](Tarnel::Run* run, int32_t key) {
        return dynamic_cast<Revisions::EditRevision*>(run->RunPr()->GetDirectAttr(key).GetObject());
    };
    ASSERT_NE(revision(runs[0], WordAttrCollection::kInsertRevisionKey), nullptr);
    EXPECT_EQ(revision(runs[0], WordAttrCollection::kInsertRevisionKey)->Author(), u"A");
    EXPECT_EQ(revision(runs[0], WordAttrCollection::kDeleteRevisionKey), nullptr);
    EXPECT_EQ(runs[1]->GetText(), u"both");
    ASSERT_NE(revision(runs[1], WordAttrCollection::kDeleteRevisionKey), nullptr);
    EXPECT_EQ(revision(runs[1], WordAttrCollection::kDeleteRevisionKey)->Author(), u"B");
    EXPECT_NE(revision(runs[1], WordAttrCollection::kInsertRevisionKey), nullptr);
    EXPECT_NE(revision(runs[2], WordAttrCollection::kMoveFromRevisionKey), nullptr);
    EXPECT_EQ(revision(runs[3], WordAttrCollection::kInsertRevisionKey), nullptr);
}

TEST(DocxDocumentReaderTest, BookmarksPairByIdAndCarryTheName) {
    Loaded loaded =
        Load(Body("<w:bookmarkStart w:id=\"3\" w:name=\"outer\"/><w:p><w:r><w:t>a</w:t></w:r>"
                  "<w:bookmarkStart w:id=\"4\" w:name=\"inner\"/><w:r><w:t>b</w:t></w:r>"
                  "<w:bookmarkEnd w:id=\"4\"/><w:bookmarkEnd w:id=\"9\"/><w:bookmarkStart/></w:p>"
                  "<w:bookmarkEnd w:id=\"3\"/><w:p/>"));
    std::vector<std::string> seen;
    for (Node* node = loaded.document->FirstSection()->Body()->FirstChild(); node;
         node = node->NextSibling()) {
        if (node->NodeType() == NodeType::BookmarkStart)
            seen.push_back("[" + static_cast<BookmarkStart*>(node)->Name().ToUtf8());
        if (node->NodeType() == NodeType::BookmarkEnd)
            seen.push_back(static_cast<BookmarkEnd*>(node)->Name().ToUtf8() + "]");
        if (node->NodeType() != NodeType::Paragraph)
            continue;
        for (Node* child = static_cast<Paragraph*>(node)->FirstChild(); child; child = child->NextSibling()) {
            if (child->NodeType() == NodeType::BookmarkStart)
                seen.push_back("[" + static_cast<BookmarkStart*>(child)->Name().ToUtf8());
            else if (child->NodeType() == NodeType::BookmarkEnd)
                seen.push_back(static_cast<BookmarkEnd*>(child)->Name().ToUtf8() + "]");
            else
                seen.push_back(child->GetText().ToUtf8());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"[outer", "a", "[inner", "b", "inner]", "outer]"}));
    EXPECT_EQ(loaded.warnings->Count(), 0);
}

TEST(DocxDocumentReaderTest, BadOnOffValues) {
    // Bold alone tolerates a bad value: it stays unset and the reader says why.
    Loaded loaded = Load(Body("<w:p><w:r><w:rPr><w:b w:val=\"yes\"/></w:rPr><w:t>x</w:t></w:r></w:p>"));
    Tarnel::Run* run = Runs(NthParagraph(*loaded.document, 0)).at(0);
    EXPECT_FALSE(run->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_TRUE(HasWarning(loaded, u"Unknown value 'yes' for an 'onOffType' attribute."));
    try {
        Load(Body("<w:p><w:r><w:rPr><w:i w:val=\"yes\"/></w:rPr><w:t>x</w:t></w:r></w:p>"));
        ADD_FAILURE() << "no error";
    } catch (const FileCorruptedException& e) {
        EXPECT_EQ(e.Message(), u"The document appears to be corrupted and cannot be loaded.");
    }
}

TEST(DocxDocumentReaderTest, ALaterThemeFontReplacesTheName) {
    Loaded loaded = Load(
        Body("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Arial\" w:asciiTheme=\"minorHAnsi\" "
             "w:cs=\"\" w:hint=\"eastAsia\" w:hAnsiTheme=\"unknown\"/></w:rPr><w:t>x</w:t></w:r></w:p>"));
    RunPr& runPr = *Runs(NthParagraph(*loaded.document, 0)).at(0)->RunPr();
    auto* font = dynamic_cast<ComplexFontName*>(runPr.GetDirectAttr(RunPr::kNameAscii).GetObject());
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsThemeFont());
    EXPECT_EQ(font->ThemeFontCore(), Themes::ThemeFontCore::MinorHAnsi);
    EXPECT_FALSE(runPr.ContainsKey(RunPr::kNameBi));
    // An unknown theme token stores the font the run inherits.
    EXPECT_TRUE(runPr.ContainsKey(RunPr::kNameOther));
    // The hint is stored as the model's enumeration, which the writer and the fonts read back.
    EXPECT_EQ(runPr.CharacterCategoryHint(), CharacterCategory::FarEast);
}

TEST(DocxDocumentReaderTest, ComposedRunProperties) {
    Loaded loaded = Load(Body(
        "<w:p><w:r><w:rPr><w:color w:val=\"auto\" w:themeColor=\"accent1\" w:themeTint=\"99\"/>"
        "<w:lang w:val=\"en-US\" w:eastAsia=\"x-none\"/><w:eastAsianLayout w:id=\"3\" w:vert=\"1\" "
        "w:combineBrackets=\"square\"/><w:fitText w:val=\"720\" w:id=\"5\"/><w:oMath w:val=\"0\"/>"
        "<w:bdr w:val=\"double\" w:sz=\"4\"/>"
        "<mc:AlternateContent xmlns:mc=\"urn:mc\"><mc:Choice Requires=\"x\"><w:i/></mc:Choice>"
        "<mc:Fallback><w:caps/></mc:Fallback></mc:AlternateContent><w:glowing/></w:rPr><w:t>x</w:t></w:r>"
        "<w:r><w:rPr><w:color w:themeColor=\"accent1\"/><w:color w:val=\"00FF00\"/><w:lang/></w:rPr>"
        "<w:t>y</w:t></w:r></w:p>"));
    std::vector<Tarnel::Run*> runs = Runs(NthParagraph(*loaded.document, 0));
    ASSERT_EQ(runs.size(), 2u);
    RunPr& first = *runs[0]->RunPr();
    EXPECT_TRUE(first.Color().IsEmpty());
    EXPECT_EQ(first.GetDirectAttr(RunPr::kThemeColor).AsString(), u"accent1");
    EXPECT_EQ(first.GetDirectAttr(RunPr::kThemeTint).AsString(), u"99");
    EXPECT_EQ(first.LocaleId(), 1033);
    EXPECT_EQ(first.LocaleIdFarEast(), 0);
    auto* layout = dynamic_cast<FarEastLayout*>(first.GetDirectAttr(RunPr::kFarEastLayout).GetObject());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->FarEastLayoutId(), 3);
    EXPECT_TRUE(layout->Vertical());
    EXPECT_EQ(layout->CombineBrackets(), 2);
    auto* fit = dynamic_cast<FitText*>(first.GetDirectAttr(RunPr::kFitText).GetObject());
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->Value(), 720);
    EXPECT_EQ(fit->Id(), 5);
    EXPECT_FALSE(first.GetDirectAttr(RunPr::kIsOMath).AsBool());
    ASSERT_NE(first.Border(), nullptr);
    EXPECT_EQ(first.Border()->LineStyle(), LineStyle::Double);
    EXPECT_EQ(first.AllCaps(), AttrBoolEx::FromBool(true));
    EXPECT_FALSE(first.ContainsKey(RunPr::kItalic));
    // Unknown and unused elements are reported as formatting lost.
    EXPECT_GE(loaded.warnings->Count(), 2);
    RunPr& second = *runs[1]->RunPr();
    EXPECT_FALSE(second.ContainsKey(RunPr::kThemeColor));
    EXPECT_EQ(second.Color().ToArgb(), static_cast<int32_t>(0xFF00FF00u));
    EXPECT_EQ(second.LocaleId(), 0);
}

// Malformed files put text inside run properties; it is kept as a run of those properties.
TEST(DocxDocumentReaderTest, TextInsideRunProperties) {
    for (bool skipFormatting : {false, true}) {
        Loaded loaded = Load(Body("<w:p><w:r><w:rPr><w:b/><w:t>in</w:t><w:r><w:t>nested</w:t></w:r></w:rPr>"
                                  "<w:t>after</w:t></w:r></w:p>"),
                             kTransitionalMain, skipFormatting);
        std::vector<Tarnel::Run*> runs = Runs(NthParagraph(*loaded.document, 0));
        std::u16string texts;
        for (Tarnel::Run* run : runs)
            texts += std::u16string(run->GetText().View()) + u"|";
        EXPECT_EQ(texts, u"in|nested|after|") << skipFormatting;
        EXPECT_EQ(runs.at(0)->RunPr()->ContainsKey(RunPr::kBold), !skipFormatting);
    }
}

TEST(DocxDocumentReaderTest, SkippingFormattingKeepsTheText) {
    Loaded loaded = Load(Body("<w:p w:rsidP=\"00B2\"><w:r><w:rPr><w:b/></w:rPr><w:t>x</w:t></w:r></w:p>"),
                         kTransitionalMain, true);
    Paragraph& paragraph = NthParagraph(*loaded.document, 0);
    EXPECT_EQ(paragraph.GetText(), u"x\f");
    EXPECT_FALSE(paragraph.ParaPr()->ContainsKey(ParaPr::kRsidP));
    EXPECT_FALSE(Runs(paragraph).at(0)->RunPr()->ContainsKey(RunPr::kBold));
}

// Signatures cannot be kept yet: the load goes on without them and says so.
TEST(DocxDocumentReaderTest, SignaturesAreDroppedWithAWarning) {
    Loaded loaded = Load(Testing::DocxTestPackage(Body("<w:p/>"))
                             .Relate("", "rId9",
                                     "http://schemas.openxmlformats.org/package/2006/"
                                     "relationships/digital-signature/origin",
                                     "_xmlsignatures/origin.sigs"));
    EXPECT_TRUE(HasWarning(loaded, u"Digital signatures are not loaded and will be lost on save."));
    EXPECT_FALSE(
        HasWarning(Load(Body("<w:p/>")), u"Digital signatures are not loaded and will be lost on save."));
}

// The lookups the element readers use, over the main document entry's relationships.
TEST(DocxDocumentReaderTest, RelationshipLookupsAndPartSwitching) {
    const std::string main = Testing::kDocxTestMainPart;
    Ref<MemoryStream> stream = Testing::DocxTestPackage(Body("<w:p/>"))
                                   .AddEntry("word/other.xml", "<other/>")
                                   .Relate(main, "rId1", "t", "other.xml")
                                   .Relate(main, "rId2", "t", "media\\\\x.png")
                                   .Relate(main, "rId4", "t", "../../../up.xml")
                                   .Relate(main, "rId3", "t", "http://example.com/a", true)
                                   .Save();
    OpcPackaging::OpcPackage package(*stream);
    auto document = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(warnings);
    DocxDocumentReader reader(package, *package.FetchPartByName(u"/word/document.xml"), *document, options,
                              MakeRef<Saving::OoxmlComplianceInfo>(), DocxReaderFactory::StoryReader(),
                              DocxReaderFactory::SectPrReader());
    EXPECT_EQ(reader.GetRelationshipTarget(u"rId1"), u"/word/other.xml");
    EXPECT_EQ(reader.GetRelationshipTarget(u"rId3"), u"http://example.com/a");
    EXPECT_EQ(reader.GetRelationshipTarget(u"rId9"), u"");
    EXPECT_TRUE(reader.IsExternalPackage(u"rId3"));
    EXPECT_FALSE(reader.IsExternalPackage(u"rId9"));
    EXPECT_TRUE(reader.IsExternalImage(u"rId9"));
    EXPECT_FALSE(reader.IsExternalImage(u"rId1"));
    // Names that no part may have are reported; climbing stops at the root.
    EXPECT_EQ(reader.GetRelationshipTargetPart(u"rId2"), nullptr);
    EXPECT_EQ(warnings->Count(), 1);
    EXPECT_EQ(reader.GetRelationshipTarget(u"rId4"), u"/up.xml");
    EXPECT_EQ(reader.SwitchToPartReaderByRelId(u"rId9"), nullptr);
    DocxXmlReader* other = reader.SwitchToPartReaderByRelId(u"rId1");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(reader.XmlReader().LocalName(), u"other");
    EXPECT_EQ(other->Part()->Name(), u"/word/other.xml");
    ASSERT_NE(reader.RestorePartReader(), nullptr);
    EXPECT_EQ(reader.XmlReader().LocalName(), u"document");
    EXPECT_EQ(reader.RestorePartReader(), nullptr);
}

// Pages beyond what the layout can hold are cut to 3052.8 points after the read, with a warning each.
TEST(DocxDocumentReaderTest, OversizedPagesAreTruncated) {
    Loaded loaded =
        Load(Body("<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"80000\" w:h=\"16838\"/></w:sectPr></w:pPr>"
                  "</w:p><w:p/><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"61057\"/></w:sectPr>"));
    Document& document = *loaded.document;
    ASSERT_NE(document.FirstSection(), document.LastSection());
    EXPECT_EQ(document.FirstSection()->SectPr()->PageWidth(), 61056);  // 4000 points
    EXPECT_EQ(document.FirstSection()->SectPr()->PageHeight(), 16838);
    EXPECT_EQ(document.LastSection()->SectPr()->PageWidth(), 11906);
    EXPECT_EQ(document.LastSection()->SectPr()->PageHeight(), 61056);
    std::vector<std::u16string> warnings;
    for (int32_t i = 0; i < loaded.warnings->Count(); ++i)
        warnings.emplace_back(loaded.warnings->Item(i)->Description().View());
    EXPECT_EQ(warnings, (std::vector<std::u16string>{u"PageWidth has been truncated.",
                                                     u"PageHeight has been truncated."}));
}

TEST(DocxDocumentReaderTest, EncryptedPackagesAreNotSupportedYet) {
    EXPECT_THROW((void)MakeRef<Document>(Testing::EncryptedPackage().Get()), UnsupportedFileFormatException);
}

// Loads `bytes` as format Docx; the message of the corrupted-document error, or "" when it loaded.
std::u16string CorruptionOf(const ByteArray& bytes, Ref<WarningInfoCollection> warnings = nullptr) {
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadFormat(LoadFormat::Docx);
    if (warnings)
        options->SetWarningCallback(warnings);
    try {
        (void)MakeRef<Document>(MemoryStream::Create(bytes, false).Get(), options.Get());
    } catch (const FileCorruptedException& e) {
        return std::u16string(e.Message().View());
    }
    return u"";
}

constexpr char16_t kCorrupted[] = u"The document appears to be corrupted and cannot be loaded.";

TEST(DocxDocumentReaderTest, TruncatedPackagesAreCorrupted) {
    const ByteArray whole =
        Package(Body("<w:p><w:r><w:t>text</w:t></w:r></w:p>"), kTransitionalMain, "", true)->ToArray();
    ASSERT_EQ(CorruptionOf(whole), u"");
    for (int32_t length : {4, 30, whole.Length() / 2, whole.Length() - 23, whole.Length() - 1}) {
        ByteArray cut(length);
        for (int32_t i = 0; i < length; ++i)
            cut[i] = whole[i];
        EXPECT_EQ(CorruptionOf(cut), kCorrupted) << length;
    }
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void*);

// The most heap in use since Start, above what was in use then, counted through the sanitizer's
// allocation hooks (installed once; they cannot be removed).
class HeapPeak {
public:
    static void Start() {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        (void)installed;
        base_ = current_.load();
        peak_ = base_.load();
    }
    static int64_t Growth() { return peak_ - base_; }

private:
    static void OnMalloc(const volatile void*, size_t size) {
        const int64_t now = current_ += static_cast<int64_t>(size);
        int64_t peak = peak_;
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }
    static void OnFree(const volatile void* pointer) {
        current_ -= static_cast<int64_t>(__sanitizer_get_allocated_size(pointer));
    }
    static inline std::atomic<int64_t> current_{0};
    static inline std::atomic<int64_t> base_{0};
    static inline std::atomic<int64_t> peak_{0};
};
#endif

// Sets the size fields of every header of the entry `name` to `declared`, leaving its data as it is.
void DeclareSize(ByteArray& zip, const std::string& name, uint32_t declared) {
    auto at = [&zip](int32_t offset) { return static_cast<uint32_t>(zip[offset]); };
    for (int32_t i = 0; i + 46 < zip.Length(); ++i) {
        if (at(i) != 0x50 || at(i + 1) != 0x4B)
            continue;
        const bool local = at(i + 2) == 3 && at(i + 3) == 4;
        const bool central = at(i + 2) == 1 && at(i + 3) == 2;
        const int32_t nameAt = i + (local ? 30 : 46);
        if ((!local && !central) || nameAt + static_cast<int32_t>(name.size()) > zip.Length() ||
            std::memcmp(zip.Data() + nameAt, name.data(), name.size()) != 0)
            continue;
        const int32_t sizeAt = i + (local ? 22 : 24);
        for (int32_t byte = 0; byte < 4; ++byte)
            zip[sizeAt + byte] = static_cast<uint8_t>(declared >> (8 * byte));
    }
}

// A small archive inflating to far more than a part may hold is refused before it is inflated,
// whether it says so in its sizes or hides it behind a small declared size, and the load's heap
// stays near the cap; a package whose entries pass one by one but not together is refused as well.
TEST(DocxDocumentReaderTest, EntriesInflatingPastTheCapsAreRefused) {
    struct Restore {
        ~Restore() {
            OpcPackaging::OpcPackage::SetInflateLimitsForTesting(OpcPackaging::OpcPackage::kMaxPartBytes,
                                                                 OpcPackaging::OpcPackage::kMaxPackageBytes);
        }
    } restore;
    constexpr int64_t kCap = int64_t{1} << 20;
    const std::string huge =
        Body("<w:p><w:r><w:t>" + std::string(size_t{32} << 20, 'x') + "</w:t></w:r></w:p>");
    const ByteArray honest = Package(huge, kTransitionalMain, "", true)->ToArray();
    ASSERT_LT(honest.Length(), kCap);
    ByteArray copy = honest.Clone();
    DeclareSize(copy, "word/document.xml", 1000);
    const ByteArray& hiding = copy;
    const ByteArray small = Package(Body("<w:p/>"))->ToArray();
    ASSERT_EQ(CorruptionOf(small), u"");  // the caches of a first load fill outside the measurement
    OpcPackaging::OpcPackage::SetInflateLimitsForTesting(kCap, OpcPackaging::OpcPackage::kMaxPackageBytes);
    for (const ByteArray* bytes : {&honest, &hiding}) {
#if defined(__SANITIZE_ADDRESS__)
        HeapPeak::Start();
#endif
        EXPECT_EQ(CorruptionOf(*bytes), kCorrupted) << (bytes == &honest ? "honest" : "hiding");
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(HeapPeak::Growth(), kCap) << (bytes == &honest ? "honest" : "hiding");
#endif
    }
    const std::string text = Body("<w:p><w:r><w:t>" + std::string(2000, 'x') + "</w:t></w:r></w:p>");
    OpcPackaging::OpcPackage::SetInflateLimitsForTesting(OpcPackaging::OpcPackage::kMaxPartBytes,
                                                         static_cast<int64_t>(text.size()) + 1);
    EXPECT_EQ(CorruptionOf(Package(text)->ToArray()), kCorrupted);
}

// A document type is refused in every entry the load reads, before anything in it is expanded or
// fetched: the local file an external entity names is not even opened.
TEST(DocxDocumentReaderTest, DocumentTypesAreRefusedWhereverTheyStand) {
    Quiren::Testing::ScratchFolder folder;
    const std::string secret = folder.File("secret.txt");
    Quiren::Testing::WriteFile(secret, Quiren::Testing::BytesOf("never to be read"));
    const timespec times[2] = {{946684800, 0}, {0, UTIME_NOW}};  // read in 2000, written now
    ASSERT_EQ(::utimensat(AT_FDCWD, secret.c_str(), times, 0), 0);
    // Ten levels of ten references each, beside the entity naming the file.
    std::string prolog =
        "<!DOCTYPE r [<!ENTITY s SYSTEM \"file://" + secret + "\"><!ENTITY a0 \"aaaaaaaaaa\">";
    for (int level = 1; level < 10; ++level) {
        prolog += "<!ENTITY a" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            prolog += "&a" + std::to_string(level - 1) + ";";
        prolog += "\">";
    }
    prolog += "]>";
    // Each entry with the prolog and the references, and as a control without either.
    auto packages = [&prolog](const std::string& references, bool withProlog) {
        const std::string before = withProlog ? prolog : "";
        auto types = MemoryStream::Create();
        Common::ZipWriterPal writer(types.Get());
        writer.AddStoredEntry(
            u"[Content_Types].xml",
            Quiren::Testing::BytesOf(before + "<Types><Default Extension=\"xml\" ContentType=\"" + kMainType +
                                     "\"/><Default Extension=\"rels\" ContentType=\"" + references +
                                     "\"/></Types>"));
        writer.AddStoredEntry(u"_rels/.rels",
                              Quiren::Testing::BytesOf("<Relationships><Relationship Id=\"rId1\" Type=\"" +
                                                       std::string(kTransitionalMain) +
                                                       "\" Target=\"word/document.xml\"/></Relationships>"));
        writer.AddStoredEntry(u"word/document.xml", Quiren::Testing::BytesOf(Body("<w:p/>")));
        writer.Finish();
        return std::vector<std::pair<const char*, Ref<MemoryStream>>>{
            {"main part", Package(Body("<w:p><w:r><w:t>" + references + "</w:t></w:r></w:p>", "", before))},
            {"content types", types},
            {"package relationships",
             Package(Body("<w:p/>"), kTransitionalMain,
                     "<Relationship Id=\"rId9\" Type=\"t\" Target=\"" + references + "\"/>", false, {},
                     before)},
        };
    };
    for (const auto& [name, package] : packages("x", false))
        EXPECT_EQ(CorruptionOf(package->ToArray()), u"") << name;
    for (const auto& [name, package] : packages("&s;&a9;", true))
        EXPECT_EQ(CorruptionOf(package->ToArray()), kCorrupted) << name;
    struct stat status {};
    ASSERT_EQ(::stat(secret.c_str(), &status), 0);
    EXPECT_EQ(status.st_atim.tv_sec, 946684800);
}

// Entry names that would climb out of the package or mean another folder are not loaded, so that
// nothing we save carries them, neither through the package alone nor through the document.
TEST(DocxDocumentReaderTest, EntriesNamedOutsideThePackageAreLeftOut) {
    const ByteArray bytes =
        Package(Body("<w:p/>"), kTransitionalMain, "", false,
                {{u"../evil.xml", "<x/>"}, {u"word\\..\\x.xml", "<x/>"}, {u"word/kept.xml", "<x/>"}})
            ->ToArray();
    auto warnings = MakeRef<WarningInfoCollection>();
    ASSERT_EQ(CorruptionOf(bytes, warnings), u"");
    std::vector<std::u16string> descriptions;
    for (int32_t i = 0; i < warnings->Count(); ++i)
        descriptions.emplace_back(warnings->Item(i)->Description().View());
    EXPECT_EQ(descriptions, (std::vector<std::u16string>{
                                u"Entry '../evil.xml' has no valid part name and is skipped.",
                                u"Entry 'word\\..\\x.xml' has no valid part name and is skipped."}));

    Quiren::Testing::ScratchFolder folder;
    auto source = MemoryStream::Create(bytes, false);
    OpcPackaging::OpcPackage package(*source);
    EXPECT_NE(package.GetPartByName(u"/word/kept.xml"), nullptr);
    package.UpdateRelationshipsAndContentTypes();
    auto repacked = MemoryStream::Create();
    package.Save(*repacked);
    Quiren::Testing::WriteFile(folder.File("package.docx"), repacked->ToArray());
    auto document = MakeRef<Document>(MemoryStream::Create(bytes, false).Get());
    auto saved = MemoryStream::Create();
    document->Save(saved.Get(), SaveFormat::Docx);
    Quiren::Testing::WriteFile(folder.File("document.docx"), saved->ToArray());
    if (!Quiren::Testing::HasProgram("/usr/bin/python3"))
        GTEST_SKIP() << "no python3 to list the entries";
    Array<String> arguments{u"-c",
                            u"import sys, zipfile\n"
                            u"for path in sys.argv[1:]:\n"
                            u"    print(' '.join(sorted(zipfile.ZipFile(path).namelist())))\n",
                            String::FromUtf8(folder.File("package.docx")),
                            String::FromUtf8(folder.File("document.docx"))};
    Ref<ProcessExecutionResult> listed = PlatformUtilPal::RunProcess(u"/usr/bin/python3", arguments);
    ASSERT_TRUE(listed->Successful());
    const std::string output = listed->Output().ToUtf8();
    const size_t lineEnd = output.find('\n');
    EXPECT_EQ(output.substr(0, lineEnd), "[Content_Types].xml _rels/.rels word/document.xml word/kept.xml");
    const std::string ours = output.substr(lineEnd + 1);
    EXPECT_NE(ours.find("word/document.xml"), std::string::npos) << ours;
    for (const char* refused : {"evil", "x.xml", "..", "\\"})
        EXPECT_EQ(ours.find(refused), std::string::npos) << ours;
}

TEST(DocxDocumentReaderTest, ConformanceClass) {
    struct Case {
        std::string mainType;
        std::string rootAttributes;
        Saving::OoxmlCompliance expected;
    };
    const Case cases[] = {
        {kTransitionalMain, " conformance=\"strict\"", Saving::OoxmlCompliance::Ecma376_2006},
        {kStrictMain, " conformance=\"strict\"", Saving::OoxmlCompliance::Iso29500_2008_Strict},
        {kStrictMain, "", Saving::OoxmlCompliance::Iso29500_2008_Transitional},
    };
    for (const Case& c : cases) {
        Loaded loaded = Load(Body("<w:p><w:r><w:t>x</w:t></w:r></w:p>", c.rootAttributes), c.mainType);
        EXPECT_EQ(loaded.document->ComplianceInfo()->Compliance(), c.expected)
            << c.mainType << c.rootAttributes;
        EXPECT_EQ(NthParagraph(*loaded.document, 0).GetText(), u"x\f");
    }
}

// Each is refused as a corrupted document.
TEST(DocxDocumentReaderTest, HostileInputIsCorrupted) {
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<w:x>";
    std::string entities =
        "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>";
    struct Case {
        const char* name;
        std::string xml;
        std::string mainType;
    };
    const Case cases[] = {
        {"nested entities", Body("<w:p><w:r><w:t>&b;</w:t></w:r></w:p>", "", entities), kTransitionalMain},
        {"external entity",
         Body("<w:p><w:r><w:t>&e;</w:t></w:r></w:p>", "",
              "<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"),
         kTransitionalMain},
        {"deep wrappers", Body("<w:p><w:r><w:t>x</w:t></w:r></w:p>" + deep), kTransitionalMain},
        {"missing main part", Body("<w:p/>"), "other"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.xml, c.mainType);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileCorruptedException& e) {
            EXPECT_EQ(e.Message(), u"The document appears to be corrupted and cannot be loaded.") << c.name;
            EXPECT_NE(e.InnerException(), nullptr) << c.name;
        }
    }
    // A main part inflating past the (lowered) part limit.
    OpcPackaging::OpcPackage::SetInflateLimitsForTesting(4096, OpcPackaging::OpcPackage::kMaxPackageBytes);
    EXPECT_THROW(Load(Body("<w:p><w:r><w:t>" + std::string(5000, 'x') + "</w:t></w:r></w:p>")),
                 FileCorruptedException);
    OpcPackaging::OpcPackage::SetInflateLimitsForTesting(OpcPackaging::OpcPackage::kMaxPartBytes,
                                                         OpcPackaging::OpcPackage::kMaxPackageBytes);
    try {
        Load(Body("<w:p/>"), "other");
    } catch (const FileCorruptedException& e) {
        ASSERT_NE(e.InnerException(), nullptr);
        EXPECT_EQ(e.InnerException()->Message(),
                  u"Cannot find target of relationship '" +
                      std::u16string(kStrictMain, kStrictMain + sizeof(kStrictMain) - 1) + u"'");
    }
}

// The paragraph's children in a short form: field characters as {, | and }, a form field as #,
// move ranges as <from:id ... id> and <to:id, bookmarks as [name ... name], runs as their text.
std::string Dump(Paragraph& paragraph) {
    std::string out;
    for (Node* node = paragraph.FirstChild(); node; node = node->NextSibling()) {
        switch (node->NodeType()) {
            case NodeType::FieldStart:
                out += "{";
                break;
            case NodeType::FieldSeparator:
                out += "|";
                break;
            case NodeType::FieldEnd:
                out += "}";
                break;
            case NodeType::FormField:
                out += "#";
                break;
            case NodeType::MoveFromRangeStart:
                out += "<from:" + std::to_string(static_cast<MoveRangeStart*>(node)->Id());
                break;
            case NodeType::MoveToRangeStart:
                out += "<to:" + std::to_string(static_cast<MoveRangeStart*>(node)->Id());
                break;
            case NodeType::MoveFromRangeEnd:
            case NodeType::MoveToRangeEnd:
                out += std::to_string(static_cast<MoveRangeEnd*>(node)->Id()) + ">";
                break;
            case NodeType::BookmarkStart:
                out += "[" + static_cast<BookmarkStart*>(node)->Name().ToUtf8();
                break;
            case NodeType::BookmarkEnd:
                out += static_cast<BookmarkEnd*>(node)->Name().ToUtf8() + "]";
                break;
            default:
                out += node->GetText().ToUtf8();
                break;
        }
    }
    return out;
}

Revisions::EditRevision* RevisionOf(const Node& node, int32_t key) {
    const RunPr* runPr = dynamic_cast<const Inline&>(node).RunPr();
    return dynamic_cast<Revisions::EditRevision*>(runPr->GetDirectAttr(key).GetObject());
}

TEST(DocxDocumentReaderTest, HyperlinksBecomeHyperlinkFields) {
    struct Case {
        const char* hyperlink;
        const char* dump;
    };
    const Case cases[] = {
        {"<w:hyperlink w:anchor=\"top\">", "{ HYPERLINK \\l \"top\"  \\h |go}"},
        {"<w:hyperlink r:id=\"rId7\" w:history=\"1\">", "{ HYPERLINK \"http://example.com/a?b=1\" |go}"},
        {"<w:hyperlink r:id=\"rId7\" w:anchor=\"x\" w:tooltip=\"Tip\" w:tgtFrame=\"_blank\" "
         "w:docLocation=\"2\" w:history=\"0\">",
         "{ HYPERLINK \"http://example.com/a?b=1\" \\l \"x\" \\o \"Tip\" \\t \"_blank\" \\s \"2\"  \\h |go}"},
        // An unknown relationship gives the empty address; the field is built all the same.
        {"<w:hyperlink r:id=\"rId9\">", "{ HYPERLINK  \\h |go}"},
    };
    for (const Case& c : cases) {
        Loaded loaded =
            Load(Testing::DocxTestPackage(
                     Body(std::string("<w:p><w:r><w:t>a</w:t></w:r>") + c.hyperlink +
                              "<w:r><w:t>go</w:t></w:r></w:hyperlink></w:p>",
                          " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""))
                     .Relate(Testing::kDocxTestMainPart, "rId7", Testing::DocxTestRelType("hyperlink"),
                             "http://example.com/a?b=1", true));
        Paragraph& paragraph = NthParagraph(*loaded.document, 0);
        EXPECT_EQ(Dump(paragraph), std::string("a") + c.dump) << c.hyperlink;
        auto* start = dynamic_cast<Fields::FieldStart*>(paragraph.FirstChild()->NextSibling());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->FieldType(), Fields::FieldType::FieldHyperlink);
        EXPECT_EQ(loaded.warnings->Count(), 0) << c.hyperlink;
    }
}

TEST(DocxDocumentReaderTest, HyperlinkDetailsCarryOverToTheField) {
    // A hidden last run hides the field; an unknown attribute is named in a warning; the content
    // may hold further wrappers and bookmarks.
    Loaded loaded =
        Load(Body("<w:p><w:hyperlink w:anchor=\"b\" w:odd=\"1\"><w:bookmarkStart w:id=\"1\" w:name=\"in\"/>"
                  "<w:smartTag><w:r><w:t>x</w:t></w:r></w:smartTag><w:bookmarkEnd w:id=\"1\"/>"
                  "<w:r><w:rPr><w:vanish/></w:rPr><w:t>y</w:t></w:r></w:hyperlink></w:p>"));
    Paragraph& paragraph = NthParagraph(*loaded.document, 0);
    EXPECT_EQ(Dump(paragraph), "{ HYPERLINK \\l \"b\"  \\h |[inxin]y}");
    for (Node* node = paragraph.FirstChild(); node; node = node->NextSibling()) {
        if (node->NodeType() == NodeType::BookmarkStart || node->NodeType() == NodeType::BookmarkEnd)
            continue;
        // The smart tag is kept as a node around the run "x", which the hidden run does not touch.
        if (node->NodeType() == NodeType::SmartTag)
            continue;
        EXPECT_EQ(static_cast<Inline*>(node)->RunPr()->GetDirectAttr(RunPr::kHidden).AsBoolEx(),
                  AttrBoolEx::FromBool(true))
            << node->GetText().ToUtf8();
    }
    EXPECT_TRUE(HasWarning(loaded, u"odd"));
}

TEST(DocxDocumentReaderTest, RevisionMarksInPropertiesAndAroundContent) {
    Loaded loaded = Load(Body(
        "<w:p><w:pPr><w:jc w:val=\"center\"/><w:pPrChange w:id=\"1\" w:author=\"P\"><w:pPr/></w:pPrChange>"
        "<w:rPr><w:ins w:id=\"2\" w:author=\"M\"/></w:rPr></w:pPr>"
        "<w:r><w:rPr><w:b/><w:rPrChange w:id=\"3\" w:author=\"F\"><w:rPr><w:i/></w:rPr></w:rPrChange>"
        "</w:rPr><w:t>a</w:t></w:r>"
        "<w:r><w:rPr><w:del w:id=\"4\" w:author=\"D\" w:date=\"2024-05-06T07:08:09Z\"/></w:rPr>"
        "<w:delText>b</w:delText></w:r></w:p>"
        "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/><w:ins w:id=\"5\" w:author=\"N\"/>"
        "</w:numPr></w:pPr><w:r><w:t>c</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:numPr><w:numberingChange w:id=\"6\" w:author=\"O\" w:original=\"%1:3:0:.\"/>"
        "</w:numPr></w:pPr></w:p>"));
    Paragraph& first = NthParagraph(*loaded.document, 0);
    // The paragraph keeps what the change recorded as before; the revision holds what it became.
    EXPECT_FALSE(first.ParaPr()->ContainsKey(ParaPr::kAlignment));
    ASSERT_NE(first.ParaPr()->FormatRevision(), nullptr);
    EXPECT_EQ(first.ParaPr()->FormatRevision()->Author(), u"P");
    EXPECT_TRUE(first.ParaPr()->FormatRevision()->RevPr()->ContainsKey(ParaPr::kAlignment));
    // The paragraph mark was inserted.
    auto* mark = dynamic_cast<Revisions::EditRevision*>(
        first.ParagraphBreakRunPr()->GetDirectAttr(WordAttrCollection::kInsertRevisionKey).GetObject());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Author(), u"M");

    std::vector<Tarnel::Run*> runs = Runs(first);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0]->RunPr()->ContainsKey(RunPr::kItalic));
    EXPECT_FALSE(runs[0]->RunPr()->ContainsKey(RunPr::kBold));
    ASSERT_NE(runs[0]->RunPr()->FormatRevision(), nullptr);
    EXPECT_EQ(runs[0]->RunPr()->FormatRevision()->Author(), u"F");
    EXPECT_TRUE(runs[0]->RunPr()->FormatRevision()->RevPr()->ContainsKey(RunPr::kBold));
    Revisions::EditRevision* deletion = RevisionOf(*runs[1], WordAttrCollection::kDeleteRevisionKey);
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(deletion->Type(), Revisions::EditRevision::kDelete);
    EXPECT_EQ(deletion->Author(), u"D");
    EXPECT_EQ(deletion->DateTime().Year(), 2024);

    auto* numbering = dynamic_cast<Revisions::ParagraphNumberRevision*>(
        NthParagraph(*loaded.document, 1).ParaPr()->NumberRevision());
    ASSERT_NE(numbering, nullptr);
    EXPECT_TRUE(numbering->IsInsertion());
    EXPECT_EQ(numbering->Author(), u"N");
    auto* change = dynamic_cast<Revisions::ParagraphNumberRevision*>(
        NthParagraph(*loaded.document, 2).ParaPr()->NumberRevision());
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->WasNumbered());
    EXPECT_EQ(change->NumberFormat(), std::u16string(u"\u0000.", 2));
    EXPECT_EQ(change->NumberValues()[0], 3);
}

TEST(DocxDocumentReaderTest, SectionPropertyChangesKeepWhatDiffers) {
    Loaded loaded = Load(
        Body("<w:p><w:r><w:t>x</w:t></w:r></w:p><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
             "<w:pgMar w:left=\"1000\" w:top=\"700\"/><w:sectPrChange w:id=\"1\" w:author=\"S\"><w:sectPr>"
             "<w:pgMar w:left=\"2000\" w:top=\"700\"/></w:sectPr></w:sectPrChange></w:sectPr>"));
    SectPr& sectPr = *loaded.document->FirstSection()->SectPr();
    EXPECT_EQ(sectPr.LeftMargin(), 2000);
    EXPECT_EQ(sectPr.PageWidth(), 12240);
    ASSERT_NE(sectPr.FormatRevision(), nullptr);
    EXPECT_EQ(sectPr.FormatRevision()->Author(), u"S");
    AttrCollection& after = *sectPr.FormatRevision()->RevPr();
    EXPECT_EQ(after.GetDirectAttr(SectPr::kLeftMargin).AsInt32(), 1000);
    EXPECT_FALSE(after.ContainsKey(SectPr::kTopMargin));
    EXPECT_FALSE(after.ContainsKey(SectPr::kPageWidth));
}

TEST(DocxDocumentReaderTest, EditableRangesSubdocumentsAndListReferencesAmongRuns) {
    Loaded loaded =
        Load(Testing::DocxTestPackage(
                 Body("<w:p><w:permStart w:id=\"4\" w:edGrp=\"everyone\"/><w:r><w:t>a</w:t></w:r><w:permEnd "
                      "w:id=\"4\"/>"
                      "<w:subDoc r:id=\"rId3\"/><w:numPr><w:ilvl w:val=\"1\"/><w:numId "
                      "w:val=\"3\"/></w:numPr></w:p>",
                      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""))
                 .Relate(Testing::kDocxTestMainPart, "rId3", Testing::DocxTestRelType("subDocument"),
                         "sub/part%20one.docx", true));
    Paragraph& paragraph = NthParagraph(*loaded.document, 0);
    std::vector<NodeType> types;
    for (Node* node = paragraph.FirstChild(); node; node = node->NextSibling())
        types.push_back(node->NodeType());
    EXPECT_EQ(types, (std::vector<NodeType>{NodeType::EditableRangeStart, NodeType::Run,
                                            NodeType::EditableRangeEnd, NodeType::SubDocument}));
    // Made absolute against the document's location (the working folder for a stream).
    EXPECT_TRUE(static_cast<SubDocument*>(paragraph.LastChild())->FileName().EndsWith(u"/sub/part one.docx"))
        << static_cast<SubDocument*>(paragraph.LastChild())->FileName().ToUtf8();
    EXPECT_EQ(paragraph.ParaPr()->ListId(), 3);
    EXPECT_EQ(paragraph.ParaPr()->ListLevel(), 1);
}

// Hyperlinks and revision wrappers nest under the shared depth limit.
TEST(DocxDocumentReaderTest, DeeplyNestedInlineWrappersAreRefused) {
    for (const std::string& wrapper :
         {std::string("w:hyperlink"), std::string("w:ins"), std::string("w:moveTo")}) {
        std::string open;
        std::string close;
        for (int i = 0; i < 300; ++i) {
            open += "<" + wrapper + ">";
            close = "</" + wrapper + ">" + close;
        }
        try {
            Load(Body("<w:p>" + open + "<w:r><w:t>x</w:t></w:r>" + close + "</w:p>"));
            ADD_FAILURE() << wrapper << ": no error";
        } catch (const FileCorruptedException& e) {
            ASSERT_NE(e.InnerException(), nullptr) << wrapper;
            EXPECT_EQ(e.InnerException()->Message(), u"The document nests its content too deeply.")
                << wrapper;
        }
    }
    // Within the limit they read.
    EXPECT_EQ(Dump(NthParagraph(*Load(Body("<w:p><w:ins><w:hyperlink w:anchor=\"a\"><w:del><w:r><w:t>x</w:t>"
                                           "</w:r></w:del></w:hyperlink></w:ins></w:p>"))
                                     .document,
                                0)),
              "{ HYPERLINK \\l \"a\"  \\h |x}");
}

// Marks among a run's children (as math runs carry them) give the run its revision and the
// properties inside them, without a format revision.
TEST(DocxDocumentReaderTest, RevisionMarksInsideARun) {
    Loaded loaded =
        Load(Body("<w:p><w:r><w:rPr><w:i/></w:rPr><w:ins w:id=\"1\" w:author=\"X\"><w:rPr><w:b/></w:rPr>"
                  "<w:t>m</w:t></w:ins></w:r><w:r><w:del w:author=\"Y\"><w:t>n</w:t></w:del></w:r></w:p>"));
    std::vector<Tarnel::Run*> runs = Runs(NthParagraph(*loaded.document, 0));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->GetText(), u"m");
    ASSERT_NE(RevisionOf(*runs[0], WordAttrCollection::kInsertRevisionKey), nullptr);
    EXPECT_EQ(RevisionOf(*runs[0], WordAttrCollection::kInsertRevisionKey)->Author(), u"X");
    EXPECT_TRUE(runs[0]->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_FALSE(runs[0]->RunPr()->ContainsKey(RunPr::kItalic));
    EXPECT_EQ(runs[0]->RunPr()->FormatRevision(), nullptr);
    ASSERT_NE(RevisionOf(*runs[1], WordAttrCollection::kDeleteRevisionKey), nullptr);
    EXPECT_EQ(RevisionOf(*runs[1], WordAttrCollection::kDeleteRevisionKey)->Author(), u"Y");
}

TEST(DocxDocumentReaderTest, MoveRangesAndTheirRevisions) {
    Loaded loaded = Load(
        Body("<w:p><w:moveFromRangeStart w:id=\"7\" w:name=\"move1\" w:author=\"A\"/>"
             "<w:r><w:t>out</w:t></w:r>"
             "<w:moveFrom w:id=\"8\" w:author=\"A\"><w:r><w:t>gone</w:t></w:r></w:moveFrom>"
             "<w:moveFromRangeEnd w:id=\"7\"/><w:moveToRangeStart w:id=\"-9\" w:name=\"move1\"/>"
             "<w:moveTo w:author=\"A\"><w:r><w:t>here</w:t></w:r></w:moveTo><w:moveToRangeEnd w:id=\"9\"/>"
             "<w:moveFromRangeStart w:name=\"noId\"/></w:p>"));
    Paragraph& paragraph = NthParagraph(*loaded.document, 0);
    EXPECT_EQ(Dump(paragraph), "<from:7outgone7><to:9here9>");
    auto* start = dynamic_cast<MoveFromRangeStart*>(paragraph.FirstChild());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Name(), u"move1");
    EXPECT_EQ(start->Author(), u"A");
    std::vector<Tarnel::Run*> runs = Runs(paragraph);
    // The range marks only math; the wrapper marks its runs.
    EXPECT_EQ(RevisionOf(*runs[0], WordAttrCollection::kMoveFromRevisionKey), nullptr);
    ASSERT_NE(RevisionOf(*runs[1], WordAttrCollection::kMoveFromRevisionKey), nullptr);
    EXPECT_NE(RevisionOf(*runs[2], WordAttrCollection::kMoveToRevisionKey), nullptr);
    EXPECT_EQ(RevisionOf(*runs[2], WordAttrCollection::kMoveFromRevisionKey), nullptr);
    EXPECT_TRUE(
        HasWarning(loaded, u"Negative Ids are not supported by QN, Id was corrected to positive value"));
}

// Move ranges start and end between paragraphs too.
TEST(DocxDocumentReaderTest, MoveRangesBetweenParagraphs) {
    Loaded loaded =
        Load(Body("<w:moveFromRangeStart w:id=\"3\" w:name=\"m\"/><w:p><w:moveFrom><w:r><w:t>a</w:t>"
                  "</w:r></w:moveFrom></w:p><w:moveFromRangeEnd w:id=\"3\"/><w:p/>"));
    auto* start =
        dynamic_cast<MoveFromRangeStart*>(loaded.document->GetChild(NodeType::MoveFromRangeStart, 0, true));
    auto* end =
        dynamic_cast<MoveFromRangeEnd*>(loaded.document->GetChild(NodeType::MoveFromRangeEnd, 0, true));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->Name(), u"m");
    EXPECT_EQ(end->Id(), 3);
    EXPECT_EQ(loaded.warnings->Count(), 0);
}

TEST(DocxDocumentReaderTest, AMoveEndWithoutItsStartIsDropped) {
    const std::u16string missing =
        u"The start element of moved content is missed. End element will be ignored.";
    // After an insertion in the same story: no node, one warning.
    Loaded afterInsertion =
        Load(Body("<w:p><w:ins w:id=\"1\" w:author=\"A\"><w:r><w:t>a</w:t></w:r></w:ins>"
                  "<w:moveToRangeEnd w:id=\"2\"/></w:p>"));
    EXPECT_EQ(Dump(NthParagraph(*afterInsertion.document, 0)), "a");
    ASSERT_EQ(afterInsertion.warnings->Count(), 1);
    EXPECT_EQ(afterInsertion.warnings->Item(0)->Description(), missing);
    EXPECT_EQ(afterInsertion.warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);
    // As the first revision markup: no node, no warning.
    Loaded first = Load(Body("<w:p><w:r><w:t>a</w:t></w:r><w:moveToRangeEnd w:id=\"2\"/></w:p>"));
    EXPECT_EQ(Dump(NthParagraph(*first.document, 0)), "a");
    EXPECT_EQ(first.warnings->Count(), 0);
}

TEST(DocxDocumentReaderTest, BookmarkColumnsDisplacementAndRepeatedIds) {
    Loaded loaded = Load(
        Body("<w:p><w:bookmarkStart w:id=\"1\" w:name=\"cols\" w:colFirst=\"1\" w:colLast=\"3\"/>"
             "<w:bookmarkStart w:id=\"2\" w:name=\"half\" w:colFirst=\"1\" w:displacedByCustomXml=\"prev\"/>"
             "<w:bookmarkStart w:id=\"3\" w:name=\"first\"/><w:bookmarkStart w:id=\"3\" w:name=\"second\"/>"
             "<w:r><w:t>x</w:t></w:r><w:bookmarkEnd w:id=\"3\"/><w:bookmarkEnd w:id=\"3\"/>"
             "<w:bookmarkEnd w:id=\"2\"/><w:bookmarkEnd w:id=\"1\"/></w:p>"));
    Paragraph& paragraph = NthParagraph(*loaded.document, 0);
    // A second start on an open id names the end, so both ends read "second"; the load's repairs
    // then drop the second end and the start "first" that nothing closes.
    EXPECT_EQ(Dump(paragraph), "[cols[half[secondxsecond]half]cols]");
    auto* columns = static_cast<BookmarkStart*>(paragraph.FirstChild());
    EXPECT_TRUE(columns->IsColumn());
    EXPECT_EQ(columns->FirstColumn(), 1);
    EXPECT_EQ(columns->LastColumn(), 3);
    auto* half = static_cast<BookmarkStart*>(columns->NextSibling());
    EXPECT_FALSE(half->IsColumn());
    EXPECT_EQ(half->DisplacedBy(), DisplacedByType::Previous);
}

TEST(DocxDocumentReaderTest, FormFieldsTakeTheirFieldData) {
    Loaded loaded = Load(
        Body("<w:p><w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Name1\"/><w:enabled/>"
             "<w:calcOnExit w:val=\"0\"/><w:textInput><w:maxLength w:val=\"12\"/></w:textInput></w:ffData>"
             "</w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\"> FORMTEXT </w:instrText></w:r>"
             "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>value</w:t></w:r>"
             "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"));
    Paragraph& paragraph = NthParagraph(*loaded.document, 0);
    EXPECT_EQ(Dump(paragraph), "{ FORMTEXT #|value}");
    auto* formField =
        dynamic_cast<Fields::FormField*>(loaded.document->GetChild(NodeType::FormField, 0, true));
    ASSERT_NE(formField, nullptr);
    EXPECT_EQ(formField->Name(), u"Name1");
    EXPECT_TRUE(formField->Enabled());
    EXPECT_FALSE(formField->CalculateOnExit());
    EXPECT_EQ(formField->MaxLength(), 12);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
