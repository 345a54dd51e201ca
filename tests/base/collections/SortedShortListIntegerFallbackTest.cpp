#include "base/collections/SortedShortListIntegerFallback.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections {
namespace {

class Box : public Object {
public:
    explicit Box(int32_t v) : value(v) {}
    int32_t value;
};

Ref<Object> B(int32_t v) {
    return MakeRef<Box>(v);
}
int32_t V(const Ref<Object>& o) {
    return o ? static_cast<Box*>(o.Get())->value : -999;
}

using List = SortedShortListIntegerFallback;

std::vector<int32_t> Keys(const List& list) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < list.Count(); ++i)
        keys.push_back(list.GetKey(i));
    return keys;
}

TEST(SortedShortListIntegerFallbackTest, NewListAnswersReadsWithoutAllocating) {
    List list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Item(5), nullptr);
    EXPECT_EQ(list.IndexOfKey(5), -1);
    EXPECT_FALSE(list.ContainsKey(5));
    EXPECT_FALSE(list.Contains(5));
    const int32_t keys[] = {1, 2};
    EXPECT_FALSE(list.ContainsAnyKey(keys));
    list.Remove(5);
    EXPECT_EQ(list.CapacityForTesting(), 0);
    EXPECT_FALSE(list.HasShortKeysForTesting());
    EXPECT_THROW((void)list.GetKey(0), ArgumentOutOfRangeException);
    try {
        (void)list.GetByIndex(0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"index");
        EXPECT_EQ(e.Message(), u"Specified argument was out of the range of valid values.");
    }
}

TEST(SortedShortListIntegerFallbackTest, KeepsKeysSortedAndGrowsFrom16) {
    List list;
    list.Add(300, B(3));
    list.Add(100, B(1));
    list.Add(200, B(2));
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(V(list.GetByIndex(0)), 1);
    EXPECT_EQ(V(list.Item(300)), 3);
    EXPECT_EQ(list.CapacityForTesting(), 16);
    EXPECT_TRUE(list.HasShortKeysForTesting());
    for (int32_t k = 1; k <= 13; ++k)
        list.Add(k, B(k));
    EXPECT_EQ(list.CapacityForTesting(), 16);
    list.Add(1000, B(0));
    EXPECT_EQ(list.Count(), 17);
    EXPECT_EQ(list.CapacityForTesting(), 32);
}

TEST(SortedShortListIntegerFallbackTest, KeyWidthFollowsTheKeys) {
    struct Case {
        const char* label;
        std::vector<int32_t> keys;
        bool shortKeys;
    };
    const Case cases[] = {
        {"largest short", {0, 32767}, true},
        {"one past largest", {0, 32767, 32768}, false},
        {"smallest short", {-32768, 0}, true},
        {"one below smallest", {-32768, -32769}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        List list;
        for (int32_t k : c.keys)
            list.Add(k, B(k));
        EXPECT_EQ(list.HasShortKeysForTesting(), c.shortKeys);
        EXPECT_EQ(list.HasIntKeysForTesting(), !c.shortKeys);
    }
}

TEST(SortedShortListIntegerFallbackTest, SwitchKeepsEntriesAndClearReturnsToShortKeys) {
    List list;
    list.Add(32767, B(1));
    list.Add(-5, B(2));
    list.Add(0, B(3));
    EXPECT_EQ(list.IndexOfKey(70000), -1);
    EXPECT_EQ(list.IndexOfKey(32767 - 65536), -1);  // would alias 32767 if truncated to 16 bits
    list.Add(32768, B(4));
    EXPECT_TRUE(list.HasIntKeysForTesting());
    list.Add(7, B(5));  // a later small key goes into the 32-bit array
    EXPECT_TRUE(list.HasIntKeysForTesting());
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{-5, 0, 7, 32767, 32768}));
    EXPECT_EQ(V(list.GetByIndex(3)), 1);
    EXPECT_EQ(V(list.Item(32768)), 4);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CapacityForTesting(), 0);
    list.Add(3, B(3));
    EXPECT_TRUE(list.HasShortKeysForTesting());
    EXPECT_FALSE(list.HasIntKeysForTesting());
}

TEST(SortedShortListIntegerFallbackTest, DuplicateAddIsRefusedAndSetReplaces) {
    List list;
    list.Add(10, B(1));
    list.Add(70000, B(2));
    for (int32_t key : {10, 70000}) {
        try {
            list.Add(key, B(9));
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"duplicate");
        }
    }
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(V(list.Item(10)), 1);
    list.SetItem(10, B(5));
    list.SetItem(20, B(6));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(V(list.Item(10)), 5);
    EXPECT_EQ(V(list.Item(20)), 6);
}

TEST(SortedShortListIntegerFallbackTest, NullValueIsStoredLikeAnyOther) {
    List list;
    list.Add(4, nullptr);
    EXPECT_EQ(list.Item(4), nullptr);
    EXPECT_TRUE(list.ContainsKey(4));
    EXPECT_EQ(list.IndexOfKey(4), 0);
    EXPECT_EQ(list.Count(), 1);
}

TEST(SortedShortListIntegerFallbackTest, RemoveAtShiftsAndClearsTheFreedSlot) {
    List list;
    list.Add(1, B(1));
    list.Add(2, B(2));
    list.Add(3, B(3));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.CapacityForTesting(), 16);
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{2, 3}));
    auto [key, value] = list.SlotForTesting(2);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(value, nullptr);
    EXPECT_THROW(list.RemoveAt(2), ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), ArgumentOutOfRangeException);
    list.Remove(3);
    list.Remove(99);
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{2}));
}

TEST(SortedShortListIntegerFallbackTest, ValuesAreReleasedOnRemoveAndClear) {
    List list;
    Ref<Object> a = B(1);
    list.Add(1, a);
    list.Add(2, a);
    EXPECT_EQ(a->RefCountForTesting(), 3u);
    list.Remove(1);
    EXPECT_EQ(a->RefCountForTesting(), 2u);
    list.Clear();
    EXPECT_EQ(a->RefCountForTesting(), 1u);
}

// An attribute collection in miniature: one derived field and replaced lookups.
class Derived : public List {
public:
    explicit Derived(int32_t tag) : tag(tag) {}
    int32_t tag;
    int32_t hiddenKey = -1000;
    int32_t IndexOfKey(int32_t key) const override { return key == hiddenKey ? -1 : List::IndexOfKey(key); }
    bool ContainsKey(int32_t key) const override { return key == 77 || List::ContainsKey(key); }

protected:
    Derived(const Derived&) = default;
    List* MemberwiseClone() const override { return new Derived(*this); }
};

TEST(SortedShortListIntegerFallbackTest, CreateEmptyCopyKeepsClassWidthCapacityAndFields) {
    Ref<Derived> source = MakeRef<Derived>(42);
    for (int32_t k = 0; k < 20; ++k)
        source->Add(k * 5000, B(k));
    EXPECT_TRUE(source->HasIntKeysForTesting());
    EXPECT_EQ(source->CapacityForTesting(), 32);
    Ref<List> copy = source->CreateEmptyCopy();
    auto* derived = dynamic_cast<Derived*>(copy.Get());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->tag, 42);
    EXPECT_EQ(copy->Count(), 0);
    EXPECT_EQ(copy->CapacityForTesting(), 32);
    EXPECT_TRUE(copy->HasIntKeysForTesting());
    EXPECT_FALSE(copy->HasShortKeysForTesting());
    EXPECT_EQ(source->Count(), 20);

    Ref<List> unallocated = MakeRef<Derived>(7)->CreateEmptyCopy();
    EXPECT_EQ(unallocated->CapacityForTesting(), 0);
    unallocated->Add(1, B(1));
    EXPECT_TRUE(unallocated->HasShortKeysForTesting());
}

TEST(SortedShortListIntegerFallbackTest, CompoundOperationsGoThroughTheVirtualTable) {
    Derived list(0);
    list.Add(5, B(5));
    list.Add(6, B(6));
    list.hiddenKey = 5;
    EXPECT_EQ(list.Item(5), nullptr);
    EXPECT_FALSE(list.Contains(5));
    list.Remove(5);
    EXPECT_EQ(list.Count(), 2);
    const int32_t keys[] = {1, 77};
    EXPECT_TRUE(list.ContainsAnyKey(keys));
}

}  // namespace
}  // namespace Quiren::Collections
