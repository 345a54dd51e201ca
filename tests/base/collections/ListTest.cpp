#include "base/collections/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections {
namespace {

using IntListRef = Ref<List<int32_t>>;

IntListRef Of(std::initializer_list<int32_t> values) {
    return MakeRef<List<int32_t>>(Array<int32_t>(values));
}

std::vector<int32_t> Values(const List<int32_t>& list) {
    Array<int32_t> a = list.ToArray();
    return {a.Data(), a.Data() + a.Length()};
}

TEST(ListTest, EnumeratorFailsOnTheStepAfterAnyChange) {
    using Change = void (*)(List<int32_t>&);
    const Change changes[] = {
        [](List<int32_t>& l) { l.Add(9); },        [](List<int32_t>& l) { l.Insert(0, 9); },
        [](List<int32_t>& l) { l.RemoveAt(0); },   [](List<int32_t>& l) { l.Clear(); },
        [](List<int32_t>& l) { l.Sort(); },        [](List<int32_t>& l) { l.Reverse(); },
        [](List<int32_t>& l) { l.SetItem(0, 5); }, [](List<int32_t>& l) { l.AddRange(Array<int32_t>{1}); },
    };
    for (Change change : changes) {
        IntListRef list = Of({1, 2, 3});
        auto e = list->GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        change(*list);
        EXPECT_THROW(e.MoveNext(), InvalidOperationException);
    }
    IntListRef list = Of({1, 2});
    auto e = list->GetEnumerator();
    list->SetCapacity(10);  // not a change of the elements
    std::vector<int32_t> seen;
    while (e.MoveNext())
        seen.push_back(e.Current());
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
}

TEST(ListTest, FailingOrInconsistentComparisonLeavesTheListUnchanged) {
    IntListRef list = Of({3, 1, 2});
    auto throwing =
        Comparison<int32_t>::Create([](int32_t, int32_t) -> int32_t { throw FormatException(u"x"); });
    try {
        list->Sort(throwing.Get());
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Failed to compare two elements in the array.");
    }
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{3, 1, 2}));

    std::vector<int32_t> values;
    for (int32_t i = 0; i < 500; ++i)
        values.push_back((i * 7919) % 500);
    auto big = MakeRef<List<int32_t>>(Array<int32_t>(std::span<const int32_t>(values)));
    uint32_t state = 1;
    auto random = Comparison<int32_t>::Create([&](int32_t, int32_t) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % 3 == 0 ? -1 : 1;
    });
    big->Sort(random.Get());
    std::vector<int32_t> sorted = Values(*big);
    std::sort(sorted.begin(), sorted.end());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(sorted, values);  // a permutation, whatever the comparison said

    auto descending =
        Comparison<int32_t>::Create([](int32_t a, int32_t b) { return b < a ? -1 : (a < b ? 1 : 0); });
    list->Sort(descending.Get());
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{3, 2, 1}));
    list->Sort(static_cast<IComparer<int32_t>*>(nullptr));  // no comparer: ascending
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{1, 2, 3}));
}

TEST(ListTest, SearchesForwardAndBackward) {
    IntListRef list = Of({1, 2, 1, 3});
    auto odd = Predicate<int32_t>::Create([](int32_t x) { return x % 2 != 0; });
    EXPECT_EQ(list->IndexOf(1, 1), 2);
    EXPECT_EQ(list->LastIndexOf(1), 2);
    EXPECT_EQ(list->LastIndexOf(1, 1), 0);
    EXPECT_EQ(list->LastIndexOf(3, 2, 3), -1);
    EXPECT_EQ(list->FindIndex(1, odd.Get()), 2);
    EXPECT_EQ(list->FindLastIndex(odd.Get()), 3);
    EXPECT_EQ(list->FindLastIndex(1, 2, odd.Get()), 0);
    EXPECT_EQ(list->FindLast(odd.Get()), 3);
    EXPECT_EQ(Values(*list->FindAll(odd.Get())), (std::vector<int32_t>{1, 1, 3}));
    EXPECT_THROW((void)list->LastIndexOf(1, 4), ArgumentOutOfRangeException);
    EXPECT_THROW((void)list->FindIndex(5, odd.Get()), ArgumentOutOfRangeException);
    EXPECT_THROW((void)list->FindLastIndex(2, 4, odd.Get()), ArgumentOutOfRangeException);
    EXPECT_THROW((void)list->Find(nullptr), ArgumentNullException);
    EXPECT_EQ(MakeRef<List<int32_t>>()->FindLastIndex(odd.Get()), -1);
    EXPECT_EQ(list->BinarySearch(0, 0, 5, nullptr), ~0);
}

TEST(ListTest, RemovesByPredicateAndRangeChecks) {
    IntListRef list = Of({1, 2, 3, 4, 5});
    auto even = Predicate<int32_t>::Create([](int32_t x) { return x % 2 == 0; });
    EXPECT_EQ(list->RemoveAll(even.Get()), 2);
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_THROW(list->RemoveRange(2, 2), ArgumentException);
    EXPECT_THROW(list->CopyTo(Array<int32_t>(2)), ArgumentException);
    Array<int32_t> target(4);
    list->CopyTo(target, 1);
    EXPECT_EQ(target[1], 1);
    EXPECT_EQ(target[3], 5);
    EXPECT_THROW(list->Insert(4, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(list->SetCapacity(2), ArgumentOutOfRangeException);
    EXPECT_THROW(MakeRef<List<int32_t>>(-1), ArgumentOutOfRangeException);
}

TEST(ListTest, CapacityGrowsAndTrims) {
    auto list = MakeRef<List<int32_t>>();
    EXPECT_EQ(list->EnsureCapacity(1), 4);
    EXPECT_EQ(list->EnsureCapacity(5), 8);
    EXPECT_EQ(list->EnsureCapacity(20), 20);
    list->Add(1);
    list->TrimExcess();
    EXPECT_EQ(list->Capacity(), 1);
    EXPECT_THROW((void)list->EnsureCapacity(-1), ArgumentOutOfRangeException);
}

TEST(ListTest, ForEachStopsWhenTheListChanges) {
    IntListRef list = Of({1, 2, 3});
    int32_t calls = 0;
    auto adding = Action<int32_t>::Create([&](int32_t x) {
        ++calls;
        list->Add(x);
    });
    EXPECT_THROW(list->ForEach(adding.Get()), InvalidOperationException);
    EXPECT_EQ(calls, 1);
}

// Equal by value, to show that searches use Equals, not identity.
class Tag : public Object {
public:
    explicit Tag(int32_t value) : value_(value) { ++live; }
    ~Tag() override { --live; }
    bool Equals(const Object* other) const override {
        auto* tag = dynamic_cast<const Tag*>(other);
        return tag && tag->value_ == value_;
    }
    int32_t GetHashCode() const override { return value_; }
    String ToString() const override { return Format(u"t{0}", value_); }
    static inline int32_t live = 0;

private:
    int32_t value_;
};

TEST(ListTest, ListOfReferencesHoldsAndComparesByEquals) {
    {
        auto list = MakeRef<List<Ref<Tag>>>();
        list->Add(MakeRef<Tag>(1));
        list->Add(nullptr);
        list->Add(MakeRef<Tag>(2));
        EXPECT_EQ(Tag::live, 2);
        EXPECT_EQ(list->IndexOf(MakeRef<Tag>(2)), 2);
        EXPECT_EQ(list->IndexOf(nullptr), 1);
        EXPECT_EQ(list->IndexOf(MakeRef<Tag>(3)), -1);
        EXPECT_EQ(list->ToArray().Length(), 3);
        EXPECT_TRUE(list->Remove(MakeRef<Tag>(1)));
        EXPECT_EQ(Tag::live, 1);
        list->RemoveAt(0);
        EXPECT_EQ(Tag::live, 1);
        list->Add(MakeRef<Tag>(4));
        list->Clear();
        EXPECT_EQ(Tag::live, 0);
        list->Add(MakeRef<Tag>(5));
    }
    EXPECT_EQ(Tag::live, 0);
}

}  // namespace
}  // namespace Quiren::Collections
