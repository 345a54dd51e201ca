#include "formats/docx/reader/DocxFootnotesReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestDocument;
using Testing::DocxTestPackage;
using Testing::DocxTestRelType;
using Testing::DocxTestXml;

struct NotesLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    [[nodiscard]] bool Warned(const std::u16string& text) const {
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->Description() == text)
                return true;
        return false;
    }
};

// A document whose body is `body` and whose footnotes (or endnotes) part holds `notes`.
NotesLoad LoadNotes(const std::string& body, const std::string& notes, bool endnotes = false,
                    Loading::DocumentRecoveryMode recovery = Loading::DocumentRecoveryMode::TryRecover) {
    const std::string kind = endnotes ? "endnotes" : "footnotes";
    NotesLoad loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    options->SetRecoveryMode(recovery);
    DocxTestPackage package(DocxTestDocument(body));
    package.AddEntry("word/" + kind + ".xml", DocxTestXml("w:" + kind, notes))
        .Relate(Testing::kDocxTestMainPart, "rId7", DocxTestRelType(kind), kind + ".xml");
    loaded.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return loaded;
}

std::string NoteParagraph(const std::string& text) {
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::vector<Notes::Footnote*> NotesOf(Document& document) {
    std::vector<Notes::Footnote*> notes;
    for (Node* node = document.FirstSection()->Body()->FirstParagraph()->FirstChild(); node;
         node = node->NextSibling())
        if (node->NodeType() == NodeType::Footnote)
            notes.push_back(static_cast<Notes::Footnote*>(node));
    return notes;
}

TEST(DocxFootnotesReaderTest, SeparatorsGoToTheDocumentAndNotesToTheirReferences) {
    for (const bool endnotes : {false, true}) {
        SCOPED_TRACE(endnotes ? "endnotes" : "footnotes");
        const std::string note = endnotes ? "w:endnote" : "w:footnote";
        const std::string reference = endnotes ? "w:endnoteReference" : "w:footnoteReference";
        NotesLoad loaded = LoadNotes(
            "<w:p><w:r><w:t>text</w:t></w:r><w:r><" + reference + " w:id=\"1\"/></w:r></w:p>",
            "<" + note + " w:type=\"separator\" w:id=\"-1\">" + NoteParagraph("sep") + "</" + note + ">" +
                "<" + note + " w:type=\"continuationSeparator\" w:id=\"0\">" + NoteParagraph("cont") + "</" +
                note + ">" + "<" + note + " w:odd=\"1\">" + NoteParagraph("no id") + "</" + note + ">" + "<" +
                note + " w:id=\"1\" w:odd=\"2\">" + NoteParagraph("the note") + "</" + note + ">",
            endnotes);
        Notes::FootnoteSeparatorCollection& separators = *loaded.document->FootnoteSeparators();
        const int32_t first = endnotes ? 3 : 0;
        Notes::FootnoteSeparator* separator =
            separators.Item(static_cast<Notes::FootnoteSeparatorType>(first));
        Notes::FootnoteSeparator* continuation =
            separators.Item(static_cast<Notes::FootnoteSeparatorType>(first + 1));
        ASSERT_NE(separator, nullptr);
        ASSERT_NE(continuation, nullptr);
        EXPECT_EQ(separator->GetText(), String(u"sep\r"));
        EXPECT_EQ(continuation->GetText(), String(u"cont\r"));
        EXPECT_EQ(separators.Item(static_cast<Notes::FootnoteSeparatorType>(first + 2)), nullptr);
        EXPECT_EQ(separators.ToArray().size(), 2u);

        const std::vector<Notes::Footnote*> notes = NotesOf(*loaded.document);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0]->FootnoteType(),
                  endnotes ? Notes::FootnoteType::Endnote : Notes::FootnoteType::Footnote);
        EXPECT_EQ(notes[0]->GetText(), String(u"the note\r"));
        EXPECT_TRUE(notes[0]->IsAuto());
        EXPECT_TRUE(loaded.Warned(u"Tag or attribute with name 'odd' is unexpected."));
        // The note without id was passed over: nothing of it anywhere.
        EXPECT_EQ(loaded.document->GetText().IndexOf(u"no id"), -1);
    }
}

TEST(DocxFootnotesReaderTest, ASecondReferenceToANoteGetsAnEmptyCopyOrFailsWithoutRecovery) {
    const std::string body =
        "<w:p><w:r><w:footnoteReference w:id=\"2\"/></w:r><w:r><w:footnoteReference w:id=\"2\"/></w:r>"
        "<w:r><w:footnoteReference w:id=\"9\"/></w:r></w:p>";
    const std::string notes = "<w:footnote w:id=\"2\">" + NoteParagraph("two") + "</w:footnote>";
    NotesLoad loaded = LoadNotes(body, notes);
    const std::vector<Notes::Footnote*> placed = NotesOf(*loaded.document);
    ASSERT_EQ(placed.size(), 2u);  // the reference to 9 finds no note
    EXPECT_EQ(placed[0]->GetText(), String(u"two\r"));
    EXPECT_FALSE(placed[1]->HasChildNodes());
    EXPECT_EQ(placed[1]->FootnoteType(), Notes::FootnoteType::Footnote);
    EXPECT_TRUE(loaded.Warned(u"There are several references to the footnote with ID 2."));

    EXPECT_THROW(LoadNotes(body, notes, false, Loading::DocumentRecoveryMode::None), FileCorruptedException);
}

TEST(DocxFootnotesReaderTest, ManyReferencesToOneIdTakeTheNotesOfThatIdInOrder) {
    std::string body = "<w:p>";
    std::string notes;
    for (int i = 0; i < 3; ++i) {
        body += "<w:r><w:footnoteReference w:id=\"4\"/></w:r>";
        notes += "<w:footnote w:id=\"4\">" + NoteParagraph(std::to_string(i)) + "</w:footnote>";
    }
    NotesLoad loaded = LoadNotes(body + "</w:p>", notes);
    const std::vector<Notes::Footnote*> placed = NotesOf(*loaded.document);
    ASSERT_EQ(placed.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(placed[static_cast<size_t>(i)]->GetText(), String::FromUtf8(std::to_string(i) + "\r"));
    EXPECT_EQ(loaded.warnings->Count(), 0);
}

TEST(DocxFootnotesReaderTest, AnUnknownNoteTypeFailsTheLoad) {
    EXPECT_THROW(LoadNotes("<w:p/>", "<w:footnote w:type=\"sideways\" w:id=\"3\"><w:p/></w:footnote>"),
                 FileCorruptedException);
}

TEST(DocxFootnotesReaderTest, WithoutANotesPartReferencesFindNothing) {
    auto document = MakeRef<Document>(
        DocxTestPackage(DocxTestDocument("<w:p><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>"))
            .Save()
            .Get());
    EXPECT_TRUE(NotesOf(*document).empty());
    EXPECT_TRUE(document->FootnoteSeparators()->ToArray().empty());
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
