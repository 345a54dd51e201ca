#include "formats/docx/writer/DocxWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/ZipReaderPal.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "formats/docx/writer/OpcPartsComparer.h"
#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/Font.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/DigitalSignatureDetails.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/TablePr.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

using ::Quiren::Testing::HasProgram;
using ::Quiren::Testing::RunJudge;
using ::Quiren::Testing::ScratchFolder;

constexpr char kPython[] = "/usr/bin/python3";

// Paragraphs of a new document; each paragraph a list of runs.
struct RunText {
    std::u16string text;
    bool bold = false;
    bool italic = false;
    double size = 0;  // 0: not set
};
using ParagraphRuns = std::vector<RunText>;

Paragraph* AddParagraph(Body& body, const ParagraphRuns& runs) {
    DocumentBase* doc = body.Document();
    auto paragraph = MakeRef<Paragraph>(doc);
    body.AppendChild(paragraph);
    for (const RunText& wanted : runs) {
        auto run = MakeRef<Run>(doc, String(std::u16string_view(wanted.text)));
        if (wanted.bold)
            run->Font()->SetBold(true);
        if (wanted.italic)
            run->Font()->SetItalic(true);
        if (wanted.size > 0)
            run->Font()->SetSize(wanted.size);
        paragraph->AppendChild(run);
    }
    return paragraph.Get();
}

// A table of rows of one-paragraph cells, appended to the body.
void AddTable(Body& body, const std::vector<std::vector<std::u16string>>& rows) {
    DocumentBase* doc = body.Document();
    auto table = MakeRef<Tables::Table>(doc);
    body.AppendChild(table);
    for (const auto& texts : rows) {
        auto row = MakeRef<Tables::Row>(doc);
        table->AppendChild(row);
        for (const std::u16string& text : texts) {
            auto cell = MakeRef<Tables::Cell>(doc);
            row->AppendChild(cell);
            auto paragraph = MakeRef<Paragraph>(doc);
            cell->AppendChild(paragraph);
            paragraph->AppendChild(MakeRef<Run>(doc, String(std::u16string_view(text))));
        }
    }
}

Body& AddSection(Document& doc) {
    auto section = MakeRef<Section>(&doc);
    doc.AppendChild(section);
    auto body = MakeRef<Body>(&doc);
    section->AppendChild(body);
    return *body;
}

Ref<Saving::OoxmlSaveOptions> Options(SaveFormat format) {
    return MakeRef<Saving::OoxmlSaveOptions>(format);
}

ByteArray Save(Document& doc, const Ref<Saving::OoxmlSaveOptions>& options) {
    auto stream = MemoryStream::Create();
    doc.Save(stream.Get(), options.Get());
    return stream->ToArray();
}

std::string Utf8(const ByteArray& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The main part of a saved package as text.
std::string MainPart(const ByteArray& docx) {
    auto stream = MemoryStream::Create(docx);
    OpcPackaging::OpcPackage package(*stream);
    std::string xml = Utf8(package.FetchPartByName(u"/word/document.xml")->GetAsMemoryStream()->ToArray());
    // Empty elements are written "<a />"; the expectations spell them "<a/>".
    for (size_t at = xml.find(" />"); at != std::string::npos; at = xml.find(" />", at))
        xml.erase(at, 1);
    return xml;
}

std::string DocumentXmlOf(Document& doc) {
    Ref<Saving::OoxmlSaveOptions> options = Options(SaveFormat::Docx);
    return MainPart(Save(doc, options));
}

// One built document: an emptied blank document with `paragraphs` in its first section.
Ref<Document> Build(const std::vector<ParagraphRuns>& paragraphs) {
    auto doc = MakeRef<Document>();
    Body& body = *doc->FirstSection()->Body();
    body.RemoveAllChildren();
    for (const ParagraphRuns& paragraph : paragraphs)
        AddParagraph(body, paragraph);
    return doc;
}

TEST(OpcPartsComparerTest, PutsTheStreamingEntriesFirstAndTheRestByCodeUnit) {
    std::vector<String> names = {u"/word/styles.xml",     u"/_rels/.rels",      u"/word/document.xml",
                                 u"/[Content_Types].xml", u"/docProps/app.xml", u"/word/Document.xml",
                                 u"/word/a.xml",          u"/word/Z.xml"};
    std::sort(names.begin(), names.end(), &OpcPartsComparer::Less);
    const std::vector<String> expected = {
        u"/[Content_Types].xml", u"/_rels/.rels", u"/word/document.xml", u"/docProps/app.xml",
        u"/word/Document.xml",   u"/word/Z.xml",  u"/word/a.xml",        u"/word/styles.xml"};
    EXPECT_EQ(names, expected);
    EXPECT_LT(OpcPartsComparer::Compare(String(), u"/[Content_Types].xml"), 0);
    EXPECT_EQ(OpcPartsComparer::Compare(String(), String()), 0);
}

TEST(DocxWriterTest, MapsCompressionLevelsAndRefusesUnknownOnes) {
    EXPECT_EQ(DocxWriter::GetCorrespondingCompressionLevel(Saving::CompressionLevel::Normal), 5);
    EXPECT_EQ(DocxWriter::GetCorrespondingCompressionLevel(Saving::CompressionLevel::Maximum), 9);
    EXPECT_EQ(DocxWriter::GetCorrespondingCompressionLevel(Saving::CompressionLevel::Fast), 3);
    EXPECT_EQ(DocxWriter::GetCorrespondingCompressionLevel(Saving::CompressionLevel::SuperFast), 1);
    EXPECT_THROW((void)DocxWriter::GetCorrespondingCompressionLevel(static_cast<Saving::CompressionLevel>(7)),
                 ArgumentOutOfRangeException);
    EXPECT_THROW((void)DocxWriter::GetCorrespondingZip64Option(static_cast<Saving::Zip64Mode>(7)),
                 ArgumentOutOfRangeException);
}

TEST(DocxWriterTest, StoresTheStreamingEntriesFirstAndReturnsTheFormatsContentType) {
    Ref<Document> doc = Build({{{u"x"}}});
    Ref<Saving::OoxmlSaveOptions> options = Options(SaveFormat::Dotm);
    auto stream = MemoryStream::Create();
    Ref<Saving::SaveOutputParameters> result = doc->Save(stream.Get(), options.Get());
    EXPECT_EQ(result->ContentType(), String(u"application/vnd.ms-word.template.macroEnabled.12"));
    stream->SetPosition(0);
    std::vector<String> names;
    {
        Common::ZipReaderPal zip(stream.Get());
        while (zip.MoveToNextEntry())
            names.push_back(zip.EntryFileName());
    }
    const std::vector<String> expected = {u"[Content_Types].xml", u"_rels/.rels",
                                          u"word/document.xml",   u"docProps/app.xml",
                                          u"docProps/core.xml",   u"word/_rels/document.xml.rels",
                                          u"word/fontTable.xml",  u"word/settings.xml",
                                          u"word/styles.xml",     u"word/webSettings.xml"};
    EXPECT_EQ(names, expected);
    stream->SetPosition(0);
    OpcPackaging::OpcPackage package(*stream);
    EXPECT_EQ(package.FetchPartByName(u"/word/document.xml")->ContentType(),
              String(u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml"));
}

TEST(DocxWriterTest, RefusesPartNamesThatCouldLeaveThePackage) {
    for (std::u16string_view name : {u"/word/document.xml", u"/a/b.c/d", u"/a/.hidden"})
        EXPECT_NO_THROW(DocxWriter::CheckPartName(String(name))) << String(name).ToUtf8();
    for (std::u16string_view name :
         {u"", u"/", u"word/x.xml", u"/../evil.xml", u"/word/../x.xml", u"/word/./x.xml", u"/word//x.xml",
          u"/word\\..\\x.xml", u"/word/x\u0001.xml", u"/word/"}) {
        EXPECT_THROW(DocxWriter::CheckPartName(String(name)), InvalidOperationException)
            << String(name).ToUtf8();
    }
}

TEST(DocxWriterTest, WritesTheCorePropertiesWithTheirRelationship) {
    Ref<Document> doc = Build({{{u"x"}}});
    doc->BuiltInDocumentProperties()->SetTitle(u"A & B");
    doc->BuiltInDocumentProperties()->SetAuthor(u"Ann");
    auto stream = MemoryStream::Create(Save(*doc, Options(SaveFormat::Docx)));
    OpcPackaging::OpcPackage package(*stream);
    const std::string core =
        Utf8(package.FetchPartByName(u"/docProps/core.xml")->GetAsMemoryStream()->ToArray());
    EXPECT_NE(core.find("<dc:title>A &amp; B</dc:title>"), std::string::npos) << core;
    EXPECT_NE(core.find("<dc:creator>Ann</dc:creator>"), std::string::npos) << core;
    const std::string rels = Utf8(package.FetchPartByName(u"/_rels/.rels")->GetAsMemoryStream()->ToArray());
    EXPECT_NE(rels.find("Target=\"docProps/core.xml\""), std::string::npos) << rels;
}

TEST(DocxWriterTest, StrictSaveMarksTheDocumentAndUsesStrictNamespaces) {
    Ref<Document> doc = Build({{{u"x"}}});
    Ref<Saving::OoxmlSaveOptions> options = Options(SaveFormat::Docx);
    options->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Strict);
    const ByteArray saved = Save(*doc, options);
    const std::string xml = MainPart(saved);
    EXPECT_NE(xml.find("w:conformance=\"strict\""), std::string::npos);
    EXPECT_NE(xml.find("http://purl.oclc.org/ooxml/wordprocessingml/main"), std::string::npos);
    auto stream = MemoryStream::Create(saved);
    OpcPackaging::OpcPackage package(*stream);
    const std::string rels = Utf8(package.FetchPartByName(u"/_rels/.rels")->GetAsMemoryStream()->ToArray());
    EXPECT_NE(rels.find("Type=\"http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument\""),
              std::string::npos)
        << rels;
    Ref<Saving::OoxmlSaveOptions> transitional = Options(SaveFormat::Docx);
    EXPECT_EQ(MainPart(Save(*doc, transitional)).find("w:conformance"), std::string::npos);
}

TEST(DocxWriterTest, WritesRunContentAsTextAndCharacterElements) {
    struct Case {
        std::u16string text;
        std::string expected;
    };
    const Case cases[] = {
        {u" a ", "<w:r><w:t xml:space=\"preserve\"> a </w:t></w:r>"},
        {u"a\tb", "<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r>"},
        {u"a\u001Eb", "<w:r><w:t>a</w:t></w:r><w:r><w:noBreakHyphen/><w:t>b</w:t></w:r>"},
        {u"\f", "<w:r><w:br w:type=\"page\"/></w:r>"},
        {u"a\vb", "<w:r><w:t>a</w:t><w:br/><w:t>b</w:t></w:r>"},
        {u"a\u202Bb", "<w:r><w:t>a</w:t></w:r><w:dir w:val=\"rtl\"><w:r><w:t>b</w:t></w:r></w:dir></w:p>"},
    };
    for (const Case& c : cases) {
        Ref<Document> doc = Build({{{c.text}}});
        EXPECT_NE(DocumentXmlOf(*doc).find(c.expected), std::string::npos) << c.expected;
    }
}

TEST(DocxWriterTest, InsertedAndDeletedRunNestsBothWrappersWithTheirOwnIds) {
    Ref<Document> doc = Build({{{u"gone"}}});
    auto* run = static_cast<Tarnel::Run*>(doc->FirstSection()->Body()->FirstParagraph()->FirstChild());
    run->RunPr()->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert,
                                                                     String(u"A"), DateTime(2024, 1, 2)));
    run->RunPr()->SetDeleteRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kDelete,
                                                                     String(u"B"), DateTime(2024, 1, 3)));
    const std::string xml = DocumentXmlOf(*doc);
    EXPECT_NE(xml.find("<w:ins w:id=\"0\" w:author=\"A\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<w:del w:id=\"1\" w:author=\"B\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<w:r><w:delText>gone</w:delText></w:r></w:del></w:ins>"), std::string::npos) << xml;
}

TEST(DocxWriterTest, FlatOpcIsOneWellFormedXmlDocument) {
    if (!HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no xmllint";
    Ref<Document> doc = Build({{{u"flat & <plain>"}}});
    ScratchFolder folder;
    const std::string path = folder.File("flat.xml");
    ::Quiren::Testing::WriteFile(path, Save(*doc, Options(SaveFormat::FlatOpc)));
    EXPECT_TRUE(RunJudge({"/usr/bin/xmllint", "--noout", "--nonet", path}));
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("pkg:name=\"/word/document.xml\""), std::string::npos);
    EXPECT_EQ(text.find("[Content_Types]"), std::string::npos);
}

TEST(DocxWriterTest, RefusesPasswordsAndSignaturesUntilTheyAreSupported) {
    Ref<Document> doc = Build({{{u"x"}}});
    Ref<Saving::OoxmlSaveOptions> options = Options(SaveFormat::Docx);
    options->SetPassword(u"secret");
    EXPECT_THROW(Save(*doc, options), NotSupportedException);
    options->SetPassword(u"");
    options->SetDigitalSignatureDetails(MakeRef<DigitalSignatures::DigitalSignatureDetails>());
    EXPECT_THROW(Save(*doc, options), NotSupportedException);
    Ref<Saving::OoxmlSaveOptions> flat = Options(SaveFormat::FlatOpc);
    flat->SetDigitalSignatureDetails(MakeRef<DigitalSignatures::DigitalSignatureDetails>());
    EXPECT_NO_THROW(Save(*doc, flat));
}

TEST(DocxWriterTest, BookmarksTakeAnnotationIdsByName) {
    Ref<Document> doc = Build({{{u"a"}, {u"b"}}});
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    Node* first = paragraph->FirstChild();
    paragraph->InsertBefore(MakeRef<BookmarkStart>(doc.Get(), String(u"outer")).Get(), first);
    paragraph->InsertBefore(MakeRef<BookmarkStart>(doc.Get(), String(u"inner")).Get(), first->NextSibling());
    paragraph->AppendChild(MakeRef<BookmarkEnd>(doc.Get(), String(u"outer")));
    paragraph->AppendChild(MakeRef<BookmarkEnd>(doc.Get(), String(u"inner")));
    const std::string xml = DocumentXmlOf(*doc);
    EXPECT_NE(xml.find("<w:bookmarkStart w:id=\"0\" w:name=\"outer\"/><w:r><w:t>a</w:t></w:r>"
                       "<w:bookmarkStart w:id=\"1\" w:name=\"inner\"/><w:r><w:t>b</w:t></w:r>"
                       "<w:bookmarkEnd w:id=\"0\"/><w:bookmarkEnd w:id=\"1\"/>"),
              std::string::npos)
        << xml;
}

TEST(DocxWriterTest, ExtendedParagraphIdsOnlyWhenAskedAndAllowed) {
    Ref<Document> doc = Build({{{u"a"}}});
    doc->FirstSection()->Body()->FirstParagraph()->SetParaId(0x1234ABCD);
    Ref<Saving::OoxmlSaveOptions> options = Options(SaveFormat::Docx);
    options->SetWriteExtendedIds(true);
    options->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    const std::string xml = MainPart(Save(*doc, options));
    EXPECT_NE(xml.find("<w:p w14:paraId=\"1234ABCD\" w14:textId=\"77777777\">"), std::string::npos) << xml;
    options->SetCompliance(Saving::OoxmlCompliance::Ecma376_2006);
    EXPECT_EQ(MainPart(Save(*doc, options)).find("w14:paraId"), std::string::npos);
}

// A paragraph holding one field with its code and result.
Ref<Document> WithField(Fields::FieldType type, const std::u16string& code, const std::u16string& result) {
    Ref<Document> doc = Build({{}});
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    paragraph->AppendChild(MakeRef<Fields::FieldStart>(doc.Get(), type));
    paragraph->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(code))));
    paragraph->AppendChild(MakeRef<Fields::FieldSeparator>(doc.Get(), type));
    paragraph->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(result))));
    paragraph->AppendChild(MakeRef<Fields::FieldEnd>(doc.Get(), type, true));
    return doc;
}

TEST(DocxWriterTest, HyperlinkFieldsBecomeHyperlinkElementsWhereTheyCan) {
    Ref<Document> doc =
        WithField(Fields::FieldType::FieldHyperlink, u" HYPERLINK \"http://x.org/\" \\l \"part\" ", u"go");
    auto stream = MemoryStream::Create(Save(*doc, Options(SaveFormat::Docx)));
    OpcPackaging::OpcPackage package(*stream);
    OpcPackaging::OpcPackagePart* main = package.FetchPartByName(u"/word/document.xml");
    const std::string xml = MainPart(stream->ToArray());
    // The dependent parts written before the body take the first relationship ids.
    const size_t idAt = xml.find("<w:hyperlink r:id=\"") + 19;
    const String id = String::FromUtf8(xml.substr(idAt, xml.find('"', idAt) - idAt));
    EXPECT_NE(xml.find("<w:hyperlink r:id=\"" + id.ToUtf8() +
                       "\" w:anchor=\"part\" w:history=\"1\"><w:r><w:t>go</w:t></w:r></w:hyperlink>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("fldChar"), std::string::npos);
    ASSERT_NE(main->Rels().GetById(id), nullptr);
    EXPECT_EQ(main->Rels().GetById(id)->Target(), String(u"http://x.org/"));
    EXPECT_TRUE(main->Rels().GetById(id)->IsExternal());

    const std::string local =
        DocumentXmlOf(*WithField(Fields::FieldType::FieldHyperlink, u" HYPERLINK \"#x\" ", u"up"));
    EXPECT_NE(local.find("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                         "<w:r><w:instrText xml:space=\"preserve\"> HYPERLINK \"#x\" </w:instrText></w:r>"
                         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>up</w:t></w:r>"
                         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"),
              std::string::npos)
        << local;
    EXPECT_EQ(local.find("w:hyperlink"), std::string::npos);
}

TEST(DocxWriterTest, CommentsStayOutOfTheParagraph) {
    Ref<Document> doc = Build({{{u"before"}}});
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    auto comment = MakeRef<Comment>(doc.Get());
    paragraph->AppendChild(comment);
    for (CompositeNode* story : std::initializer_list<CompositeNode*>{comment.Get()}) {
        auto inner = MakeRef<Paragraph>(doc.Get());
        story->AppendChild(inner);
        inner->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"inside")));
    }
    paragraph->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"after")));
    const std::string xml = DocumentXmlOf(*doc);
    // Only the reference run stands in the paragraph; the content goes to the comments entry.
    EXPECT_NE(
        xml.find("<w:p><w:r><w:t>before</w:t></w:r><w:r><w:rPr><w:rStyle w:val=\"CommentReference\"/></w:rPr>"
                 "<w:commentReference w:id=\"0\"/></w:r>"
                 "<w:r><w:t>after</w:t></w:r></w:p>"),
        std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("inside"), std::string::npos);
}

TEST(DocxWriterTest, MoveAndPermissionRangesShareTheAnnotationIds) {
    Ref<Document> doc = Build({{{u"moved"}}});
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    Node* run = paragraph->FirstChild();
    paragraph->InsertBefore(MakeRef<BookmarkStart>(doc.Get(), String(u"b")).Get(), run);
    paragraph->InsertBefore(MakeRef<MoveFromRangeStart>(doc.Get(), 70, String(u"Ann"), String(u"move1"),
                                                        DateTime(2024, 5, 6), DisplacedByType::Next)
                                .Get(),
                            run);
    paragraph->InsertBefore(
        MakeRef<EditableRangeStart>(doc.Get(), 9, String(u"joe"), EditorType::Everyone).Get(), run);
    paragraph->AppendChild(MakeRef<EditableRangeEnd>(doc.Get(), 9));
    paragraph->AppendChild(MakeRef<MoveFromRangeEnd>(doc.Get(), 70));
    paragraph->AppendChild(MakeRef<BookmarkEnd>(doc.Get(), String(u"b")));
    const std::string xml = DocumentXmlOf(*doc);
    EXPECT_NE(xml.find("<w:bookmarkStart w:id=\"0\" w:name=\"b\"/>"
                       "<w:moveFromRangeStart w:id=\"1\" w:author=\"Ann\" w:date=\"2024-05-06T00:00:00Z\" "
                       "w:name=\"move1\" w:displacedByCustomXml=\"next\"/>"
                       "<w:permStart w:id=\"2\" w:ed=\"joe\" w:edGrp=\"everyone\"/>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<w:permEnd w:id=\"2\"/><w:moveFromRangeEnd w:id=\"1\"/><w:bookmarkEnd w:id=\"0\"/>"),
              std::string::npos)
        << xml;
}

TEST(DocxWriterTest, EmbeddingOpenedInsideAHyperlinkClosesBeforeIt) {
    Ref<Document> doc =
        WithField(Fields::FieldType::FieldHyperlink, u" HYPERLINK \"http://x.org/\" ", u"a\u202Bb");
    doc->FirstSection()->Body()->FirstParagraph()->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"c")));
    const std::string xml = DocumentXmlOf(*doc);
    EXPECT_NE(
        xml.find("<w:r><w:t>a</w:t></w:r><w:dir w:val=\"rtl\"><w:r><w:t>b</w:t></w:r></w:dir></w:hyperlink>"
                 "<w:r><w:t>c</w:t></w:r></w:p>"),
        std::string::npos)
        << xml;
}

TEST(DocxWriterTest, TwoSavesGiveIdenticalParts) {
    Ref<Document> doc = Build({{{u"same", true}}, {{u"again\t"}}});
    auto parts = [&doc] {
        auto stream = MemoryStream::Create(Save(*doc, Options(SaveFormat::Docx)));
        OpcPackaging::OpcPackage package(*stream);
        std::vector<std::pair<String, std::string>> result;
        for (const auto& [name, part] : package.Parts())
            result.emplace_back(name, Utf8(part->GetAsMemoryStream()->ToArray()));
        return result;
    };
    EXPECT_EQ(parts(), parts());
}

TEST(DocxWriterTest, RowsKeepOnlyTheirExceptionsFromTheTableLevelProperties) {
    Ref<Document> doc = Build({});
    Body& body = *doc->FirstSection()->Body();
    AddTable(body, {{u"a"}, {u"b"}});
    AddParagraph(body, {{u"after"}});
    auto* table = static_cast<Tables::Table*>(body.FirstChild());
    auto* first = table->FirstRow();
    auto* second = static_cast<Tables::Row*>(first->NextSibling());
    for (Tables::Row* row : {first, second})
        row->TablePr()->SetLeftPadding(200);
    first->TablePr()->SetAttr(
        Tables::TablePr::kBorderTop,
        AttrValue::FromObject(MakeRef<Border>(LineStyle::Single, 8, Quiren::Drawing::DrColor::Black())));
    const std::string xml = DocumentXmlOf(*doc);
    const size_t firstRow = xml.find("<w:tr>");
    const size_t secondRow = xml.find("<w:tr>", firstRow + 1);
    ASSERT_NE(secondRow, std::string::npos) << xml;
    const std::string tablePr = xml.substr(0, firstRow);
    const std::string secondRowXml = xml.substr(secondRow);
    EXPECT_NE(tablePr.find("w:tblCellMar"), std::string::npos) << tablePr;
    EXPECT_NE(tablePr.find("<w:top w:val=\"single\""), std::string::npos) << tablePr;
    EXPECT_EQ(secondRowXml.find("tblCellMar"), std::string::npos) << secondRowXml;
    EXPECT_NE(secondRowXml.find("<w:tblPrEx><w:tblBorders><w:top w:val=\"none\""), std::string::npos)
        << secondRowXml;
}

TEST(DocxWriterTest, AbsolutePositionTabIsARunOfItsOwn) {
    Ref<Document> doc = Build({{{u"a"}}});
    auto tab = MakeRef<AbsolutePositionTab>(doc.Get());
    tab->SetAlignment(AbsolutePositionTabAlignment::Right);
    tab->SetPositioningBase(AbsolutePositionTabPositioningBase::Margin);
    tab->SetLeaderChar(AbsolutePositionTabLeaderChar::Dot);
    doc->FirstSection()->Body()->FirstParagraph()->AppendChild(tab);
    const std::string xml = DocumentXmlOf(*doc);
    EXPECT_NE(xml.find("<w:r><w:t>a</w:t></w:r>"
                       "<w:r><w:ptab w:relativeTo=\"margin\" w:alignment=\"right\" w:leader=\"dot\"/></w:r>"),
              std::string::npos)
        << xml;
}

TEST(DocxWriterTest, NonLastSectionEndsInItsLastParagraph) {
    Ref<Document> doc = Build({{{u"one"}}, {{u"two"}}});
    AddParagraph(AddSection(*doc), {{u"three"}});
    const std::string xml = DocumentXmlOf(*doc);
    // The first section's properties in the mark of its last paragraph, the last section's at the
    // body's end.
    const size_t first = xml.find("<w:pPr><w:sectPr");
    ASSERT_NE(first, std::string::npos) << xml;
    EXPECT_LT(xml.find("<w:t>one</w:t>"), first);
    EXPECT_NE(xml.find("</w:sectPr></w:pPr><w:r><w:t>two</w:t>"), std::string::npos) << xml;
    const size_t last = xml.find("<w:t>three</w:t></w:r></w:p><w:sectPr");
    ASSERT_NE(last, std::string::npos) << xml;
    EXPECT_NE(xml.find("</w:sectPr></w:body>", last), std::string::npos) << xml;
}

TEST(DocxWriterTest, BuiltDocumentReadsBackWithItsParagraphsAndRunFormatting) {
    if (!HasProgram(kPython))
        GTEST_SKIP() << "no python3";
    Ref<Document> doc = Build({{{u"Plain "}, {u"bold", true}, {u" and "}, {u"italic", false, true, 14}},
                               {{u"Before\fafter"}},
                               {{u"Big", true, true, 20}}});
    Body& second = AddSection(*doc);
    AddTable(second, {{u"a1", u"b1"}, {u"a2", u"b2"}});
    AddParagraph(second, {{u"Second section"}});
    ScratchFolder folder;
    const std::string path = folder.File("built.docx");
    Ref<Saving::OoxmlSaveOptions> options = Options(SaveFormat::Docx);
    ::Quiren::Testing::WriteFile(path, Save(*doc, options));
    ASSERT_TRUE(RunJudge({"/usr/bin/unzip", "-tq", path}));

    const std::string script =
        "import docx, sys\n"
        "d = docx.Document(sys.argv[1])\n"
        "out = open(sys.argv[2], 'w')\n"
        "for p in d.paragraphs:\n"
        "    out.write('P|' + p.text.replace('\\n', '<br>') + '\\n')\n"
        "    for r in p.runs:\n"
        "        size = r.font.size.pt if r.font.size else 0\n"
        "        out.write('R|%s|%s|%s|%g\\n' % (r.text.replace('\\n', '<br>'), r.bold, r.italic, size))\n"
        "for t in d.tables:\n"
        "    out.write('T|' + ','.join(c.text for row in t.rows for c in row.cells) + '\\n')\n"
        "out.write('S|%d\\n' % len(d.sections))\n";
    std::ofstream(folder.File("read.py")) << script;
    ASSERT_TRUE(RunJudge({kPython, folder.File("read.py"), path, folder.File("out.txt")}));
    EXPECT_EQ(ReadText(folder.File("out.txt")),
              "P|Plain bold and italic\n"
              "R|Plain |None|None|0\n"
              "R|bold|True|None|0\n"
              "R| and |None|None|0\n"
              "R|italic|None|True|14\n"
              "P|Before<br>after\n"
              "R|Before<br>after|None|None|0\n"
              "P|Big\n"
              "R|Big|True|True|20\n"
              "P|Second section\n"
              "R|Second section|None|None|0\n"
              "T|a1,b1,a2,b2\n"
              "S|2\n");
}

TEST(DocxWriterTest, LibreOfficeReadsTheSameText) {
    if (!HasProgram("/usr/bin/soffice"))
        GTEST_SKIP() << "no soffice";
    Ref<Document> doc = Build({{{u"Tab\there", true}, {u" and bold"}}, {{u"Line\vbreak"}}});
    Body& second = AddSection(*doc);
    AddTable(second, {{u"a1", u"b1"}});
    AddParagraph(second, {{u"Last & <final>"}});
    ScratchFolder folder;
    ::Quiren::Testing::WriteFile(folder.File("built.docx"), Save(*doc, Options(SaveFormat::Docx)));
    ASSERT_TRUE(RunJudge({"/usr/bin/soffice", "--headless",
                          "-env:UserInstallation=file://" + folder.File("profile"), "--convert-to",
                          "txt:Text (encoded):UTF8", "--outdir", folder.Path(), folder.File("built.docx")}));
    std::string text = ReadText(folder.File("built.txt"));
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    EXPECT_EQ(text, "Tab\there and bold\nLine\nbreak\na1\nb1\nLast & <final>\n");
}

// A form field of `type` with the settings `pr` and the code `code`, alone in a paragraph.
Ref<Document> WithFormField(Fields::FieldType type, const std::u16string& code,
                            const Ref<Fields::FormFieldPr>& pr) {
    Ref<Document> doc = WithField(type, code, u"r");
    Node* separator = doc->GetChild(NodeType::FieldSeparator, 0, true);
    separator->ParentNode()->InsertBefore(MakeRef<Fields::FormField>(doc.Get(), pr, RunPr::Create()),
                                          separator);
    return doc;
}

TEST(DocxWriterTest, FormFieldsWriteTheirSettings) {
    auto text = MakeRef<Fields::FormFieldPr>();
    text->SetName(u"Name1");
    text->SetTextInputType(Fields::TextFormFieldType::Number);
    text->SetTextInputDefault(u"7");
    text->SetTextInputMaxLength(40000);
    text->SetTextInputFormat(u"0.00");
    text->SetOwnHelpText(true);
    text->SetHelpText(u"Help");
    text->SetStatusText(u"Entry");
    std::string xml =
        DocumentXmlOf(*WithFormField(Fields::FieldType::FieldFormTextInput, u" FORMTEXT ", text));
    EXPECT_NE(xml.find("<w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Name1\"/><w:enabled/>"
                       "<w:calcOnExit w:val=\"0\"/><w:helpText w:type=\"text\" w:val=\"Help\"/>"
                       "<w:statusText w:type=\"autoText\" w:val=\"Entry\"/><w:textInput>"
                       "<w:type w:val=\"number\"/><w:default w:val=\"7\"/><w:maxLength w:val=\"32767\"/>"
                       "<w:format w:val=\"0.00\"/></w:textInput></w:ffData></w:fldChar>"),
              std::string::npos)
        << xml;

    // A regular text input without limit: no type, no length; the name is written even when empty.
    auto plain = MakeRef<Fields::FormFieldPr>();
    plain->SetEnabled(false);
    xml = DocumentXmlOf(*WithFormField(Fields::FieldType::FieldFormTextInput, u" FORMTEXT ", plain));
    EXPECT_NE(xml.find("<w:ffData><w:name w:val=\"\"/><w:enabled w:val=\"0\"/><w:calcOnExit w:val=\"0\"/>"
                       "<w:textInput/></w:ffData>"),
              std::string::npos)
        << xml;

    auto box = MakeRef<Fields::FormFieldPr>();
    box->SetCheckBoxDefault(true);
    xml = DocumentXmlOf(*WithFormField(Fields::FieldType::FieldFormCheckBox, u" FORMCHECKBOX ", box));
    EXPECT_NE(xml.find("<w:checkBox><w:sizeAuto/><w:default w:val=\"1\"/></w:checkBox>"), std::string::npos)
        << xml;
    box->SetCheckBoxSizeAuto(false);
    box->SetCheckBoxSizeHalfPoints(24);
    box->SetCheckBoxChecked(false);
    xml = DocumentXmlOf(*WithFormField(Fields::FieldType::FieldFormCheckBox, u" FORMCHECKBOX ", box));
    EXPECT_NE(xml.find("<w:checkBox><w:size w:val=\"24\"/><w:default w:val=\"1\"/><w:checked w:val=\"0\"/>"
                       "</w:checkBox>"),
              std::string::npos)
        << xml;

    // A field start that is no form field's, or has no form-field node, writes no settings.
    xml = DocumentXmlOf(*WithField(Fields::FieldType::FieldFormTextInput, u" FORMTEXT ", u"r"));
    EXPECT_EQ(xml.find("ffData"), std::string::npos) << xml;
}

TEST(DocxWriterTest, EmptyDropDownItemsAreLeftOutWithAWarning) {
    auto list = MakeRef<Fields::FormFieldPr>();
    for (const String& item : std::vector<String>{u"a", u"", u"b"})
        list->DropDownItems().Add(item);
    list->SetDropDownResult(1);
    list->SetDropDownDefault(2);
    Ref<Document> doc = WithFormField(Fields::FieldType::FieldFormDropDown, u" FORMDROPDOWN ", list);
    auto warnings = MakeRef<WarningInfoCollection>();
    doc->SetWarningCallback(warnings);
    const std::string xml = DocumentXmlOf(*doc);
    EXPECT_NE(xml.find("<w:ddList><w:result w:val=\"1\"/><w:default w:val=\"2\"/><w:listEntry w:val=\"a\"/>"
                       "<w:listEntry w:val=\"b\"/>"
                       "</w:ddList>"),
              std::string::npos)
        << xml;
    int32_t empties = 0;
    for (int32_t i = 0; i < warnings->Count(); ++i) {
        if (warnings->Item(i)->Description() ==
            u"Empty value is not allowed inside DropDown ListEntry, and will be ignored") {
            ++empties;
            EXPECT_EQ(warnings->Item(i)->WarningType(), WarningType::MinorFormattingLoss);
        }
    }
    EXPECT_EQ(empties, 1);
}

TEST(DocxWriterTest, ReadFormFieldsWriteTheSameSettingsBack) {
    auto list = MakeRef<Fields::FormFieldPr>();
    list->SetName(u"Pick");
    list->SetCalcOnExit(true);
    list->SetDropDownDefault(2);
    for (const String& item : std::vector<String>{u"x", u"y", u"z"})
        list->DropDownItems().Add(item);
    const ByteArray saved =
        Save(*WithFormField(Fields::FieldType::FieldFormDropDown, u" FORMDROPDOWN ", list),
             Options(SaveFormat::Docx));
    auto stream = MemoryStream::Create(saved);
    auto loaded = MakeRef<Document>(stream.Get());
    auto* formField = dynamic_cast<Fields::FormField*>(loaded->GetChild(NodeType::FormField, 0, true));
    ASSERT_NE(formField, nullptr);
    EXPECT_EQ(formField->Name(), u"Pick");
    EXPECT_TRUE(formField->CalculateOnExit());
    EXPECT_EQ(formField->FormFieldPr()->DropDownDefault(), 2);
    const auto& items = formField->FormFieldPr()->DropDownItems();
    EXPECT_EQ(std::vector<String>(items.begin(), items.end()), (std::vector<String>{u"x", u"y", u"z"}));
    EXPECT_EQ(MainPart(Save(*loaded, Options(SaveFormat::Docx))), MainPart(saved));
}

// An independent word processor reads the written form-field settings: the drop-down's items, in
// order and without the empty one, and its selection.
TEST(DocxWriterTest, LibreOfficeReadsTheFormFieldSettings) {
    if (!HasProgram("/usr/bin/soffice"))
        GTEST_SKIP() << "no soffice";
    auto list = MakeRef<Fields::FormFieldPr>();
    list->SetName(u"Pick");
    for (const String& item : std::vector<String>{u"alpha", u"", u"beta"})
        list->DropDownItems().Add(item);
    list->SetDropDownResult(1);
    Ref<Document> doc = WithFormField(Fields::FieldType::FieldFormDropDown, u" FORMDROPDOWN ", list);
    ScratchFolder folder;
    ::Quiren::Testing::WriteFile(folder.File("form.docx"), Save(*doc, Options(SaveFormat::Docx)));
    ASSERT_TRUE(
        RunJudge({"/usr/bin/soffice", "--headless", "-env:UserInstallation=file://" + folder.File("profile"),
                  "--convert-to", "fodt", "--outdir", folder.Path(), folder.File("form.docx")}));
    const std::string fodt = ReadText(folder.File("form.fodt"));
    EXPECT_NE(fodt.find("<field:fieldmark"), std::string::npos) << fodt;
    EXPECT_NE(fodt.find("field:type=\"vnd.oasis.opendocument.field.FORMDROPDOWN\"><field:param "
                        "field:name=\"Dropdown_ListEntry\" field:value=\"alpha\"/><field:param "
                        "field:name=\"Dropdown_ListEntry\" field:value=\"beta\"/><field:param "
                        "field:name=\"Dropdown_Selected\" field:value=\"1\"/>"),
              std::string::npos)
        << fodt;
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
