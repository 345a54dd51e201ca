#include "model/nodes/Bookmark.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/BookmarkCache.h"
#include "model/nodes/BookmarkCollection.h"
#include "model/nodes/BookmarkFinder.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

struct Bookmarked : RangeDocument {
    Ref<BookmarkStart> Start(Paragraph* p, const char16_t* name) {
        auto node = MakeRef<BookmarkStart>(doc.Get(), String(std::u16string_view(name)));
        p->AppendChildForLoad(node);
        return node;
    }
    Ref<BookmarkEnd> End(Paragraph* p, const char16_t* name) {
        auto node = MakeRef<BookmarkEnd>(doc.Get(), String(std::u16string_view(name)));
        p->AppendChildForLoad(node);
        return node;
    }
};

void ExpectMissing(const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find bookmark 'x' in the document.");
    }
}

TEST(BookmarkTest, LookupByNameIgnoresCase) {
    Bookmarked d;
    d.Start(d.paragraph, u"Other");
    d.End(d.paragraph, u"Other");
    auto start = d.Start(d.paragraph, u"Bookmark1");
    d.AddRun(u"text");
    auto end = d.End(d.paragraph, u"Bookmark1");
    BookmarkCollection bookmarks(d.doc.Get());
    ASSERT_EQ(bookmarks.Count(), 2);
    Ref<Bookmark> found = bookmarks.Item(String(u"BOOKMARK1"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->BookmarkStart(), start.Get());
    EXPECT_EQ(found->BookmarkEnd(), end.Get());
    EXPECT_EQ(bookmarks.IndexOf(u"bookmark1"), 1);
    EXPECT_EQ(bookmarks.Item(String(u"none")), nullptr);
    EXPECT_EQ(bookmarks.Item(-1)->Name(), u"Bookmark1");
    try {
        static_cast<void>(bookmarks.Item(2));
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"index");
    }
    try {
        bookmarks.Remove(String(u"none"));
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"bookmark");
    }
    EXPECT_THROW(bookmarks.RemoveAt(5), ArgumentOutOfRangeException);
    bookmarks.Clear();
    EXPECT_EQ(bookmarks.Count(), 0);
    EXPECT_EQ(d.paragraph->GetText(), u"text\f");
}

TEST(BookmarkTest, StartWithoutEndFailsWhereverTheEndIsNeeded) {
    Bookmarked d;
    auto start = d.Start(d.paragraph, u"x");
    Ref<Bookmark> bookmark = start->Bookmark();
    EXPECT_EQ(bookmark->Name(), u"x");
    ExpectMissing([&] { static_cast<void>(bookmark->BookmarkEnd()); });
    ExpectMissing([&] { bookmark->Remove(); });
    ExpectMissing([&] { bookmark->SetName(u"y"); });
    EXPECT_EQ(start->Name(), u"x");
    EXPECT_NE(start->Bookmark(), start->Bookmark());
    // A range's collection pairs every start, so the unpaired start breaks it wherever it is.
    auto* other = d.AddParagraph({u"o"});
    BookmarkCollection inRange(NodeRange(other, other));
    ExpectMissing([&] { static_cast<void>(inRange.Count()); });
}

TEST(BookmarkTest, PairsOfOneNameOpenAndCloseInOrder) {
    Bookmarked d;
    auto s1 = d.Start(d.paragraph, u"A");
    auto s2 = d.Start(d.paragraph, u"a");
    auto e1 = d.End(d.paragraph, u"A");
    auto e2 = d.End(d.paragraph, u"A");
    EXPECT_EQ(s1->Bookmark()->BookmarkEnd(), e1.Get());
    EXPECT_EQ(s2->Bookmark()->BookmarkEnd(), e2.Get());
    EXPECT_EQ(BookmarkFinder::FindBookmarkStart(d.doc.Get(), u"A", e2.Get()), s1.Get());
    EXPECT_EQ(BookmarkFinder::FindBookmarkStart(d.doc.Get(), u"A", e1.Get()), s2.Get());
    EXPECT_EQ(BookmarkFinder::FindBookmarkStart(d.doc.Get(), u"a"), s1.Get());
    EXPECT_EQ(BookmarkFinder::FindBookmarkEnd(d.doc.Get(), u"A"), e1.Get());
    try {
        static_cast<void>(BookmarkFinder::FindBookmarkEnd(nullptr, u"A"));
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"node");
    }
    auto pairs = BookmarkFinder::PairAll(d.doc.Get());
    EXPECT_EQ(pairs[s1.Get()], e1.Get());
    EXPECT_EQ(pairs[s2.Get()], e2.Get());
}

TEST(BookmarkTest, PairingInOneWalkMatchesTheEndSearch) {
    // Every arrangement of up to three starts and three ends of one name, plus an end first.
    for (int mask = 0; mask < 64; ++mask) {
        Bookmarked d;
        std::vector<Ref<BookmarkStart>> starts;
        for (int i = 0; i < 6; ++i) {
            if (mask & (1 << i))
                starts.push_back(d.Start(d.paragraph, u"n"));
            else
                d.End(d.paragraph, u"n");
        }
        auto pairs = BookmarkFinder::PairAll(d.doc.Get());
        for (const auto& start : starts) {
            SCOPED_TRACE(mask);
            EXPECT_EQ(pairs[start.Get()], BookmarkFinder::FindBookmarkEnd(d.doc.Get(), u"n", start.Get()));
        }
    }
}

TEST(BookmarkTest, RenamingAndColumns) {
    Bookmarked d;
    auto start = d.Start(d.paragraph, u"one");
    auto end = d.End(d.paragraph, u"one");
    d.Start(d.paragraph, u"two");
    d.End(d.paragraph, u"two");
    start->Bookmark()->SetName(u"two");
    EXPECT_EQ(end->Name(), u"two");
    EXPECT_EQ(start->Name(), u"two");
    EXPECT_THROW(start->SetName(String()), ArgumentNullException);
    EXPECT_THROW(BookmarkStart(d.doc.Get(), String()), ArgumentNullException);

    EXPECT_FALSE(start->IsColumn());
    EXPECT_EQ(start->FirstColumn(), -1);
    EXPECT_EQ(start->LastColumn(), -1);
    start->SetFirstColumn(3);
    EXPECT_TRUE(start->IsColumn());
    EXPECT_EQ(start->FirstColumn(), 3);
    EXPECT_EQ(start->LastColumn(), -1);
    start->SetLastColumn(200);
    EXPECT_EQ((start->Flags() >> 8) & 0x7F, 73);
    EXPECT_EQ(start->LastColumn(), 72);
    EXPECT_EQ(start->Bookmark()->FirstColumn(), 3);
}

TEST(BookmarkTest, RangeCollectionHoldsBookmarksThatTouchTheRange) {
    Bookmarked d;
    auto* a = d.AddParagraph({u"a"});
    auto* b = d.AddParagraph({u"b"});
    auto* c = d.AddParagraph({u"c"});
    d.Start(a, u"inA");
    d.End(a, u"inA");
    d.Start(a, u"over");
    d.End(b, u"over");
    d.Start(c, u"inC");
    d.End(c, u"inC");
    BookmarkCollection onB(NodeRange(b, b));
    ASSERT_EQ(onB.Count(), 1);
    EXPECT_EQ(onB.Item(0)->Name(), u"over");
    b->AppendChild(MakeRef<BookmarkStart>(d.doc.Get(), String(u"late")));
    b->AppendChild(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"late")));
    EXPECT_EQ(onB.Count(), 2);
    std::vector<String> names;
    for (BookmarkCollection::Enumerator it = onB.GetEnumerator(); it.MoveNext();)
        names.push_back(it.Current()->Name());
    EXPECT_EQ(names, (std::vector<String>{String(u"over"), String(u"late")}));
}

TEST(BookmarkCacheTest, FollowsInsertionsAndRemovals) {
    Bookmarked d;
    auto start = d.Start(d.paragraph, u"Name");
    auto end = d.End(d.paragraph, u"Name");
    auto cache = MakeRef<BookmarkCache>(d.doc.Get());
    Ref<Bookmark> found = cache->Item(u"NAME");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->BookmarkEnd(), end.Get());
    end->Remove();
    EXPECT_EQ(cache->Item(u"name"), nullptr);
    d.paragraph->AppendChild(end.Get());
    EXPECT_NE(cache->Item(u"name"), nullptr);
    // A second end of the name: removing it clears the slot though the first end remains.
    auto second = MakeRef<BookmarkEnd>(d.doc.Get(), String(u"name"));
    d.paragraph->AppendChild(second.Get());
    second->Remove();
    EXPECT_EQ(cache->Item(u"name"), nullptr);
    cache->Clear();
    EXPECT_FALSE(cache->IsAttached());
    EXPECT_NE(cache->Item(u"name"), nullptr);
    cache->Clear();
}

}  // namespace
}  // namespace Quiren::Tarnel
