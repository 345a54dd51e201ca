#include "base/collections/StringListGeneric.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections::Generic {
namespace {

TEST(StringListGenericTest, CacheFollowsDuplicateKeys) {
    StringListGeneric<int32_t> list;
    list.Add(u"k", 1);
    list.Add(u"k", 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.IsValidCache());
    EXPECT_EQ(list.Item(u"k"), 2);
    list.RemoveAt(1);
    EXPECT_EQ(list.Item(u"k"), 1);
    EXPECT_FALSE(list.IsValidCache());
    EXPECT_TRUE(list.ContainsKey(u"k"));
    list.SetItem(u"k", 3);
    EXPECT_TRUE(list.IsValidCache());
    EXPECT_EQ(list.Item(u"k"), 3);
    EXPECT_EQ(list.Count(), 1);
    list.SetItem(u"j", 4);
    EXPECT_EQ(list.GetKey(1), u"j");
    EXPECT_EQ(list.Item(u"absent"), 0);
}

TEST(StringListGenericTest, RemoveTakesTheLastOccurrenceAndNullKeysAreRefused) {
    StringListGeneric<int32_t> list;
    list.Add(u"a", 1);
    list.Add(u"b", 2);
    list.Add(u"a", 3);
    list.Remove(u"a");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetByIndex(0), 1);
    EXPECT_EQ(list.GetKey(1), u"b");
    for (auto call : {+[](StringListGeneric<int32_t>& l) { l.Add(String(), 0); },
                      +[](StringListGeneric<int32_t>& l) { (void)l.Item(String()); },
                      +[](StringListGeneric<int32_t>& l) { l.SetItem(String(), 0); },
                      +[](StringListGeneric<int32_t>& l) { l.Remove(String()); }}) {
        StringListGeneric<int32_t> valid;
        valid.Add(u"x", 1);
        EXPECT_THROW(call(valid), ArgumentNullException);
        EXPECT_EQ(valid.Count(), 1);
    }
    EXPECT_THROW((void)list.GetKey(2), ArgumentOutOfRangeException);
}

TEST(StringListGenericTest, EnumeratorWalksLive) {
    StringListGeneric<int32_t> list;
    auto empty = list.GetEnumerator();
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_TRUE(empty.Current().first.IsNull());
    list.Add(u"a", 1);
    list.Add(u"b", 2);
    auto e = list.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, u"a");
    e.Reset();
    std::vector<int32_t> values;
    while (e.MoveNext())
        values.push_back(e.Current().second);
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace Quiren::Collections::Generic
