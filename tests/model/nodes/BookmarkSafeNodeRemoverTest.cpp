#include "model/nodes/BookmarkSafeNodeRemover.h"

#include <gtest/gtest.h>

#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

String Describe(const CompositeNode* p) {
    std::u16string text;
    for (Node* n = p->FirstChild(); n; n = n->NextSibling()) {
        if (n->NodeType() == NodeType::BookmarkStart)
            text += u"[";
        else if (n->NodeType() == NodeType::BookmarkEnd)
            text += u"]";
        else
            text += n->GetText().View();
    }
    return String(text);
}

TEST(BookmarkSafeNodeRemoverTest, KeepsAMarkerWhosePartnerStaysUnlessThePartnerIsRightOutside) {
    for (bool partnerAdjacent : {false, true}) {
        SCOPED_TRACE(partnerAdjacent);
        RangeDocument d;
        auto* p = d.AddParagraph({u"a"});
        p->AppendChildForLoad(MakeRef<BookmarkStart>(d.doc.Get(), String(u"b")));
        Node* b = p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b")));
        if (!partnerAdjacent)
            p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"c")));
        p->AppendChildForLoad(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"b")));
        p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"d")));
        BookmarkSafeNodeRemover remover(NodeRange(p->FirstChild(), b), NodeRemover::kJoinNone, false);
        remover.RemoveCore();
        EXPECT_EQ(Describe(p), partnerAdjacent ? u"d" : u"[c]d");
    }
}

TEST(BookmarkSafeNodeRemoverTest, MarkersInsideRemovedContainersMoveOut) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"a"});
    a->AppendChildForLoad(MakeRef<BookmarkStart>(d.doc.Get(), String(u"x")));
    a->AppendChildForLoad(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"x")));
    auto* next = d.AddParagraph({u"next"});
    BookmarkSafeNodeRemover remover(NodeRange(a, true, next, false), NodeRemover::kJoinNone, false);
    remover.RemoveCore();
    EXPECT_EQ(a->ParentNode(), nullptr);
    // The pair stood together, so it is gone with the paragraph's removal too: nothing is left
    // with one marker.
    int starts = 0;
    int ends = 0;
    for (Node* n = d.body->FirstChild(); n; n = n->NextSibling()) {
        starts += n->NodeType() == NodeType::BookmarkStart;
        ends += n->NodeType() == NodeType::BookmarkEnd;
    }
    EXPECT_EQ(starts, ends);
}

}  // namespace
}  // namespace Quiren::Tarnel
