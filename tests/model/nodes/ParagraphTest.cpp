#include "model/nodes/Paragraph.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/shapes/Shape.h"
#include "model/formatting/TabStopCollection.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/records/EditRevision.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// body: p0, table (row (cell (c0, c1), cell (c2))), block content control (last)
struct LocationDocument : SmallDocument {
    Tables::Table* table = nullptr;
    Tables::Row* row = nullptr;
    Tables::Cell* cell = nullptr;
    Paragraph* c0 = nullptr;
    Paragraph* c1 = nullptr;
    Paragraph* c2 = nullptr;
    Paragraph* last = nullptr;

    LocationDocument() {
        DocumentBase* d = doc.Get();
        table = body->AppendChildForLoad(MakeRef<Tables::Table>(d));
        row = table->AppendChildForLoad(MakeRef<Tables::Row>(d));
        cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(d));
        c0 = cell->AppendChildForLoad(MakeRef<Paragraph>(d));
        c1 = cell->AppendChildForLoad(MakeRef<Paragraph>(d));
        auto* cell2 = row->AppendChildForLoad(MakeRef<Tables::Cell>(d));
        c2 = cell2->AppendChildForLoad(MakeRef<Paragraph>(d));
        auto* sdt =
            body->AppendChildForLoad(MakeRef<Markup::StructuredDocumentTag>(d, Markup::MarkupLevel::Block));
        last = sdt->AppendChildForLoad(MakeRef<Paragraph>(d));
    }
};

TEST(ParagraphTest, EndTextAndLocation) {
    LocationDocument d;
    auto* header =
        d.section->AppendChildForLoad(MakeRef<HeaderFooter>(d.doc.Get(), HeaderFooterType::HeaderPrimary));
    auto* headerParagraph = header->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    struct Case {
        const char* label;
        const Paragraph* paragraph;
        const char16_t* endText;
        bool endOfCell, endOfRow, endOfSection, startOfCell;
    };
    const Case cases[] = {
        {"first of body", d.paragraph, u"\r", false, false, false, false},
        {"first in cell", d.c0, u"\r", false, false, false, true},
        {"last in cell", d.c1, u"\a", true, false, false, false},
        {"last in last cell", d.c2, u"\a", true, true, false, true},
        {"last of body, in a content control", d.last, u"\f", false, false, true, false},
        {"last of a header", headerParagraph, u"\r", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.paragraph->GetEndText(), String(std::u16string_view(c.endText)));
        EXPECT_EQ(c.paragraph->IsEndOfCell(), c.endOfCell);
        EXPECT_EQ(c.paragraph->IsEndOfRow(), c.endOfRow);
        EXPECT_EQ(c.paragraph->IsEndOfSection(), c.endOfSection);
        EXPECT_EQ(c.paragraph->IsStartOfCell(), c.startOfCell);
    }
    EXPECT_TRUE(headerParagraph->IsEndOfHeaderFooter());
    EXPECT_EQ(d.c1->ParentCell(), d.cell);
    EXPECT_EQ(d.c1->ParentRow(), d.row);
    EXPECT_EQ(d.c1->ParentTable(), d.table);
    EXPECT_EQ(d.paragraph->ParentTable(), nullptr);
    EXPECT_EQ(d.c1->ParentStory(), d.body);
    EXPECT_EQ(d.c1->ParentSection(), d.section);
    EXPECT_TRUE(d.last->IsInMainTextStory());
    EXPECT_TRUE(d.last->IsEndOfDocument());

    // The last paragraph of a section that is not the document's last.
    auto second = MakeRef<Section>(d.doc.Get());
    d.doc->AppendChildForLoad(second);
    auto* secondBody = second->AppendChildForLoad(MakeRef<Body>(d.doc.Get()));
    secondBody->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    EXPECT_TRUE(d.last->IsEndOfSection());
    EXPECT_FALSE(d.last->IsEndOfDocument());
    auto* closing = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    EXPECT_TRUE(closing->IsSectionBreakParagraph());

    try {
        d.paragraph->AppendChild(MakeRef<Tables::Table>(d.doc.Get()));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Cannot insert a node of this type at this location.");
    }
}

TEST(ParagraphTest, ParagraphAttributesResolveThroughTheStyle) {
    SmallDocument d;
    StyleCollection* styles = d.doc->Styles();
    auto base = Style::Create(20, u"Base", StyleType::Paragraph, Style::kUserDefined);
    base->ParaPr()->SetRightIndent(100);
    auto listStyle = Style::Create(21, u"Indented", StyleType::Paragraph, Style::kUserDefined);
    listStyle->ParaPr()->SetLeftIndent(720);
    listStyle->SetBaseIstd(20);
    styles->Add(base);
    styles->Add(listStyle);
    styles->DefaultParaPr()->SetSpaceAfter(160);
    d.paragraph->ParaPr()->SetIstd(21);
    EXPECT_EQ(d.paragraph->FetchParaAttr(ParaPr::kLeftIndent).AsInt32(), 720);
    EXPECT_EQ(d.paragraph->FetchParaAttr(ParaPr::kRightIndent).AsInt32(), 100);
    EXPECT_EQ(d.paragraph->FetchParaAttr(ParaPr::kSpaceAfter).AsInt32(), 160);
    EXPECT_EQ(d.paragraph->FetchParaAttr(ParaPr::kSpaceBefore).AsInt32(), 0);
    Ref<ParaPr> expanded = d.paragraph->GetExpandedParaPr(1);
    EXPECT_EQ(expanded->LeftIndent(), 720);
    EXPECT_EQ(expanded->SpaceAfter(), 160);

    // An explicit non-list paragraph: the list indents are 0 whatever the style says.
    d.paragraph->ParaPr()->SetListId(0);
    EXPECT_EQ(d.paragraph->FetchParaAttr(ParaPr::kLeftIndent).AsInt32(), 0);
    EXPECT_EQ(d.paragraph->GetExpandedParaPr(0)->LeftIndent(), 0);
    EXPECT_FALSE(d.paragraph->IsListItem());
    d.paragraph->ParaPr()->SetLeftIndent(360);
    EXPECT_EQ(d.paragraph->GetExpandedParaPr(0)->LeftIndent(), 360);

    EXPECT_EQ(d.paragraph->GetEffectiveTabStops().Length(), 0);
    auto tabs = MakeRef<TabStopCollection>();
    tabs->Add(72.0, TabAlignment::Left, TabLeader::None);
    listStyle->ParaPr()->SetAttr(ParaPr::kTabStops, AttrValue::FromObject(tabs));
    Array<Ref<TabStop>> effective = d.paragraph->GetEffectiveTabStops();
    ASSERT_EQ(effective.Length(), 1);
    EXPECT_NE(effective[0].Get(), tabs->Item(0).Get());

    // A loop of base styles ends.
    base->SetBaseIstd(21);
    EXPECT_EQ(d.paragraph->FetchParaAttr(ParaPr::kFirstLineIndent).AsInt32(), 0);
    d.paragraph->ParaPr()->SetIstd(99);  // unknown: Normal
    EXPECT_EQ(d.paragraph->ParagraphStyle()->Istd(), 0);
}

TEST(ParagraphTest, MarkFormattingCopiesAndContent) {
    SmallDocument d;
    StyleCollection* styles = d.doc->Styles();
    styles->GetByIstd(0, false)->RunPr()->SetSize(28);
    EXPECT_EQ(d.paragraph->FetchInheritedRunAttr(RunPr::kSize).AsInt32(), 28);
    d.paragraph->ParagraphBreakRunPr()->SetSize(30);
    d.paragraph->SetParaId(7);
    Ref<Node> copy = d.paragraph->Clone(false);
    auto* copied = static_cast<Paragraph*>(copy.Get());
    EXPECT_NE(copied->ParaPr(), d.paragraph->ParaPr());
    EXPECT_EQ(copied->ParagraphBreakRunPr()->Size(), 30);
    EXPECT_EQ(copied->ParaId(), 7);
    EXPECT_THROW(d.paragraph->SetParaPr(nullptr), ArgumentNullException);
    EXPECT_THROW(d.paragraph->SetParagraphBreakRunPr(nullptr), ArgumentNullException);

    EXPECT_TRUE(d.paragraph->IsEmptyOrContainsOnlyCrossAnnotation());
    EXPECT_FALSE(d.paragraph->HasNonWhitespaceChildren());
    d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(d.doc.Get()));
    auto* blank = d.AddRun(u"  ");
    EXPECT_FALSE(d.paragraph->IsEmptyOrContainsOnlyCrossAnnotation());
    EXPECT_FALSE(d.paragraph->HasNonWhitespaceChildren());
    auto* tag = d.paragraph->AppendChildForLoad(MakeRef<Markup::SmartTag>(d.doc.Get()));
    auto* tagged = tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")));
    tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get()));
    EXPECT_EQ(d.paragraph->FirstRun(), blank);
    EXPECT_EQ(d.paragraph->GetLastRun(true), tagged);
    EXPECT_NE(d.paragraph->GetLastRun(), tagged);

    d.paragraph->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
    EXPECT_TRUE(d.paragraph->IsInsertRevision());
    EXPECT_TRUE(d.paragraph->HasRevisions());

    auto quote = MakeRef<HtmlBlock>(4);
    quote->SetHtmlBlockType(HtmlBlockType::BlockQuote);
    d.doc->HtmlBlocks()->Add(quote);
    d.paragraph->ParaPr()->SetHtmlBlockId(4);
    EXPECT_EQ(d.paragraph->HtmlBlockQuoteLevel(), 1);
}

TEST(ParagraphTest, FontSizesDuplicatesAndNeighbours) {
    SmallDocument d;
    d.doc->Styles()->GetByIstd(0, false)->RunPr()->SetSize(24);
    double min = 0, max = 0;
    bool explicitSize = true;
    d.paragraph->GetMinMaxFontSize(min, max, explicitSize);
    EXPECT_EQ(min, 12.0);
    EXPECT_EQ(max, 12.0);
    EXPECT_FALSE(explicitSize);
    d.AddRun(u"a")->RunPr()->SetSize(40);
    d.AddRun(u"b");
    d.paragraph->GetMinMaxFontSize(min, max, explicitSize);
    EXPECT_EQ(min, 12.0);
    EXPECT_EQ(max, 20.0);
    EXPECT_TRUE(explicitSize);

    auto style = Style::Create(20, u"Spaced", StyleType::Paragraph, Style::kUserDefined);
    style->ParaPr()->SetSpaceAfter(200);
    d.doc->Styles()->Add(style);
    d.paragraph->ParaPr()->SetIstd(20);
    d.paragraph->ParaPr()->SetSpaceAfter(200);
    d.paragraph->ParaPr()->SetSpaceBefore(100);
    d.paragraph->RemoveDuplicateDirectFormatting(RevisionsView::Original);
    EXPECT_FALSE(d.paragraph->ParaPr()->ContainsKey(ParaPr::kSpaceAfter));
    EXPECT_TRUE(d.paragraph->ParaPr()->ContainsKey(ParaPr::kSpaceBefore));
    EXPECT_TRUE(d.paragraph->ParaPr()->ContainsKey(ParaPr::kIstd));

    EXPECT_FALSE(d.paragraph->IsConformingWithNext());
    auto next = MakeRef<Paragraph>(d.doc.Get());
    d.body->AppendChildForLoad(next);
    EXPECT_TRUE(d.paragraph->IsConformingWithNext());
    next->ParaPr()->SetLeftIndent(100);
    next->ParaPr()->SetFirstLineIndent(-100);
    EXPECT_TRUE(d.paragraph->IsConformingWithNext());
    next->ParaPr()->SetPageBreakBefore(true);
    EXPECT_FALSE(d.paragraph->IsConformingWithNext());

    EXPECT_FALSE(d.paragraph->BreakIsStyleSeparator());
    d.paragraph->ParagraphBreakRunPr()->SetAttr(RunPr::kHidden,
                                                AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    d.paragraph->ParagraphBreakRunPr()->SetAttr(RunPr::kSpecVanish,
                                                AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    EXPECT_TRUE(d.paragraph->BreakIsStyleSeparator());
}

TEST(ParagraphTest, FieldsTakeTheFormattingOfTheirNeighbourhood) {
    SmallDocument d;
    EXPECT_EQ(d.paragraph->GetRunPr(nullptr), d.paragraph->ParagraphBreakRunPr());
    auto* first = d.AddRun(u"a");
    auto* tag = d.paragraph->AppendChildForLoad(MakeRef<Markup::SmartTag>(d.doc.Get()));
    auto* tagged = tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b")));
    EXPECT_EQ(d.paragraph->GetRunPr(nullptr), tagged->RunPr());
    EXPECT_EQ(d.paragraph->GetRunPr(first), first->RunPr());
    EXPECT_EQ(d.paragraph->GetRunPr(tagged), d.paragraph->ParagraphBreakRunPr());
    EXPECT_THROW(d.paragraph->AppendField(u"PAGE"), NotSupportedException);
    EXPECT_EQ(d.paragraph->Count(), 2);
}

TEST(ParagraphTest, NoTextBoxInsideATextBox) {
    SmallDocument d;
    auto textBox = [&d] { return MakeRef<Drawing::Shape>(d.doc.Get(), Drawing::ShapeType::TextBox); };
    auto* outer = d.paragraph->AppendChild(textBox());
    auto* inner = outer->AppendChild(MakeRef<Paragraph>(d.doc.Get()));
    EXPECT_FALSE(inner->CanInsert(textBox().Get()));
    EXPECT_TRUE(inner->CanInsert(MakeRef<Drawing::Shape>(d.doc.Get()).Get()));
    EXPECT_TRUE(d.paragraph->CanInsert(textBox().Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel
