#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

struct Marked : RangeDocument {
    template <typename T>
    T* Add(CompositeNode* parent, Ref<T> node) {
        return parent->AppendChildForLoad(node);
    }
    BookmarkStart* Start(CompositeNode* parent, const char16_t* name) {
        return Add(parent, MakeRef<BookmarkStart>(doc.Get(), String(std::u16string_view(name))));
    }
    BookmarkEnd* End(CompositeNode* parent, const char16_t* name) {
        return Add(parent, MakeRef<BookmarkEnd>(doc.Get(), String(std::u16string_view(name))));
    }
    Tarnel::Run* Text(CompositeNode* parent, const char16_t* text) {
        return Add(parent, MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(text))));
    }
    Ref<Bookmark> Mark(BookmarkStart* start) { return MakeRef<Bookmark>(start); }
};

TEST(BookmarkTextTest, EmptyTextLeavesTheMarkersAdjacent) {
    Marked d;
    d.Text(d.paragraph, u"a");
    auto* start = d.Start(d.paragraph, u"b");
    d.Text(d.paragraph, u"old");
    d.Text(d.paragraph, u"er");
    auto* end = d.End(d.paragraph, u"b");
    d.Text(d.paragraph, u"z");
    auto bookmark = d.Mark(start);
    EXPECT_EQ(bookmark->Text(), u"older");
    bookmark->SetText(u"");
    EXPECT_EQ(start->NextSibling(), end);
    EXPECT_EQ(bookmark->Text(), u"");
    EXPECT_EQ(d.paragraph->GetText(), u"az\f");
}

TEST(BookmarkTextTest, LineBreaksBecomeParagraphs) {
    Marked d;
    d.Text(d.paragraph, u"x");
    auto* start = d.Start(d.paragraph, u"b");
    d.Text(d.paragraph, u"old");
    d.End(d.paragraph, u"b");
    d.Text(d.paragraph, u"y");
    auto bookmark = d.Mark(start);
    bookmark->SetText(u"a\r\nb");
    ASSERT_EQ(d.body->GetChildNodes(NodeType::Paragraph, false)->Count(), 2);
    EXPECT_EQ(d.body->FirstChild()->GetText(), u"xa\r");
    EXPECT_EQ(d.body->LastChild()->GetText(), u"by\f");
    EXPECT_EQ(bookmark->Text(), u"a\rb");
    bookmark->SetText(u"1\n2\r3");
    EXPECT_EQ(bookmark->Text(), u"1\r2\r3");
}

TEST(BookmarkTextTest, NewTextTakesTheFirstRunsFormattingWithoutRevisions) {
    Marked d;
    auto* start = d.Start(d.paragraph, u"b");
    auto* source = d.Text(d.paragraph, u"old");
    source->RunPr()->SetSize(30);
    source->RunPr()->SetAttr(WordAttrCollection::kInsertRevisionKey,
                             AttrValue::FromObject(MakeRef<Object>()));
    d.End(d.paragraph, u"b");
    d.Mark(start)->SetText(u"new");
    auto* written = Node::As<Tarnel::Run>(start->NextSibling());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetText(), u"new");
    EXPECT_EQ(written->RunPr()->Size(), 30);
    EXPECT_FALSE(written->RunPr()->HasInsertRevision());
}

TEST(BookmarkTextTest, StartFollowedByAnotherStartMovesPastItFirst) {
    Marked d;
    auto* start = d.Start(d.paragraph, u"b");
    auto* other = d.Start(d.paragraph, u"o");
    d.Text(d.paragraph, u"old");
    d.End(d.paragraph, u"b");
    d.Text(d.paragraph, u"x");
    d.End(d.paragraph, u"o");
    d.Mark(start)->SetText(u"new");
    EXPECT_EQ(other->NextSibling(), start);
    EXPECT_EQ(d.Mark(other)->Text(), u"newx");
}

TEST(BookmarkTextTest, EndWithNowhereForTextFailsBeforeAnythingChanges) {
    Marked d;
    auto* start = d.Start(d.paragraph, u"b");
    d.Text(d.paragraph, u"old");
    d.End(d.section, u"b");  // after the body: no paragraph follows and a section takes none
    try {
        d.Mark(start)->SetText(u"new");
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"There is no paragraph next to the specified node.");
    }
    EXPECT_EQ(d.paragraph->GetText(), u"old\f");
    EXPECT_EQ(d.paragraph->FirstChild(), start);
}

TEST(BookmarkTextTest, NullTextFailsForValue) {
    Marked d;
    auto* start = d.Start(d.paragraph, u"b");
    d.End(d.paragraph, u"b");
    try {
        d.Mark(start)->SetText(String());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"value");
    }
}

TEST(BookmarkTextTest, ColumnTextGoesIntoTheFirstCellAndKeepsEveryMarker) {
    Marked d;
    Tables::Table* table = d.AddTable(2, 3);
    auto* cell = static_cast<CompositeNode*>(
        static_cast<CompositeNode*>(table->FirstChild())->FirstChild()->NextSibling());
    auto* first = static_cast<CompositeNode*>(cell->FirstChild());
    auto column = MakeRef<BookmarkStart>(d.doc.Get(), String(u"col"));
    column->SetFirstColumn(1);
    column->SetLastColumn(2);
    first->PrependChild(column.Get());
    d.End(first, u"p");  // the end of a bookmark started before the table
    auto second = MakeRef<Paragraph>(d.doc.Get());
    cell->AppendChildForLoad(second);
    auto* otherStart = d.Start(second.Get(), u"o");
    d.Text(second.Get(), u"gone");
    auto* otherEnd = d.End(second.Get(), u"o");
    auto* lastCell =
        static_cast<CompositeNode*>(static_cast<CompositeNode*>(table->LastChild())->LastChild());
    d.End(static_cast<CompositeNode*>(lastCell->FirstChild()), u"col");

    d.Mark(column.Get())->SetText(u"x\u0007y");
    ASSERT_EQ(cell->GetChildNodes(NodeType::Any, false)->Count(), 1);
    auto* kept = static_cast<CompositeNode*>(cell->FirstChild());
    EXPECT_EQ(kept, first);
    EXPECT_EQ(kept->GetText(), u"xy\a");
    EXPECT_EQ(column->ParentNode(), kept);
    EXPECT_EQ(otherStart->ParentNode(), kept);
    EXPECT_EQ(otherEnd->ParentNode(), kept);
    EXPECT_EQ(kept->GetChildNodes(NodeType::BookmarkEnd, false)->Count(), 2);
    EXPECT_EQ(kept->LastChild()->NodeType(), NodeType::Run);
}

TEST(BookmarkTextTest, NodeRangeStartingInFieldCodeBeginsAtTheFieldStart) {
    Marked d;
    d.Text(d.paragraph, u"before");
    auto* fieldStart = d.Add(d.paragraph, MakeRef<Fields::FieldStart>(d.doc.Get()));
    auto* start = d.Start(d.paragraph, u"b");
    d.Text(d.paragraph, u"REF x");
    d.Add(d.paragraph, MakeRef<Fields::FieldSeparator>(d.doc.Get()));
    d.Text(d.paragraph, u"result");
    d.Add(d.paragraph, MakeRef<Fields::FieldEnd>(d.doc.Get(), Fields::FieldType::FieldNone, true));
    auto* end = d.End(d.paragraph, u"b");
    NodeRange range = d.Mark(start)->GetNodeRange();
    EXPECT_EQ(range.Start().Node(), fieldStart);
    EXPECT_TRUE(range.IsStartIncluded());
    EXPECT_EQ(range.End().Node(), end);

    // Outside any field the range is the one between the markers, widened over neighbours.
    Marked plain;
    auto* outer = plain.Start(plain.paragraph, u"a");
    auto* inner = plain.Start(plain.paragraph, u"b");
    plain.Text(plain.paragraph, u"t");
    plain.End(plain.paragraph, u"b");
    auto* outerEnd = plain.End(plain.paragraph, u"a");
    NodeRange own = plain.Mark(inner)->GetNodeRange();
    EXPECT_EQ(own.Start().Node(), inner);
    NodeRange wide = plain.Mark(inner)->GetMostWideNodeRange();
    EXPECT_EQ(wide.Start().Node(), outer);
    EXPECT_EQ(wide.End().Node(), outerEnd);
}

TEST(BookmarkTextTest, NodeRangeOfAnEndOpeningACellEndsBeforeIt) {
    Marked d;
    Tables::Table* table = d.AddTable(2, 1);
    auto* start = d.Start(d.paragraph, u"b");
    d.body->InsertAfter(d.paragraph, nullptr);  // the paragraph before the table
    auto* secondRow = static_cast<CompositeNode*>(table->LastChild());
    auto* cellParagraph =
        static_cast<CompositeNode*>(static_cast<CompositeNode*>(secondRow->FirstChild())->FirstChild());
    cellParagraph->PrependChild(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"b")).Get());
    NodeRange range = d.Mark(start)->GetNodeRange();
    EXPECT_EQ(range.End().Node(), secondRow);
    EXPECT_FALSE(range.IsEndIncluded());
}

}  // namespace
}  // namespace Quiren::Tarnel
