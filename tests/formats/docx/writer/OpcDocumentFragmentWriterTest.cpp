// The Flat OPC text of a content control's content (WordOpenXML and WordOpenXMLMinimal): read back
// by our reader, and judged by xmllint where it is installed.
#include "formats/docx/writer/OpcDocumentFragmentWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/platform/PlatformUtilPal.h"
#include "base/platform/ProcessExecutionResult.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/SdtControlProperties.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/VariableCollection.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Markup::MarkupLevel;
using Markup::StructuredDocumentTag;

constexpr char kXmllint[] = "/usr/bin/xmllint";

Ref<StructuredDocumentTag> NewControl(Document& doc, MarkupLevel level) {
    auto tag = MakeRef<StructuredDocumentTag>(&doc, level);
    tag->SetControlProperties(MakeRef<Markup::SdtText>(true));
    return tag;
}

Ref<Paragraph> NewParagraph(Document& doc, const char16_t* text) {
    auto paragraph = MakeRef<Paragraph>(&doc);
    if (*text)
        paragraph->AppendChild(MakeRef<Tarnel::Run>(&doc, String(std::u16string_view(text))));
    return paragraph;
}

Body& BodyOf(Document& doc) {
    return *doc.FirstSection()->Body();
}

// The inline rich-text control "abc" between two runs of the first paragraph.
StructuredDocumentTag& AddInlineControl(Document& doc) {
    Paragraph* paragraph = BodyOf(doc).FirstParagraph();
    paragraph->AppendChild(MakeRef<Tarnel::Run>(&doc, String(u"before ")));
    auto tag = NewControl(doc, MarkupLevel::Inline);
    tag->AppendChild(MakeRef<Tarnel::Run>(&doc, String(u"abc")));
    paragraph->AppendChild(tag);
    paragraph->AppendChild(MakeRef<Tarnel::Run>(&doc, String(u" after")));
    return *tag;
}

Ref<Document> LoadFragment(const String& text) {
    const std::string utf8 = text.ToUtf8();
    ByteArray bytes(static_cast<int32_t>(utf8.size()));
    std::copy(utf8.begin(), utf8.end(), bytes.Data());
    // Flat OPC is named: the format detection does not tell it from other XML.
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadFormat(LoadFormat::FlatOpc);
    return MakeRef<Document>(MemoryStream::Create(bytes, false).Get(), options.Get());
}

int32_t CountOf(Node& root, NodeType type) {
    int32_t count = 0;
    for (Node* node = root.NextPreOrder(&root); node; node = node->NextPreOrder(&root))
        count += node->NodeType() == type ? 1 : 0;
    return count;
}

TEST(OpcDocumentFragmentWriterTest, InlineControlGivesOneParagraphWithItsTextAndNoControl) {
    auto doc = MakeRef<Document>();
    StructuredDocumentTag& tag = AddInlineControl(*doc);
    const String text = tag.WordOpenXML();
    EXPECT_TRUE(text.ToUtf8().starts_with("<?xml")) << text.ToUtf8().substr(0, 80);
    EXPECT_NE(text.ToUtf8().find("<pkg:package"), std::string::npos);

    Ref<Document> fragment = LoadFragment(text);
    Body& body = BodyOf(*fragment);
    ASSERT_EQ(body.Count(), 1);
    EXPECT_EQ(body.FirstParagraph()->GetText().ToUtf8(), "abc\f");
    EXPECT_EQ(CountOf(*fragment, NodeType::StructuredDocumentTag), 0);
    // The source keeps its control and text.
    EXPECT_EQ(tag.ParentNode(), BodyOf(*doc).FirstParagraph());
    EXPECT_EQ(BodyOf(*doc).GetText().ToUtf8(), "before abc after\f");
}

TEST(OpcDocumentFragmentWriterTest, BookmarkEndingInsideTheControlComesWhole) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = BodyOf(*doc).FirstParagraph();
    auto start = MakeRef<BookmarkStart>(doc.Get(), String(u"mark"));
    start->SetDisplacedByCustomXml(DisplacedByType::Next);
    paragraph->AppendChild(start);
    StructuredDocumentTag& tag = AddInlineControl(*doc);
    tag.AppendChild(MakeRef<BookmarkEnd>(doc.Get(), String(u"mark")));
    Ref<Document> fragment = LoadFragment(tag.WordOpenXML());
    Node* first = BodyOf(*fragment).FirstParagraph()->FirstChild();
    ASSERT_EQ(first->NodeType(), NodeType::BookmarkStart);
    EXPECT_EQ(static_cast<BookmarkStart*>(first)->Name(), u"mark");
    EXPECT_EQ(CountOf(*fragment, NodeType::BookmarkStart), 1);
    EXPECT_EQ(start->DisplacedByCustomXml(), DisplacedByType::Next);
}

TEST(OpcDocumentFragmentWriterTest, BlockControlGivesItsParagraphsAlone) {
    auto doc = MakeRef<Document>();
    auto tag = NewControl(*doc, MarkupLevel::Block);
    tag->AppendChild(NewParagraph(*doc, u"one"));
    tag->AppendChild(NewParagraph(*doc, u"two"));
    BodyOf(*doc).AppendChild(tag);
    Ref<Document> fragment = LoadFragment(tag->WordOpenXML());
    EXPECT_EQ(BodyOf(*fragment).Count(), 2);
    EXPECT_EQ(BodyOf(*fragment).GetText().ToUtf8(), "one\rtwo\f");
}

// Cells of one row, in a control at cell level: one cell gives its paragraphs; two keep a one-row
// table around them, followed by the document's empty paragraph.
TEST(OpcDocumentFragmentWriterTest, CellLevelControlKeepsItsRowWhenItHoldsSeveralCells) {
    for (int32_t cells : {1, 2}) {
        SCOPED_TRACE(cells);
        auto doc = MakeRef<Document>();
        auto table = MakeRef<Tables::Table>(doc.Get());
        BodyOf(*doc).PrependChild(table);
        auto row = MakeRef<Tables::Row>(doc.Get());
        table->AppendChild(row);
        auto outside = MakeRef<Tables::Cell>(doc.Get());
        row->AppendChild(outside);
        outside->AppendChild(NewParagraph(*doc, u"outside"));
        auto tag = NewControl(*doc, MarkupLevel::Cell);
        row->AppendChild(tag);
        for (int32_t i = 0; i < cells; ++i) {
            auto cell = MakeRef<Tables::Cell>(doc.Get());
            tag->AppendChild(cell);
            cell->AppendChild(NewParagraph(*doc, i == 0 ? u"first" : u"second"));
        }
        Ref<Document> fragment = LoadFragment(tag->WordOpenXML());
        Body& body = BodyOf(*fragment);
        if (cells == 1) {
            ASSERT_EQ(body.Count(), 1);
            EXPECT_EQ(body.GetText().ToUtf8(), "first\f");
            continue;
        }
        ASSERT_EQ(body.Count(), 2);
        ASSERT_EQ(body.FirstChild()->NodeType(), NodeType::Table);
        auto& copied = static_cast<Tables::Table&>(*body.FirstChild());
        EXPECT_EQ(CountOf(copied, NodeType::Row), 1);
        EXPECT_EQ(CountOf(copied, NodeType::Cell), 2);
        EXPECT_EQ(copied.GetText().ToUtf8(), "first\asecond\a\a");
        ASSERT_EQ(body.LastChild()->NodeType(), NodeType::Paragraph);
        EXPECT_EQ(body.LastChild()->GetText().ToUtf8(), "\f");
    }
}

TEST(OpcDocumentFragmentWriterTest, RowLevelControlGivesATableOfItsRows) {
    auto doc = MakeRef<Document>();
    auto table = MakeRef<Tables::Table>(doc.Get());
    BodyOf(*doc).PrependChild(table);
    auto tag = NewControl(*doc, MarkupLevel::Row);
    table->AppendChild(tag);
    for (const char16_t* text : {u"one", u"two"}) {
        auto row = MakeRef<Tables::Row>(doc.Get());
        tag->AppendChild(row);
        auto cell = MakeRef<Tables::Cell>(doc.Get());
        row->AppendChild(cell);
        cell->AppendChild(NewParagraph(*doc, text));
    }
    Ref<Document> fragment = LoadFragment(tag->WordOpenXML());
    Body& body = BodyOf(*fragment);
    ASSERT_EQ(body.Count(), 2);
    ASSERT_EQ(body.FirstChild()->NodeType(), NodeType::Table);
    EXPECT_EQ(CountOf(*body.FirstChild(), NodeType::Row), 2);
    EXPECT_EQ(body.FirstChild()->GetText().ToUtf8(), "one\a\atwo\a\a");
    EXPECT_EQ(body.LastChild()->GetText().ToUtf8(), "\f");
}

TEST(OpcDocumentFragmentWriterTest, MinimalFormDropsThemeVariablesLatentAndUnusedStyles) {
    auto doc = MakeRef<Document>();
    (void)doc->Theme();
    doc->Variables()->Add(u"Customer", u"Acme");
    Style* used = doc->Styles()->Add(StyleType::Paragraph, u"UsedStyle");
    (void)doc->Styles()->Add(StyleType::Paragraph, u"UnusedStyle");
    ASSERT_NE(doc->Styles()->GetByName(u"Heading 1", true), nullptr);
    auto tag = NewControl(*doc, MarkupLevel::Block);
    Ref<Paragraph> paragraph = NewParagraph(*doc, u"styled");
    paragraph->ParaPr()->SetIstd(used->Istd());
    tag->AppendChild(paragraph);
    BodyOf(*doc).AppendChild(tag);

    const std::string full = tag->WordOpenXML().ToUtf8();
    const std::string minimal = tag->WordOpenXMLMinimal().ToUtf8();
    struct Probe {
        const char* what;
        const char* text;
    };
    for (const Probe& probe : {Probe{"theme part", "/word/theme/theme1.xml"}, Probe{"variables", "w:docVars"},
                               Probe{"latent styles", "w:latentStyles"}, Probe{"unused style", "UnusedStyle"},
                               Probe{"unused built-in style", "w:styleId=\"Heading1\""}}) {
        SCOPED_TRACE(probe.what);
        EXPECT_NE(full.find(probe.text), std::string::npos);
        EXPECT_EQ(minimal.find(probe.text), std::string::npos);
    }
    EXPECT_NE(minimal.find("UsedStyle"), std::string::npos);
    Ref<Document> fragment = LoadFragment(String::FromUtf8(minimal));
    EXPECT_EQ(BodyOf(*fragment).GetText().ToUtf8(), "styled\f");
    // The source keeps everything.
    EXPECT_NE(doc->ThemeIfAny(), nullptr);
    EXPECT_NE(doc->Styles()->GetByName(u"UnusedStyle"), nullptr);
    EXPECT_EQ(doc->Variables()->Count(), 1);
}

TEST(OpcDocumentFragmentWriterTest, RangedControlCopiesWhatLiesBetweenItsStartAndEnd) {
    auto doc = MakeRef<Document>();
    Body& body = BodyOf(*doc);
    body.FirstParagraph()->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"outside")));
    auto control = NewControl(*doc, MarkupLevel::Block);
    control->SetIdExplicitly(7);
    auto start = MakeRef<Markup::StructuredDocumentTagRangeStart>(doc.Get(), control.Get());
    body.AppendChild(start);
    body.AppendChild(NewParagraph(*doc, u"inside"));
    body.AppendChild(MakeRef<Markup::StructuredDocumentTagRangeEnd>(doc.Get(), 7));
    body.AppendChild(NewParagraph(*doc, u"after"));
    Ref<Document> fragment = LoadFragment(start->WordOpenXML());
    EXPECT_EQ(BodyOf(*fragment).GetText().ToUtf8(), "inside\f");
}

TEST(OpcDocumentFragmentWriterTest, RangedControlOutsideABodyOrWithoutEndFails) {
    auto doc = MakeRef<Document>();
    auto control = NewControl(*doc, MarkupLevel::Block);
    control->SetIdExplicitly(3);
    auto detached = MakeRef<Markup::StructuredDocumentTagRangeStart>(doc.Get(), control.Get());
    try {
        (void)detached->WordOpenXML();
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Structured document tag range start is not descendant of a document.");
    }
    BodyOf(*doc).AppendChild(detached);
    try {
        (void)detached->WordOpenXML();
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Structured document tag range end was not found in the document.");
    }
    // The end inside a table cell, where only a reader puts it.
    auto table = MakeRef<Tables::Table>(doc.Get());
    BodyOf(*doc).AppendChild(table);
    auto row = MakeRef<Tables::Row>(doc.Get());
    table->AppendChild(row);
    auto cell = MakeRef<Tables::Cell>(doc.Get());
    row->AppendChild(cell);
    cell->AppendChild(NewParagraph(*doc, u"cell"));
    cell->AppendChildForLoad(MakeRef<Markup::StructuredDocumentTagRangeEnd>(doc.Get(), 3));
    try {
        (void)detached->WordOpenXMLMinimal();
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(),
                  String(std::u16string_view(OpcDocumentFragmentWriter::kRangeOutsideBodyMessage)));
    }
    // The source is unchanged.
    EXPECT_EQ(BodyOf(*doc).GetText().ToUtf8(), "\rcell\a\a");
}

// A control of a glossary building block gives a new blank document, with none of the main
// document's styles.
TEST(OpcDocumentFragmentWriterTest, GlossaryControlGivesABlankDocument) {
    auto doc = MakeRef<Document>();
    doc->Styles()->Add(StyleType::Paragraph, u"MainOnly");
    auto glossary = MakeRef<BuildingBlocks::GlossaryDocument>();
    doc->SetGlossaryDocument(glossary);
    auto block = MakeRef<BuildingBlocks::BuildingBlock>(glossary.Get());
    glossary->AppendChild(block);
    auto section = MakeRef<Section>(glossary.Get());
    block->AppendChild(section);
    auto body = MakeRef<Body>(glossary.Get());
    section->AppendChild(body);
    auto tag = MakeRef<StructuredDocumentTag>(glossary.Get(), MarkupLevel::Block);
    tag->AppendChild(MakeRef<Paragraph>(glossary.Get()));
    body->AppendChild(tag);
    const std::string text = tag->WordOpenXML().ToUtf8();
    EXPECT_EQ(text.find("MainOnly"), std::string::npos);
    EXPECT_EQ(BodyOf(*LoadFragment(String::FromUtf8(text))).GetText().ToUtf8(), "\f");
}

TEST(OpcDocumentFragmentWriterTest, ControlWithoutContentOrOfAnUnknownLevel) {
    auto doc = MakeRef<Document>();
    doc->Styles()->Add(StyleType::Paragraph, u"Kept");
    auto empty = NewControl(*doc, MarkupLevel::Block);
    BodyOf(*doc).AppendChild(empty);
    const std::string text = empty->WordOpenXML().ToUtf8();
    EXPECT_NE(text.find("Kept"), std::string::npos);
    EXPECT_EQ(BodyOf(*LoadFragment(String::FromUtf8(text))).Count(), 0);

    auto unknown = NewControl(*doc, MarkupLevel::Inline);
    unknown->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"x")));
    unknown->SetLevelUnchecked(MarkupLevel::Unknown);
    try {
        (void)OpcDocumentFragmentWriter().SaveToString(unknown.Get());
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected SDT level.");
    }
}

// xmllint judges the text: well-formed, a package whose main document part holds the control's
// text and nothing else. (LibreOffice and pandoc do not open Flat OPC word-processing files, so they
// cannot judge it.)
TEST(OpcDocumentFragmentWriterTest, XmllintFindsTheTextInTheMainDocumentPart) {
    if (!::Quiren::Testing::HasProgram(kXmllint))
        GTEST_SKIP() << "no xmllint";
    auto doc = MakeRef<Document>();
    const String text = AddInlineControl(*doc).WordOpenXML();
    ::Quiren::Testing::ScratchFolder folder;
    const std::string path = folder.File("fragment.xml");
    std::ofstream(path, std::ios::binary) << text.ToUtf8();
    EXPECT_TRUE(::Quiren::Testing::RunJudge({kXmllint, "--noout", path}));
    const std::string query =
        "concat(count(/*[local-name()='package']/*[local-name()='part']"
        "[@*[local-name()='name']='/word/document.xml']),':',"
        "/*[local-name()='package']/*[local-name()='part']"
        "[@*[local-name()='name']='/word/document.xml']//*[local-name()='body'])";
    Array<String> arguments(3);
    arguments[0] = u"--xpath";
    arguments[1] = String::FromUtf8(query);
    arguments[2] = String::FromUtf8(path);
    Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(String(u"/usr/bin/xmllint"), arguments);
    ASSERT_TRUE(result->Successful());
    EXPECT_EQ(result->Output().ToUtf8().substr(0, 5), "1:abc");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
