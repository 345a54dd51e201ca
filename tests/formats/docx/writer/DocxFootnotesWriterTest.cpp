#include "formats/docx/writer/DocxFootnotesWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

// A saved package, opened again.
struct SavedNotes {
    Ref<MemoryStream> stream;
    std::unique_ptr<OpcPackaging::OpcPackage> package;

    explicit SavedNotes(Document& document) : stream(MemoryStream::Create()) {
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        document.Save(stream.Get(), options.Get());
        stream->SetPosition(0);
        package = std::make_unique<OpcPackaging::OpcPackage>(*stream);
    }

    // The entry's XML with empty elements spelled "<a/>"; empty when there is no such entry.
    [[nodiscard]] std::string Entry(const char16_t* name) const {
        return Testing::DocxTestEntryText(*package, name, true);
    }

    [[nodiscard]] bool MainPartRelatesTo(const String& type) const {
        return package->GetPartByName(u"/word/document.xml")->Rels().GetFirstByType(type) != nullptr;
    }
};

// Whether xmllint finds the entry well-formed and namespace-correct (true when it is missing).
bool NotesXmllintAccepts(const std::string& xml) {
    if (!::Quiren::Testing::HasProgram("/usr/bin/xmllint"))
        return true;
    ::Quiren::Testing::ScratchFolder folder;
    std::ofstream(folder.File("notes.xml"), std::ios::binary) << xml;
    return ::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", folder.File("notes.xml")});
}

Paragraph& FirstBodyParagraph(Document& document) {
    return *document.FirstSection()->Body()->FirstParagraph();
}

// A note of `type` holding one paragraph with `text`, appended to `paragraph`.
Notes::Footnote& AppendNote(Paragraph& paragraph, Notes::FootnoteType type, const std::u16string& text) {
    DocumentBase* document = paragraph.Document();
    auto note = MakeRef<Notes::Footnote>(document, type);
    paragraph.AppendChild(note);
    auto inner = MakeRef<Paragraph>(document);
    note->AppendChild(inner);
    inner->AppendChild(MakeRef<Tarnel::Run>(document, String(std::u16string_view(text))));
    return *note;
}

// A new document whose only paragraph holds "text".
Ref<Document> NotesDocument() {
    auto document = MakeRef<Document>();
    Paragraph& paragraph = FirstBodyParagraph(*document);
    paragraph.RemoveAllChildren();
    paragraph.AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"text")));
    return document;
}

TEST(DocxFootnotesWriterTest, NotesTakeIdsFromZeroPerPartAndTheirReferencesPointAtThem) {
    Ref<Document> document = NotesDocument();
    Paragraph& paragraph = FirstBodyParagraph(*document);
    AppendNote(paragraph, Notes::FootnoteType::Footnote, u"\u0002 one");
    AppendNote(paragraph, Notes::FootnoteType::Endnote, u"\u0002 end");
    AppendNote(paragraph, Notes::FootnoteType::Footnote, u"two");
    SavedNotes saved(*document);

    const std::string footnotes = saved.Entry(u"/word/footnotes.xml");
    const size_t first =
        footnotes.find("<w:footnote w:id=\"0\"><w:p><w:r><w:footnoteRef/><w:t xml:space=\"preserve\"> one");
    ASSERT_NE(first, std::string::npos) << footnotes;
    EXPECT_NE(footnotes.find("<w:footnote w:id=\"1\"><w:p><w:r><w:t>two</w:t>", first), std::string::npos);
    EXPECT_EQ(footnotes.find("w:type"), std::string::npos);
    const std::string endnotes = saved.Entry(u"/word/endnotes.xml");
    EXPECT_NE(endnotes.find("<w:endnote w:id=\"0\"><w:p><w:r><w:endnoteRef/>"), std::string::npos)
        << endnotes;

    const std::string main = saved.Entry(u"/word/document.xml");
    EXPECT_NE(
        main.find("<w:t>text</w:t></w:r><w:r><w:footnoteReference w:id=\"0\"/></w:r><w:r>"
                  "<w:endnoteReference w:id=\"0\"/></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>"),
        std::string::npos)
        << main;
    WordML::DocxRelationshipTypes types(false);
    EXPECT_TRUE(saved.MainPartRelatesTo(types.Footnotes()));
    EXPECT_TRUE(saved.MainPartRelatesTo(types.Endnotes()));
    EXPECT_EQ(saved.package->GetPartByName(u"/word/footnotes.xml")->ContentType(),
              String(u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"));
    EXPECT_TRUE(NotesXmllintAccepts(footnotes));
    EXPECT_TRUE(NotesXmllintAccepts(endnotes));
}

TEST(DocxFootnotesWriterTest, NoNotesAndDefaultSeparatorsWriteNoNotesParts) {
    Ref<Document> document = NotesDocument();
    // A separator as a word processor makes it counts as default.
    auto separator =
        MakeRef<Notes::FootnoteSeparator>(document.Get(), Notes::FootnoteSeparatorType::FootnoteSeparator);
    separator->AppendChild(MakeRef<Paragraph>(document.Get()));
    document->FootnoteSeparators()->Add(separator.Get());
    ASSERT_TRUE(document->FootnoteSeparators()->IsDefault());
    SavedNotes saved(*document);
    WordML::DocxRelationshipTypes types(false);
    EXPECT_EQ(saved.package->GetPartByName(u"/word/footnotes.xml"), nullptr);
    EXPECT_EQ(saved.package->GetPartByName(u"/word/endnotes.xml"), nullptr);
    EXPECT_FALSE(saved.MainPartRelatesTo(types.Footnotes()));
    EXPECT_FALSE(saved.MainPartRelatesTo(types.Endnotes()));
}

TEST(DocxFootnotesWriterTest, SeparatorsThatAreNotDefaultGiveBothPartsAndTheSettingsNameThem) {
    Ref<Document> document = NotesDocument();
    auto separator =
        MakeRef<Notes::FootnoteSeparator>(document.Get(), Notes::FootnoteSeparatorType::EndnoteSeparator);
    separator->AppendChild(MakeRef<Paragraph>(document.Get()));
    separator->AppendChild(MakeRef<Paragraph>(document.Get()));
    document->FootnoteSeparators()->Add(separator.Get());
    SavedNotes saved(*document);
    // Only the endnote separator exists: the footnotes part holds no note.
    EXPECT_EQ(saved.Entry(u"/word/footnotes.xml").find("note w:"), std::string::npos);
    EXPECT_NE(saved.Entry(u"/word/endnotes.xml").find("<w:endnote w:type=\"separator\" w:id=\"0\">"),
              std::string::npos);
    EXPECT_NE(saved.Entry(u"/word/settings.xml").find("<w:endnotePr><w:endnote w:id=\"0\"/></w:endnotePr>"),
              std::string::npos);
}

TEST(DocxFootnotesWriterTest, SectionNoteOptionsGoIntoTheSectionProperties) {
    Ref<Document> document = NotesDocument();
    SectPr& sectPr = *document->FirstSection()->SectPr();
    sectPr.SetAttr(SectPr::kFootnoteNumberStyle, AttrValue::FromEnum(NumberStyle::LowercaseRoman));
    sectPr.SetAttr(SectPr::kEndnoteStartNumber, AttrValue::FromInt32(5));
    const std::string main = SavedNotes(*document).Entry(u"/word/document.xml");
    EXPECT_NE(main.find("<w:footnotePr><w:numFmt w:val=\"lowerRoman\"/></w:footnotePr>"
                        "<w:endnotePr><w:numStart w:val=\"5\"/></w:endnotePr>"),
              std::string::npos)
        << main;
}

TEST(DocxFootnotesWriterTest, CustomMarksFollowTheReference) {
    struct Case {
        const char16_t* mark;
        std::string written;
    };
    const Case cases[] = {
        {u"*",
         "<w:footnoteReference w:customMarkFollows=\"1\" w:id=\"0\"/><w:t "
         "xml:space=\"preserve\">*</w:t></w:r>"},
        {u"\t", "<w:footnoteReference w:customMarkFollows=\"1\" w:id=\"0\"/><w:tab/></w:r>"},
        {u"\v", "<w:footnoteReference w:customMarkFollows=\"1\" w:id=\"0\"/><w:br/></w:r>"},
        {u"\uF020",
         "<w:footnoteReference w:customMarkFollows=\"1\" w:id=\"0\"/><w:sym w:font=\"Wingdings\" "
         "w:char=\"F020\"/></w:r>"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(String(std::u16string_view(item.mark)).ToUtf8());
        Ref<Document> document = NotesDocument();
        Notes::Footnote& note =
            AppendNote(FirstBodyParagraph(*document), Notes::FootnoteType::Footnote, u"n");
        note.SetReferenceMark(String(std::u16string_view(item.mark)));
        note.RunPr()->SetNameAscii(u"Wingdings");
        const std::string main = SavedNotes(*document).Entry(u"/word/document.xml");
        EXPECT_NE(main.find(item.written), std::string::npos) << main;
    }
}

// LibreOffice writes a document with a header, a footer, two footnotes and an endnote; after our
// load and save it finds the same notes, header and footer in our file as in its own.
TEST(DocxFootnotesWriterTest, LibreOfficeFindsTheSameNotesHeaderAndFooterAfterARoundTrip) {
    if (!::Quiren::Testing::HasProgram("/usr/bin/soffice") ||
        !::Quiren::Testing::HasProgram("/usr/bin/python3"))
        GTEST_SKIP() << "no soffice or python3";
    ::Quiren::Testing::ScratchFolder folder;
    std::ofstream(folder.File("notes.fodt"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:automatic-styles>"
           "<style:page-layout "
           "style:name=\"pm1\"><style:header-style/><style:footer-style/></style:page-layout>"
           "</office:automatic-styles><office:master-styles><style:master-page style:name=\"Standard\" "
           "style:page-layout-name=\"pm1\"><style:header><text:p>Header "
           "text</text:p></style:header><style:footer>"
           "<text:p>Footer "
           "text</text:p></style:footer></style:master-page></office:master-styles><office:body>"
           "<office:text><text:p>Body<text:note text:id=\"f1\" "
           "text:note-class=\"footnote\"><text:note-citation>1"
           "</text:note-citation><text:note-body><text:p>Foot note</text:p></text:note-body></text:note> more"
           "<text:note text:id=\"e1\" text:note-class=\"endnote\"><text:note-citation>i</text:note-citation>"
           "<text:note-body><text:p>End note</text:p></text:note-body></text:note></text:p><text:p>Second"
           "<text:note text:id=\"f2\" text:note-class=\"footnote\"><text:note-citation>2</text:note-citation>"
           "<text:note-body><text:p>Second foot "
           "note</text:p></text:note-body></text:note></text:p></office:text>"
           "</office:body></office:document>";
    const std::string profile = "-env:UserInstallation=file://" + folder.File("profile");
    ASSERT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/soffice", "--headless", profile, "--convert-to",
                                             "docx", "--outdir", folder.Path(), folder.File("notes.fodt")}));
    auto document = MakeRef<Document>(String::FromUtf8(folder.File("notes.docx")));
    document->Save(String::FromUtf8(folder.File("ours.docx")));
    ASSERT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/soffice", "--headless", profile, "--convert-to",
                                             "fodt", "--outdir", folder.File("back"),
                                             folder.File("notes.docx"), folder.File("ours.docx")}));
    std::ofstream(folder.File("stories.py"))
        << "import sys, xml.etree.ElementTree as ET\n"
           "T = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'\n"
           "S = '{urn:oasis:names:tc:opendocument:xmlns:style:1.0}'\n"
           "root = ET.parse(sys.argv[1]).getroot()\n"
           "out = open(sys.argv[2], 'w')\n"
           "text = lambda e: ' '.join(''.join(e.itertext()).split())\n"
           "for n in root.iter(T + 'note'):\n"
           "    out.write('%s|%s\\n' % (n.get(T + 'note-class'), text(n.find(T + 'note-body'))))\n"
           "for e in list(root.iter(S + 'header')) + list(root.iter(S + 'footer')):\n"
           "    out.write('%s|%s\\n' % (e.tag.split('}')[1], text(e)))\n";
    for (const char* name : {"notes", "ours"})
        ASSERT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/python3", folder.File("stories.py"),
                                                 folder.File(std::string("back/") + name + ".fodt"),
                                                 folder.File(std::string(name) + ".txt")}));
    auto read = [&](const std::string& name) {
        std::ifstream in(folder.File(name));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read("notes.txt"),
              "footnote|Foot note\nendnote|End note\nfootnote|Second foot note\n"
              "header|Header text\nfooter|Footer text\n");
    EXPECT_EQ(read("ours.txt"), read("notes.txt"));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
