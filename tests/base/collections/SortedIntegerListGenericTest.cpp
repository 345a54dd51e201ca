#include "base/collections/SortedIntegerListGeneric.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections::Generic {
namespace {

TEST(SortedIntegerListGenericTest, SortedLookupsAndDefaults) {
    SortedIntegerListGeneric<String> list;
    list.Add(5, u"a");
    list.Add(1, u"b");
    list.Add(3, u"c");
    EXPECT_EQ(list.GetKey(0), 1);
    EXPECT_EQ(list.GetKey(1), 3);
    EXPECT_EQ(list.GetKey(2), 5);
    EXPECT_EQ(list.IndexOfKey(4), -1);
    EXPECT_EQ(list.GetSafe(4, u"d"), u"d");
    EXPECT_TRUE(list.Item(4).IsNull());
    list.SetItem(3, u"C");
    list.SetItem(4, u"D");
    EXPECT_EQ(list.GetByIndex(1), u"C");
    EXPECT_EQ(list.Count(), 4);
    try {
        list.Add(5, u"x");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"duplicate");
    }
    EXPECT_EQ(list.Count(), 4);
}

TEST(SortedIntegerListGenericTest, AppendRefusesKeysNotAboveTheLast) {
    SortedIntegerListGeneric<String> list(0);
    list.Append(10, u"x");
    EXPECT_EQ(list.Capacity(), 16);
    try {
        list.Append(10, u"y");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Key value should be greater than max key value in list.");
    }
    list.Append(11, u"y");
    EXPECT_EQ(list.Count(), 2);
}

TEST(SortedIntegerListGenericTest, ArraysCapacityAndRemoval) {
    SortedIntegerListGeneric<String> list;
    for (int32_t k : {1, 2, 3})
        list.Add(k, u"v");
    EXPECT_EQ(list.Keys().Length(), 16);
    list.Values()[0] = u"w";  // the arrays are the list's own
    EXPECT_EQ(list.Item(1), u"w");
    EXPECT_THROW(list.RemoveAt(3), ArgumentOutOfRangeException);
    list.Remove(9);
    list.RemoveAt(0);
    EXPECT_EQ(list.Keys()[2], 0);
    EXPECT_TRUE(list.Values()[2].IsNull());
    EXPECT_THROW(list.SetCapacity(1), ArgumentOutOfRangeException);
    list.SetCapacity(64);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 16);
    try {
        SortedIntegerListGeneric<String> bad(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"initialCapacity");
    }
}

TEST(SortedIntegerListGenericTest, HashMixesKeysAndNonNullValues) {
    SortedIntegerListGeneric<String> list;
    list.Add(2, String());
    list.Add(1, u"a");
    uint32_t expected = (0u * 397u ^ 1u) * 397u ^ static_cast<uint32_t>(String(u"a").GetHashCode());
    expected = expected * 397u ^ 2u;
    EXPECT_EQ(list.GetHashCode(), static_cast<int32_t>(expected));
}

}  // namespace
}  // namespace Quiren::Collections::Generic
