#include "model/validation/DocumentValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/document/IDocumentWriter.h"
#include "model/document/PreSaveHook.h"
#include "model/document/SaveInfo.h"
#include "model/document/WriterFactory.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Run.h"
#include "model/nodes/SpecialChar.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "tests/formats/docx/DocxTestPackage.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

TEST(DocumentValidatorTest, EachFormatHasItsActions) {
    struct Case {
        SaveFormat format;
        uint32_t actions;
    };
    const Case cases[] = {
        {SaveFormat::Docx, 2080},   {SaveFormat::FlatOpcTemplate, 2080},
        {SaveFormat::Pdf, 5353},    {SaveFormat::Markdown, 4297},
        {SaveFormat::Doc, 2369},    {SaveFormat::Rtf, 449},
        {SaveFormat::WordML, 2272}, {SaveFormat::Png, 1257},
        {SaveFormat::Xps, 1257},    {SaveFormat::Html, 137},
        {SaveFormat::Epub, 137},    {SaveFormat::Odt, 235},
        {SaveFormat::Text, 201},    {SaveFormat::Xlsx, 169},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(DocumentValidator::FetchSaveActions(c.format)), c.actions)
            << Enum::GetName(c.format).ToUtf8();
    try {
        (void)DocumentValidator::FetchSaveActions(SaveFormat::Unknown);
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), u"saveFormat");
    }
}

// A table whose style has formatting, in a document read from a format with table styles.
struct StyledTable {
    Ref<Document> doc = MakeRef<Document>();
    Tables::Table* table = nullptr;
    std::vector<Ref<AttrCollection>> before;

    StyledTable() {
        doc->SetOriginalLoadFormat(LoadFormat::Docx);
        auto* style = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Styled"));
        style->TablePr()->SetLeftPadding(50);
        style->CellPr()->SetTopPadding(20);
        table = Tables::AppendTable(doc.Get(), 2, 2);
        table->SetStyle(style);
        // The table validator's lasting repairs (cell widths of a table built in memory) are made
        // once here, so that what follows compares only what a save must give back.
        auto docx = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        SaveInfo settle(*doc, nullptr, String(), *docx);
        DocumentValidator pass;
        pass.Execute(settle);
        pass.Revert();
        before = Snapshot();
    }
    std::vector<Ref<AttrCollection>> Snapshot() const {
        std::vector<Ref<AttrCollection>> copies;
        for (Tables::Row* row = table->FirstRow(); row; row = row->NextRow()) {
            copies.push_back(row->TablePr()->CloneCore());
            for (Tables::Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
                copies.push_back(cell->CellPr()->CloneCore());
        }
        return copies;
    }
    bool Unchanged() const {
        std::vector<Ref<AttrCollection>> now = Snapshot();
        for (size_t i = 0; i < now.size(); ++i) {
            if (!AttrCollection::Equals(before[i].Get(), now[i].Get()))
                return false;
        }
        return now.size() == before.size();
    }
};

// A format without table styles gets the style's formatting as direct formatting, and Revert
// gives the table back as it was; a package save leaves the style alone.
TEST(DocumentValidatorTest, RevertGivesBackAStyledTable) {
    StyledTable t;
    Ref<Saving::SaveOptions> html = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Html);
    SaveInfo info(*t.doc, nullptr, String(), *html);
    DocumentValidator pass;
    pass.Execute(info);
    EXPECT_TRUE(pass.IsSaveAction(DocumentValidatorActions::ExpandTableStyles));
    EXPECT_EQ(t.table->FirstRow()->TablePr()->LeftPadding(), 50);
    EXPECT_FALSE(t.Unchanged());
    pass.Revert();
    EXPECT_TRUE(t.Unchanged());

    auto docx = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo docxInfo(*t.doc, nullptr, String(), *docx);
    DocumentValidator docxPass;
    docxPass.Execute(docxInfo);
    EXPECT_TRUE(t.Unchanged());
    docxPass.Revert();
}

// A row that came from an HTML block gets the block's margins for the save, and Revert takes them
// off again, beside the styled table's expansion.
TEST(DocumentValidatorTest, RevertGivesBackAnHtmlBlockRow) {
    StyledTable t;
    auto block = MakeRef<HtmlBlock>(7);
    block->ParaPr()->SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(360));
    block->ParaPr()->SetAttr(ParaPr::kHtmlMarginBottom, AttrValue::FromInt32(120));
    t.doc->HtmlBlocks()->Add(block);
    Tables::Row* row = t.table->FirstRow()->NextRow();
    row->TablePr()->SetHtmlBlockId(7);
    t.before = t.Snapshot();

    Ref<Saving::SaveOptions> html = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Html);
    SaveInfo info(*t.doc, nullptr, String(), *html);
    DocumentValidator pass;
    pass.Execute(info);
    EXPECT_TRUE(info.HasHtmlBlockRows());
    EXPECT_EQ(row->TablePr()->GetDirectAttr(HtmlBlockCollection::kTableLeftMarginKey).AsInt32(), 360);
    EXPECT_EQ(row->TablePr()->GetDirectAttr(HtmlBlockCollection::kTableLeftMarginKey + 3).AsInt32(), 120);
    EXPECT_TRUE(
        t.table->FirstRow()->TablePr()->GetDirectAttr(HtmlBlockCollection::kTableLeftMarginKey).IsNull());
    EXPECT_EQ(t.table->FirstRow()->TablePr()->LeftPadding(), 50);
    pass.Revert();
    EXPECT_TRUE(t.Unchanged());
    EXPECT_EQ(row->TablePr()->HtmlBlockId(), 7);
}

// Its table styles are a DOCX reader's matter: a document made in memory keeps them.
TEST(DocumentValidatorTest, OnlyTablesOfLoadedDocumentsAreExpanded) {
    StyledTable t;
    t.doc->SetOriginalLoadFormat(LoadFormat::Auto);
    Ref<Saving::SaveOptions> html = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Html);
    SaveInfo info(*t.doc, nullptr, String(), *html);
    DocumentValidator pass;
    pass.Execute(info);
    EXPECT_TRUE(t.Unchanged());
}

class ThrowingWriter final : public IDocumentWriter {
public:
    Ref<Saving::SaveOutputParameters> SaveToStream(SaveInfo&) override {
        throw InvalidOperationException(u"writer failed");
    }
};

// A writer that fails leaves the document as it was before the save's pass.
TEST(DocumentValidatorTest, AFailedSaveLeavesNoHalfPreparedTree) {
    StyledTable t;
    WriterFactory::Factory registered = WriterFactory::Register(
        SaveFormat::Rtf, [] { return Ref<IDocumentWriter>(MakeRef<ThrowingWriter>()); });
    struct Restore {
        WriterFactory::Factory factory;
        ~Restore() { WriterFactory::Register(SaveFormat::Rtf, factory); }
    } restore{registered};
    // The repairs a good save to this format would keep are made first.
    Ref<Saving::SaveOptions> rtf = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Rtf);
    SaveInfo settle(*t.doc, nullptr, String(), *rtf);
    DocumentValidator pass;
    pass.Execute(settle);
    pass.Revert();
    t.before = t.Snapshot();
    auto stream = MemoryStream::Create();
    EXPECT_THROW(t.doc->Save(stream.Get(), SaveFormat::Rtf), InvalidOperationException);
    EXPECT_TRUE(t.Unchanged());
}

// A note without a mark or number moves in front of the next paragraph's text, whose runs of the
// same formatting become its mark; a bold run stops them. A note holding the reference character
// is numbered instead, and the text stays.
TEST(DocumentValidatorTest, AMarklessNoteTakesTheNextParagraphsText) {
    for (bool withReference : {false, true}) {
        SmallDocument d;
        auto note = MakeRef<Notes::Footnote>(
            d.doc.Get(), withReference ? Notes::FootnoteType::Footnote : Notes::FootnoteType::Endnote, false,
            String(), RunPr::Create());
        auto* content = note->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
        content->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"body")));
        if (withReference)
            content->AppendChildForLoad(MakeRef<SpecialChar>(d.doc.Get(), u'\x02'));
        d.paragraph->AppendChildForLoad(note);
        auto* next = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
        Ref<Node> note1(next->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"Note"))));
        next->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"1")));
        auto* bold = next->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")));
        bold->RunPr()->SetBold(AttrBoolEx::FromBool(true));

        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        SaveInfo info(*d.doc, nullptr, String(), *options);
        DocumentValidator pass;
        pass.Execute(info);
        pass.Revert();
        EXPECT_EQ(next->FirstChild(), note.Get());
        if (withReference) {
            EXPECT_TRUE(note->IsAuto());
            EXPECT_EQ(note->NextSibling(), note1.Get());
            EXPECT_EQ(note1->ParentNode(), next);
        } else {
            EXPECT_FALSE(note->IsAuto());
            EXPECT_EQ(note->ReferenceMark(), u"Note1");
            EXPECT_EQ(note->NextSibling(), bold);
            EXPECT_EQ(note1->ParentNode(), nullptr);
        }
    }
}

TEST(DocumentValidatorTest, TellsWhetherNotesOfEachKindExist) {
    SmallDocument d;
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    info.SetHasFootnotes(true);
    DocumentValidator().Execute(info);
    EXPECT_FALSE(info.HasFootnotes());
    EXPECT_FALSE(info.HasEndnotes());

    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Endnote));
    DocumentValidator().Execute(info);
    EXPECT_FALSE(info.HasFootnotes());
    EXPECT_TRUE(info.HasEndnotes());

    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Footnote));
    DocumentValidator().Execute(info);
    EXPECT_TRUE(info.HasFootnotes());
    EXPECT_TRUE(info.HasEndnotes());
}

// Before a package save: an empty comment gets a paragraph, a repeated id a new one, a repeated
// durable id none; what comments use of newer markup raises the extensions version.
TEST(DocumentValidatorTest, PreparesCommentsForTheCommentsWriters) {
    SmallDocument d;
    auto first = MakeRef<Comment>(d.doc.Get(), 5);
    first->SetDurableId(77);
    auto second = MakeRef<Comment>(d.doc.Get(), 5);
    second->SetDurableId(77);
    second->SetDone(true);
    d.paragraph->AppendChild(first);
    d.paragraph->AppendChild(second);
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    DocumentValidator().Execute(info);
    EXPECT_NE(first->LastParagraph(), nullptr);
    // Comments are renumbered from 0 in the order met; the repeated id takes the next one.
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(second->Id(), 1);
    EXPECT_EQ(first->DurableId(), 77);
    EXPECT_EQ(second->DurableId(), 0);
    ASSERT_NE(d.doc->ComplianceInfo(), nullptr);
    EXPECT_EQ(d.doc->ComplianceInfo()->MsWordExtensionsVersion(), 16);

    second->SetDateTimeUtc(DateTime(2024, 1, 2, DateTimeKind::Utc));
    DocumentValidator().Execute(info);
    EXPECT_EQ(d.doc->ComplianceInfo()->MsWordExtensionsVersion(), 17);
}

// Counts the saves that reach the hook and what the validator found in them.
int hookRuns = 0;
bool hookSawFootnotes = false;

std::unique_ptr<IPreSavePass> CountingHook(SaveInfo& saveInfo) {
    ++hookRuns;
    auto pass = std::make_unique<DocumentValidator>();
    pass->Execute(saveInfo);
    hookSawFootnotes = saveInfo.HasFootnotes();
    return pass;
}

// Puts the registered hook back however the test ends.
struct HookSwap {
    PreSaveHook registered = SetPreSaveHook(&CountingHook);
    ~HookSwap() { SetPreSaveHook(registered); }
};

TEST(DocumentValidatorTest, IsThePipelinesPreSaveHookOfFlowFormatSaves) {
    HookSwap swap;
    ASSERT_NE(swap.registered, nullptr);  // registered at start-up
    SmallDocument d;
    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Footnote));
    auto stream = MemoryStream::Create();
    d.doc->Save(stream.Get(), SaveFormat::Docx);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_TRUE(hookSawFootnotes);
}

BookmarkStart* FirstBookmark(Document& doc) {
    return static_cast<BookmarkStart*>(doc.NextPreOrderOfType(&doc, NodeType::BookmarkStart));
}

// A bookmark name longer than the word processor takes is cut to 40 characters by a DOCX save; a
// load keeps it whole, and so does the pass of a PDF save.
TEST(DocumentValidatorTest, OnlyAPackageSaveCutsALongBookmarkName) {
    const std::string name(41, 'b');
    Ref<MemoryStream> package =
        Testing::DocxTestPackage(
            Testing::DocxTestDocument("<w:p><w:bookmarkStart w:id=\"1\" w:name=\"" + name +
                                      "\"/><w:r><w:t>x</w:t></w:r><w:bookmarkEnd w:id=\"1\"/></w:p>"))
            .Save();
    auto loaded = MakeRef<Document>(package.Get());
    ASSERT_NE(FirstBookmark(*loaded), nullptr);
    EXPECT_EQ(FirstBookmark(*loaded)->Name().Length(), 41);

    Ref<Saving::SaveOptions> pdf = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Pdf);
    SaveInfo info(*loaded, nullptr, String(), *pdf);
    DocumentValidator pass;
    pass.Execute(info);
    EXPECT_EQ(FirstBookmark(*loaded)->Name().Length(), 41);
    pass.Revert();

    auto saved = MemoryStream::Create();
    loaded->Save(saved.Get(), SaveFormat::Docx);
    saved->SetPosition(0);
    auto reread = MakeRef<Document>(saved.Get());
    ASSERT_NE(FirstBookmark(*reread), nullptr);
    EXPECT_EQ(FirstBookmark(*reread)->Name(), String::FromUtf8(std::string(40, 'b')));
}

}  // namespace
}  // namespace Quiren::Tarnel
