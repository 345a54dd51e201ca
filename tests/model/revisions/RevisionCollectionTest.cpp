#include "model/revisions/RevisionCollection.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/Range.h"
#include "model/revisions/RevisionTestUtil.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Revisions {
namespace {

using Testing::Deleted;
using Testing::Inserted;
using Testing::RevisionDocument;

TEST(RevisionCollectionTest, AnEmptyFormatChangeIsNotCountedButAcceptedWithTheRest) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"a"});
    auto* run = static_cast<Tarnel::Run*>(paragraph->FirstChild());
    run->RunPr()->SetFormatRevision(MakeRef<FormatRevision>(RunPr::Create(), String(u"")));
    EXPECT_TRUE(run->RunPr()->HasEmptyFormatRevision());
    EXPECT_FALSE(run->RunPr()->HasRevisions());
    EXPECT_EQ(d.Revisions().Count(), 0);
    EXPECT_FALSE(d.doc->HasRevisions());
    struct All : IRevisionCriteria {
        bool IsMatch(Revision*) override { return true; }
    } all;
    EXPECT_EQ(d.Revisions().Accept(&all), 1);
    EXPECT_EQ(run->RunPr()->FormatRevision(), nullptr);
    EXPECT_THROW(d.Revisions().Accept(nullptr), ArgumentNullException);
}

TEST(RevisionCollectionTest, StyleRevisionsFollowNodeRevisionsAndItemsKeepTheirRecords) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"a", u"b"});
    auto insertion = Inserted();
    static_cast<Tarnel::Run*>(paragraph->FirstChild())->SetInsertRevision(insertion);
    static_cast<Tarnel::Run*>(paragraph->LastChild())->SetInsertRevision(insertion);
    paragraph->SetDeleteRevision(Deleted());
    Style* style = d.doc->Styles()->Add(StyleType::Character, String(u"Changed"));
    style->RunPr()->SetFormatRevision(Testing::BoldChange());

    RevisionCollection& revisions = d.Revisions();
    ASSERT_EQ(revisions.Count(), 4);
    // Document order: the paragraph before its runs.
    EXPECT_EQ(revisions.Item(0)->RevisionType(), RevisionType::Deletion);
    EXPECT_EQ(revisions.Item(0)->ParentNode(), paragraph);
    EXPECT_EQ(revisions.Item(1)->RevisionType(), RevisionType::Insertion);
    Revision* styleRevision = revisions.Item(3);
    EXPECT_EQ(styleRevision->RevisionType(), RevisionType::StyleDefinitionChange);
    EXPECT_EQ(styleRevision->ParentStyle(), style);
    EXPECT_FALSE(styleRevision->IsInline());
    EXPECT_EQ(styleRevision->Group(), nullptr);
    EXPECT_THROW(static_cast<void>(styleRevision->ParentNode()), InvalidOperationException);
    EXPECT_THROW(static_cast<void>(revisions.Item(1)->ParentStyle()), InvalidOperationException);
    EXPECT_THROW(static_cast<void>(revisions.Item(4)), ArgumentOutOfRangeException);

    // One record shared by two runs: renaming it through one revision renames both.
    revisions.Item(1)->SetAuthor(String(u"Zed"));
    EXPECT_EQ(revisions.Item(2)->Author(), u"Zed");
    try {
        revisions.Item(1)->SetAuthor(String(u""));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
    }

    // A range over the paragraph lists its runs first, then the paragraph's own, then styles.
    Ref<Range> range = paragraph->Range();
    RevisionCollection* ranged = range->Revisions();
    ASSERT_EQ(ranged->Count(), 4);
    EXPECT_EQ(ranged->Item(2)->ParentNode(), paragraph);
}

TEST(RevisionCollectionTest, EnumeratingWhileAcceptingOneByOneFails) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"a", u"b"});
    static_cast<Tarnel::Run*>(paragraph->FirstChild())->SetInsertRevision(Inserted());
    static_cast<Tarnel::Run*>(paragraph->LastChild())->SetDeleteRevision(Deleted());
    auto walk = d.Revisions().GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    walk.Current()->Accept();
    try {
        walk.MoveNext();
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(),
                  u"RevisionCollection was modified by Accept/Reject operation; enumeration operation may "
                  u"not execute.");
    }
    EXPECT_EQ(d.Revisions().Count(), 1);
    d.doc->AcceptAllRevisions();
    EXPECT_FALSE(d.doc->HasRevisions());
    EXPECT_EQ(d.Text(), u"a");
}

TEST(RevisionCollectionTest, EditsBetweenCountsCollectAgain) {
    RevisionDocument d;
    Paragraph* paragraph = d.AddParagraph({u"a"});
    EXPECT_EQ(d.Revisions().Count(), 0);
    d.doc->StartTrackRevisions(String(u"A"));
    paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b")).Get());
    EXPECT_EQ(d.Revisions().Count(), 1);
    d.Revisions().RejectAll();
    EXPECT_EQ(d.Text(), u"a");
}

}  // namespace
}  // namespace Quiren::Tarnel::Revisions
