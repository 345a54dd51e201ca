#include "base/collections/HashSetGeneric.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections::Generic {
namespace {

TEST(HashSetGenericTest, RefillsTheRemovedPlace) {
    HashSetGeneric<String> set{u"a", u"b", u"c"};
    EXPECT_FALSE(set.Add(u"a"));
    EXPECT_TRUE(set.Remove(u"b"));
    EXPECT_FALSE(set.Remove(u"b"));
    EXPECT_TRUE(set.Add(u"d"));
    std::vector<String> members;
    for (auto e = set.GetEnumerator(); e.MoveNext();)
        members.push_back(e.Current());
    EXPECT_EQ(members, (std::vector<String>{u"a", u"d", u"c"}));
    EXPECT_TRUE(set.Contains(u"d"));
    EXPECT_THROW(set.Add(String()), ArgumentNullException);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

}  // namespace
}  // namespace Quiren::Collections::Generic
