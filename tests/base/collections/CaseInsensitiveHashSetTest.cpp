#include "base/collections/CaseInsensitiveHashSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections {
namespace {

TEST(CaseInsensitiveHashSetTest, KeepsTheFirstLetterCaseAndAcceptsNull) {
    CaseInsensitiveHashSet set;
    EXPECT_TRUE(set.Add(u"Heading1"));
    EXPECT_FALSE(set.Add(u"HEADING1"));
    EXPECT_TRUE(set.Contains(u"heading1"));
    EXPECT_FALSE(set.Contains(String()));
    EXPECT_TRUE(set.Add(String()));
    EXPECT_FALSE(set.Add(String()));
    EXPECT_TRUE(set.Contains(String()));
    EXPECT_TRUE(set.Contains(u"{62c5ce33-64e0-4eec-9e16-1ca57a484bd2}"));
    std::vector<String> members;
    for (auto e = set.GetEnumerator(); e.MoveNext();)
        members.push_back(e.Current());
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], u"Heading1");
    EXPECT_TRUE(members[1].IsNull());

    const String strings[] = {u"a", u"B", u"A"};
    EXPECT_EQ(CaseInsensitiveHashSet(strings).Count(), 2);
}

}  // namespace
}  // namespace Quiren::Collections
