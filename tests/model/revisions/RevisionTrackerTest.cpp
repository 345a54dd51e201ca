#include "model/revisions/RevisionTracker.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/RevisionTestUtil.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"

namespace Quiren::Tarnel::Revisions {
namespace {

using Testing::RevisionDocument;

template <typename T>
std::vector<T*> AllOf(Node* root, NodeType type) {
    std::vector<T*> found;
    for (Node* node = root->NextPreOrder(root); node; node = node->NextPreOrder(root))
        if (node->NodeType() == type)
            found.push_back(static_cast<T*>(node));
    return found;
}

TEST(RevisionTrackerTest, InsertedParagraphAndRunsCarryTheSessionAuthorAndDate) {
    RevisionDocument d;
    d.AddParagraph({u"old"});
    d.doc->StartTrackRevisions(String(u"A"), Testing::kRevisionDate);
    auto paragraph = MakeRef<Paragraph>(d.doc.Get());
    paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"one")).Get());
    paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"two")).Get());
    d.body->AppendChild(paragraph.Get());
    for (ITrackableNode* node :
         std::vector<ITrackableNode*>{paragraph.Get(), static_cast<Tarnel::Run*>(paragraph->FirstChild()),
                                      static_cast<Tarnel::Run*>(paragraph->LastChild())}) {
        ASSERT_NE(node->InsertRevision(), nullptr);
        EXPECT_EQ(node->InsertRevision()->Author(), u"A");
        EXPECT_EQ(node->InsertRevision()->DateTime(), Testing::kRevisionDate);
    }
    EXPECT_EQ(d.Revisions().Count(), 3);

    // Stopping keeps the session; the saved setting alone records nothing.
    d.doc->StopTrackRevisions();
    EXPECT_EQ(d.doc->EditSession()->Author(), u"A");
    d.doc->SetTrackRevisions(true);
    paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"three")).Get());
    EXPECT_EQ(static_cast<Tarnel::Run*>(paragraph->LastChild())->InsertRevision(), nullptr);
}

TEST(RevisionTrackerTest, RemovingOwnInsertionRemovesItAndOtherContentStaysDeleted) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"plain"});
    Ref<Tarnel::Run> plain(static_cast<Tarnel::Run*>(paragraph->FirstChild()));
    d.doc->StartTrackRevisions(String(u"A"), Testing::kRevisionDate);
    auto own = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"mine"));
    paragraph->AppendChild(own.Get());
    own->Remove();
    EXPECT_EQ(own->ParentNode(), nullptr);
    EXPECT_EQ(d.Revisions().Count(), 0);
    plain->Remove();
    // Marking in place leaves the tree as it was; the collection still sees the deletion.
    EXPECT_EQ(d.Revisions().Count(), 1);
    EXPECT_EQ(plain->ParentNode(), paragraph);
    ASSERT_NE(plain->DeleteRevision(), nullptr);
    EXPECT_EQ(plain->DeleteRevision()->Author(), u"A");

    // A paragraph holding another author's run and an own insertion: the own run goes, the rest
    // stays deleted.
    auto mixed = MakeRef<Paragraph>(d.doc.Get());
    {
        SuspendTrackRevisionsDocument untracked(d.doc.Get());
        d.body->AppendChild(mixed.Get());
        mixed->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"theirs")).Get());
    }
    mixed->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"ours")).Get());
    mixed->Remove();
    EXPECT_EQ(mixed->ParentNode(), d.body);
    EXPECT_NE(mixed->DeleteRevision(), nullptr);
    ASSERT_EQ(mixed->Count(), 1);
    EXPECT_EQ(static_cast<Tarnel::Run*>(mixed->FirstChild())->Text(), u"theirs");
    EXPECT_NE(static_cast<Tarnel::Run*>(mixed->FirstChild())->DeleteRevision(), nullptr);
}

TEST(RevisionTrackerTest, CellsAndCommentContentGoWithoutRevisionAndBadKindsFail) {
    RevisionDocument d;
    Tables::Table* table = d.AddTable(1, 2);
    d.doc->StartTrackRevisions(String(u"A"));
    Ref<Tables::Cell> cell(table->FirstRow()->FirstCell());
    cell->Remove();
    EXPECT_EQ(cell->ParentNode(), nullptr);
    EXPECT_EQ(cell->CellPr()->DeleteRevision(), nullptr);

    for (int32_t kind : {2, -1}) {
        try {
            d.doc->SuspendTrackRevisions(kind);
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Operation is not valid due to the current state of the object.");
        }
    }
    EXPECT_TRUE(d.doc->IsTrackRevisionsEnabled());
    EXPECT_TRUE(d.doc->IsMoveRevisionsTracked());
}

TEST(RevisionTrackerTest, MovingParagraphsMakesNamedRangesAndExtendsThem) {
    RevisionDocument d;
    Paragraph* first = d.AddParagraph({u"first"});
    Paragraph* second = d.AddParagraph({u"second"});
    Paragraph* third = d.AddParagraph({u"third"});
    d.doc->StartTrackRevisions(String(u"A"), Testing::kRevisionDate);
    d.body->InsertAfter(first, third);

    auto fromStarts = AllOf<MoveFromRangeStart>(d.body, NodeType::MoveFromRangeStart);
    auto toStarts = AllOf<MoveToRangeStart>(d.body, NodeType::MoveToRangeStart);
    ASSERT_EQ(fromStarts.size(), 1u);
    ASSERT_EQ(toStarts.size(), 1u);
    EXPECT_EQ(fromStarts[0]->Name(), toStarts[0]->Name());
    EXPECT_TRUE(std::regex_match(fromStarts[0]->Name().ToUtf8(), std::regex("^move[0-9A-F]{16}$")));
    EXPECT_LT(fromStarts[0]->Id(), toStarts[0]->Id());
    EXPECT_EQ(fromStarts[0]->Author(), u"A");
    auto* copy = static_cast<Paragraph*>(fromStarts[0]->NextSibling());
    EXPECT_EQ(copy->GetText(), u"first\r");
    EXPECT_NE(copy->MoveFromRevision(), nullptr);
    EXPECT_NE(first->MoveToRevision(), nullptr);
    EXPECT_EQ(toStarts[0]->NextSibling(), first);

    // The next paragraph moved after it joins the same pair of ranges.
    d.body->InsertAfter(second, first);
    EXPECT_EQ(AllOf<MoveFromRangeStart>(d.body, NodeType::MoveFromRangeStart).size(), 1u);
    EXPECT_EQ(AllOf<MoveToRangeStart>(d.body, NodeType::MoveToRangeStart).size(), 1u);
    EXPECT_EQ(first->NextSibling(), second);
    EXPECT_EQ(second->NextSibling()->NodeType(), NodeType::MoveToRangeEnd);
    EXPECT_EQ(copy->NextSibling()->GetText(), u"second\r");
    EXPECT_EQ(copy->NextSibling()->NextSibling()->NodeType(), NodeType::MoveFromRangeEnd);

    // With moves suspended, a relocation is a deleted copy and an insertion.
    d.doc->SuspendTrackRevisions(1);
    Node* thirdWasBefore = third->NextSibling();
    d.body->InsertBefore(third, d.body->FirstChild());
    d.doc->ResumeTrackRevisions(1);
    EXPECT_EQ(AllOf<MoveToRangeStart>(d.body, NodeType::MoveToRangeStart).size(), 1u);
    EXPECT_NE(third->InsertRevision(), nullptr);
    EXPECT_EQ(third->MoveToRevision(), nullptr);
    auto* deletedCopy = static_cast<Paragraph*>(thirdWasBefore->PreviousSibling());
    EXPECT_EQ(deletedCopy->GetText(), u"third\r");
    EXPECT_NE(deletedCopy->DeleteRevision(), nullptr);
}

TEST(RevisionTrackerTest, DeepTreesAreMarkedWithoutRecursion) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({});
    d.doc->StartTrackRevisions(String(u"A"));
    // A chain of smart tags far deeper than any stack would take by recursion.
    auto outer = MakeRef<Markup::SmartTag>(d.doc.Get());
    CompositeNode* level = outer.Get();
    {
        SuspendTrackRevisionsDocument untracked(d.doc.Get());
        for (int i = 0; i < 100000; ++i)
            level = level->AppendChildForLoad(MakeRef<Markup::SmartTag>(d.doc.Get()));
        level->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"deep")));
    }
    paragraph->AppendChild(outer.Get());
    EXPECT_NE(static_cast<Tarnel::Run*>(level->FirstChild())->InsertRevision(), nullptr);
    // The own insertion goes; the smart tags, which carry no marks, stay.
    outer->Remove();
    EXPECT_EQ(outer->ParentNode(), paragraph);
    EXPECT_EQ(level->FirstChild(), nullptr);
}

TEST(RevisionTrackerTest, SettlingATrackedMoveLeavesNoMoveRanges) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "rejected");
        RevisionDocument d;
        Paragraph* first = d.AddParagraph({u"first"});
        d.AddParagraph({u"second"});
        Paragraph* third = d.AddParagraph({u"third"});
        d.doc->StartTrackRevisions(String(u"A"), Testing::kRevisionDate);
        d.body->InsertAfter(first, third);
        d.doc->StopTrackRevisions();
        EXPECT_EQ(d.Revisions().Count(), 4);
        if (accept)
            d.doc->AcceptAllRevisions();
        else
            d.Revisions().RejectAll();
        EXPECT_EQ(d.Text(), accept ? u"second\rthird\rfirst" : u"first\rsecond\rthird");
        for (Node* node = d.body->FirstChild(); node; node = node->NextSibling())
            EXPECT_EQ(node->NodeType(), NodeType::Paragraph);
        EXPECT_EQ(d.Revisions().Count(), 0);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Revisions
