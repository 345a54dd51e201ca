#include "model/nodes/MoveRange.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveToRangeEnd.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/nodes/RangeTestUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

Ref<MoveToRangeStart> MoveTo(RangeDocument& d, int32_t id, const char16_t* name) {
    return MakeRef<MoveToRangeStart>(d.doc.Get(), id, String(u"ann"), String(std::u16string_view(name)),
                                     DateTime(2020, 1, 1));
}

TEST(MoveRangeTest, WithoutEndARangeIsNeitherDefinedNorEmpty) {
    RangeDocument d;
    auto start = MoveTo(d, 1, u"m");
    d.paragraph->AppendChildForLoad(start);
    MoveRange range(start.Get());
    EXPECT_FALSE(range.IsDefined());
    EXPECT_FALSE(range.IsEmpty());
    EXPECT_TRUE(range.IsMoveTo());
    // Removing an undefined range removes the markers it has.
    range.Remove();
    EXPECT_EQ(start->ParentNode(), nullptr);
    EXPECT_FALSE(MoveRange(nullptr).IsMoveTo());
}

TEST(MoveRangeTest, EmptyWhenNothingInsideCarriesTheMove) {
    RangeDocument d;
    auto start = MoveTo(d, 1, u"m");
    d.paragraph->AppendChildForLoad(start);
    auto* run = d.AddRun(u"moved");
    d.paragraph->AppendChildForLoad(MakeRef<MoveToRangeEnd>(d.doc.Get(), 1));
    MoveRange range(start.Get());
    ASSERT_TRUE(range.IsDefined());
    EXPECT_TRUE(range.IsEmpty());
    run->SetMoveToRevision(MakeRef<Revisions::MoveRevision>(Revisions::MoveRevision::kMoveTo, String(u""),
                                                            DateTime(2020, 1, 1)));
    EXPECT_FALSE(range.IsEmpty());
}

TEST(MoveRangeTest, SearchesByIdNameAndAroundANode) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"a"});
    auto* b = d.AddParagraph({u"b"});
    auto from =
        MakeRef<MoveFromRangeStart>(d.doc.Get(), 4, String(u"ann"), String(u"Move1"), DateTime(2020, 1, 1));
    a->PrependChild(from.Get());
    a->AppendChild(MakeRef<MoveFromRangeEnd>(d.doc.Get(), 4));
    auto to = MoveTo(d, 5, u"Move1");
    b->PrependChild(to.Get());
    auto* c = d.AddParagraph({u"c"});
    c->AppendChild(MakeRef<MoveToRangeEnd>(d.doc.Get(), 5));

    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStartByName(d.doc.Get(), u"Move1", true), to.Get());
    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStartByName(d.doc.Get(), u"move1", true), nullptr);
    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStart(d.doc.Get(), 4), from.Get());
    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStart(d.doc.Get(), 5), to.Get());
    // A paragraph holding a whole move-from range answers null; one where a move-to range starts
    // and runs on answers its start.
    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStart(a, false), nullptr);
    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStart(b, true), to.Get());
    EXPECT_EQ(MoveRangeFinder::FindMoveRangeStart(c->FirstChild(), true), to.Get());
    EXPECT_EQ(MoveRangeFinder::FindMoveRange(b, true)->End()->Id(), 5);
    EXPECT_THROW(static_cast<void>(MoveRangeFinder::FindMoveRangeEnd(nullptr, 5)), ArgumentNullException);
    EXPECT_EQ(to->DisplacedBy(), DisplacedByType::None);
    to->SetLastColumn(2);
    EXPECT_TRUE(to->IsColumn());
    EXPECT_EQ(to->FirstColumn(), 0);
    EXPECT_EQ(to->LastColumn(), 2);
}

}  // namespace
}  // namespace Quiren::Tarnel
