#include "model/revisions/RevisionUtil.h"

#include <gtest/gtest.h>

#include <functional>

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkCache.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/RevisionTestUtil.h"
#include "model/tables/RowCollection.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Revisions {
namespace {

using Testing::Deleted;
using Testing::Inserted;
using Testing::RevisionDocument;

Revision* FirstOfType(RevisionCollection& revisions, RevisionType type) {
    for (int32_t i = 0; i < revisions.Count(); ++i)
        if (revisions.Item(i)->RevisionType() == type)
            return revisions.Item(i);
    return nullptr;
}

TEST(RevisionHandlingTest, AcceptingAndRejectingRunsAndFormatChanges) {
    struct Case {
        const char* name;
        std::function<void(Tarnel::Run&)> mark;
        bool accept;
        const char16_t* text;
        bool kept;  // the middle run stays
    };
    const Case cases[] = {
        {"deleted run accepted", [](Tarnel::Run& r) { r.SetDeleteRevision(Deleted()); }, true, u"ac", false},
        {"deleted run rejected", [](Tarnel::Run& r) { r.SetDeleteRevision(Deleted()); }, false, u"abc", true},
        {"inserted run rejected", [](Tarnel::Run& r) { r.SetInsertRevision(Inserted()); }, false, u"ac",
         false},
        {"inserted run accepted", [](Tarnel::Run& r) { r.SetInsertRevision(Inserted()); }, true, u"abc",
         true},
        {"inserted and deleted by two authors, accepted",
         [](Tarnel::Run& r) {
             r.SetInsertRevision(Inserted());
             r.SetDeleteRevision(Deleted());
         },
         true, u"ac", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RevisionDocument d;
        Paragraph* paragraph = d.AddParagraph({u"a", u"b", u"c"});
        Ref<Tarnel::Run> middle(static_cast<Tarnel::Run*>(paragraph->FirstChild()->NextSibling()));
        c.mark(*middle);
        if (c.accept)
            d.Revisions().AcceptAll();
        else
            d.Revisions().RejectAll();
        EXPECT_EQ(d.Text(), c.text);
        // A run that stays keeps no mark; one that goes is out of the tree.
        EXPECT_EQ(middle->ParentNode() != nullptr, c.kept);
        if (c.kept) {
            EXPECT_FALSE(RevisionUtil::HasRevision(middle.Get()));
        }
        EXPECT_EQ(d.Revisions().Count(), 0);
    }
}

TEST(RevisionHandlingTest, OneFormatChangeKeepsARunInsertionButSettlesARowInsertion) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"bold"});
    Tables::Table* table = d.AddTable(1, 1);
    auto* run = static_cast<Tarnel::Run*>(paragraph->FirstChild());
    run->SetInsertRevision(Inserted());
    run->RunPr()->SetFormatRevision(Testing::BoldChange());
    ASSERT_EQ(d.Revisions().Count(), 2);
    FirstOfType(d.Revisions(), RevisionType::FormatChange)->Accept();
    EXPECT_NE(run->InsertRevision(), nullptr);
    EXPECT_EQ(run->RunPr()->FormatRevision(), nullptr);
    EXPECT_TRUE(run->RunPr()->GetDirectAttr(RunPr::kBold).AsBoolEx().ToBool());
    EXPECT_EQ(d.Revisions().Count(), 1);

    Tables::Row* row = table->FirstRow();
    row->TablePr()->SetInsertRevision(Inserted());
    Ref<Tables::TablePr> changed = AttrCollection::Clone(*row->TablePr());
    changed->RemoveEditRevisions();
    changed->SetAttr(Tables::TablePr::kIstd, AttrValue::FromInt32(12));
    row->TablePr()->SetFormatRevision(MakeRef<FormatRevision>(changed, String(u"Carol")));
    // Marks set straight on the properties leave the tree as it was: tell the collections.
    d.doc->MarkChanged();
    Revision* rowChange = nullptr;
    for (int32_t i = 0; i < d.Revisions().Count(); ++i)
        if (d.Revisions().Item(i)->RevisionType() == RevisionType::FormatChange &&
            d.Revisions().Item(i)->ParentNode() == row)
            rowChange = d.Revisions().Item(i);
    ASSERT_NE(rowChange, nullptr);
    rowChange->Accept();
    EXPECT_EQ(row->TablePr()->InsertRevision(), nullptr);
    EXPECT_EQ(row->TablePr()->FormatRevision(), nullptr);
    EXPECT_EQ(row->ParentNode(), table);
}

TEST(RevisionHandlingTest, AcceptedDeletedFieldCharacterRemovesTheWholeFieldWithNestedOnes) {
    for (NodeType marked : {NodeType::FieldStart, NodeType::FieldSeparator, NodeType::FieldEnd}) {
        SCOPED_TRACE(static_cast<int>(marked));
        RevisionDocument d;
        Paragraph* p = d.AddParagraph({u"before "});
        Ref<Node> outer[] = {MakeRef<Fields::FieldStart>(d.doc.Get()),
                             MakeRef<Tarnel::Run>(d.doc.Get(), String(u"code")),
                             MakeRef<Fields::FieldStart>(d.doc.Get()),
                             MakeRef<Tarnel::Run>(d.doc.Get(), String(u"inner")),
                             MakeRef<Fields::FieldSeparator>(d.doc.Get()),
                             MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")),
                             MakeRef<Fields::FieldEnd>(d.doc.Get(), Fields::FieldType::FieldNone, true),
                             MakeRef<Fields::FieldSeparator>(d.doc.Get()),
                             MakeRef<Tarnel::Run>(d.doc.Get(), String(u"res")),
                             MakeRef<Fields::FieldEnd>(d.doc.Get(), Fields::FieldType::FieldNone, true)};
        for (const Ref<Node>& node : outer)
            p->AppendChildForLoad(node);
        p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"after")));
        // The outer field's character: its start comes first, its separator and end last.
        Node* outerChar = nullptr;
        for (const Ref<Node>& node : outer)
            if (node->NodeType() == marked && (!outerChar || marked != NodeType::FieldStart))
                outerChar = node.Get();
        static_cast<Inline*>(outerChar)->SetDeleteRevision(Deleted());
        d.Revisions().AcceptAll();
        EXPECT_EQ(d.Text(), u"before after");
    }
}

TEST(RevisionHandlingTest, DeletedParagraphMarksJoinParagraphsCellsAndSections) {
    {
        SCOPED_TRACE("two paragraphs join with the second one's formatting");
        RevisionDocument d;
        Paragraph* first = d.AddParagraph({u"One "});
        Paragraph* second = d.AddParagraph({u"Two"});
        first->ParaPr()->SetAlignment(ParagraphAlignment::Right);
        second->ParaPr()->SetAlignment(ParagraphAlignment::Center);
        first->SetDeleteRevision(Deleted());
        d.Revisions().AcceptAll();
        ASSERT_EQ(d.body->Count(), 1);
        EXPECT_EQ(d.body->FirstChild(), second);
        EXPECT_EQ(d.Text(), u"One Two");
        EXPECT_EQ(second->ParaPr()->Alignment(), ParagraphAlignment::Center);
    }
    {
        SCOPED_TRACE("a section's last mark merges it into the next section");
        RevisionDocument d;
        Paragraph* first = d.AddParagraph({u"Front "});
        auto next = MakeRef<Section>(d.doc.Get());
        d.doc->AppendChildForLoad(next);
        auto* nextBody = next->AppendChildForLoad(MakeRef<Body>(d.doc.Get()));
        nextBody->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()))
            ->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"back")));
        d.section->SectPr()->SetPageWidth(11000);
        next->SectPr()->SetPageWidth(16000);
        first->SetDeleteRevision(Deleted());
        d.Revisions().AcceptAll();
        ASSERT_EQ(d.doc->Count(), 1);
        EXPECT_EQ(d.doc->FirstChild(), next.Get());
        EXPECT_EQ(next->SectPr()->PageWidth(), 16000);
        EXPECT_EQ(nextBody->GetText(), u"Front back\f");
    }
    {
        SCOPED_TRACE("a cell's end mark takes the cell, and the row and table with the last cell");
        RevisionDocument d;
        d.AddParagraph({u"above"});
        Tables::Table* wide = d.AddTable(1, 2);
        Tables::Table* single = d.AddTable(1, 1);
        d.AddParagraph({u"below"});
        Ref<Tables::Table> keepSingle(single);
        wide->FirstRow()->LastCell()->LastParagraph()->SetDeleteRevision(Deleted());
        single->FirstRow()->FirstCell()->LastParagraph()->SetDeleteRevision(Deleted());
        d.Revisions().AcceptAll();
        EXPECT_EQ(wide->FirstRow()->Cells()->Count(), 1);
        EXPECT_EQ(keepSingle->ParentNode(), nullptr);
        EXPECT_EQ(d.body->Count(), 3);
    }
    {
        SCOPED_TRACE("a row left with only inserted cells goes when accepting");
        RevisionDocument d;
        d.AddParagraph({u"above"});
        Ref<Tables::Table> table(d.AddTable(1, 2));
        d.AddParagraph({u"below"});
        table->FirstRow()->FirstCell()->LastParagraph()->SetDeleteRevision(Deleted());
        table->FirstRow()->LastCell()->LastParagraph()->SetInsertRevision(Inserted());
        d.Revisions().AcceptAll();
        EXPECT_EQ(table->ParentNode(), nullptr);
        EXPECT_EQ(d.body->Count(), 2);
    }
}

TEST(RevisionHandlingTest, BookmarksOfWhollyDeletedContentGoButTheLastEditPositionStays) {
    RevisionDocument d;
    Paragraph* gone = d.AddParagraph({u"gone"});
    d.AddParagraph({u"stays"});
    auto* run = static_cast<Tarnel::Run*>(gone->FirstChild());
    gone->InsertBefore(MakeRef<BookmarkStart>(d.doc.Get(), String(u"inside")).Get(), run);
    gone->InsertAfter(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"inside")).Get(), run);
    gone->InsertBefore(MakeRef<BookmarkStart>(d.doc.Get(), String(u"_GoBack")).Get(), run);
    gone->InsertAfter(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"_GoBack")).Get(), run);
    run->SetDeleteRevision(Deleted());
    gone->SetDeleteRevision(Deleted());
    d.Revisions().AcceptAll();
    EXPECT_EQ(d.Text(), u"stays");
    auto cache = MakeRef<BookmarkCache>(d.doc.Get());
    EXPECT_EQ(cache->Item(String(u"inside")), nullptr);
    EXPECT_NE(cache->Item(String(u"_GoBack")), nullptr);
    cache->Clear();
}

TEST(RevisionHandlingTest, SectionFormatChangesAndEmptiedSmartTags) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "rejected");
        RevisionDocument d;
        Paragraph* paragraph = d.AddParagraph({u"a"});
        d.section->SectPr()->SetPageWidth(11000);
        Ref<SectPr> changed = AttrCollection::Clone(*d.section->SectPr());
        changed->SetPageWidth(15000);
        d.section->SectPr()->SetFormatRevision(MakeRef<FormatRevision>(changed, String(u"Carol")));
        auto tag = MakeRef<Markup::SmartTag>(d.doc.Get());
        paragraph->AppendChildForLoad(tag);
        auto* inner = tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"t")));
        if (accept)
            inner->SetDeleteRevision(Deleted());
        else
            inner->SetInsertRevision(Inserted());
        d.doc->MarkChanged();
        ASSERT_EQ(d.Revisions().Count(), 2);
        if (accept)
            d.Revisions().AcceptAll();
        else
            d.Revisions().RejectAll();
        EXPECT_EQ(d.section->SectPr()->PageWidth(), accept ? 15000 : 11000);
        EXPECT_EQ(d.section->SectPr()->FormatRevision(), nullptr);
        EXPECT_EQ(tag->ParentNode(), nullptr);
        EXPECT_EQ(d.Text(), u"a");
    }
}

TEST(RevisionHandlingTest, EmptiedMoveRangesGoAndRangesWithoutAnEndStay) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"a", u"b"});
    auto* moved = static_cast<Tarnel::Run*>(paragraph->LastChild());
    paragraph->InsertBefore(
        MakeRef<MoveFromRangeStart>(d.doc.Get(), 1, String(u"A"), String(u"m"), Testing::kRevisionDate).Get(),
        moved);
    paragraph->AppendChild(MakeRef<MoveFromRangeEnd>(d.doc.Get(), 1).Get());
    paragraph->AppendChild(
        MakeRef<MoveFromRangeStart>(d.doc.Get(), 2, String(u"A"), String(u"open"), Testing::kRevisionDate)
            .Get());
    moved->SetMoveFromRevision(
        MakeRef<MoveRevision>(MoveRevision::kMoveFrom, String(u"A"), Testing::kRevisionDate));
    d.Revisions().AcceptAll();
    ASSERT_EQ(paragraph->Count(), 2);
    EXPECT_EQ(paragraph->FirstChild()->NodeType(), NodeType::Run);
    EXPECT_EQ(paragraph->LastChild()->NodeType(), NodeType::MoveFromRangeStart);
}

}  // namespace
}  // namespace Quiren::Tarnel::Revisions
