#include "model/nodes/Range.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeTextCollector.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

std::vector<NodeType> Enumerated(Node* node) {
    std::vector<NodeType> types;
    for (Range::Enumerator it = node->Range()->GetEnumerator(); it.MoveNext();)
        types.push_back(it.Current()->NodeType());
    return types;
}

TEST(RangeTest, TextIsTheNodesTextAndBookmarksAreCachedPerRange) {
    RangeDocument d;
    auto* p = d.AddParagraph({u"one", u"two"});
    d.AddParagraph({u"last"});
    EXPECT_EQ(p->Range()->Text(), p->GetText());
    EXPECT_EQ(p->Range()->Text(), NodeTextCollector::GetText(p, true, p, true, false));
    Ref<Range> range = p->Range();
    EXPECT_EQ(range->Bookmarks(), range->Bookmarks());
    EXPECT_NE(p->Range()->Bookmarks(), range->Bookmarks());
    EXPECT_EQ(range->Node(), p);
    EXPECT_EQ(range->NodeRange(), nullptr);
    auto detached = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"loose"));
    EXPECT_EQ(detached->Range()->Text(), u"loose");
}

TEST(RangeTest, DeleteRemovesTheNodeItself) {
    RangeDocument d;
    auto* p = d.AddParagraph({u"gone"});
    Ref<Range> range = p->Range();
    range->Delete();
    EXPECT_EQ(p->ParentNode(), nullptr);
    EXPECT_FALSE(p->HasChildNodes());
    EXPECT_EQ(d.body->Count(), 1);
}

TEST(RangeTest, EnumerationByNodeKind) {
    RangeDocument d;
    auto header = MakeRef<HeaderFooter>(d.doc.Get(), HeaderFooterType::FooterPrimary);
    header->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    d.section->PrependChild(header.Get());
    auto* run = d.AddRun(u"x");
    EXPECT_EQ(Enumerated(d.section),
              (std::vector<NodeType>{NodeType::Body, NodeType::Paragraph, NodeType::Run}));
    EXPECT_EQ(Enumerated(run), std::vector<NodeType>{NodeType::Run});
    EXPECT_TRUE(Enumerated(d.AddParagraph({})).empty());
    EXPECT_EQ(Enumerated(d.paragraph), std::vector<NodeType>{NodeType::Run});
}

TEST(RangeTest, MembersOfLaterSubsystemsAreNotSupportedYet) {
    RangeDocument d;
    Ref<Range> range = d.paragraph->Range();
    try {
        static_cast<void>(range->StructuredDocumentTags());
        ADD_FAILURE();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"Range.StructuredDocumentTags is not supported yet.");
    }
    EXPECT_THROW(static_cast<void>(range->StructuredDocumentTags()), NotSupportedException);
    EXPECT_THROW(range->Replace(u"a", u"b"), NotSupportedException);
    EXPECT_THROW(range->UpdateFields(), NotSupportedException);
    EXPECT_THROW(range->UnlinkFields(), NotSupportedException);
    EXPECT_THROW(range->NormalizeFieldTypes(), NotSupportedException);
    EXPECT_THROW(static_cast<void>(range->ToDocument()), NotSupportedException);
}

}  // namespace
}  // namespace Quiren::Tarnel
