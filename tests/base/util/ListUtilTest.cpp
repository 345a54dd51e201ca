#include "base/util/ListUtil.h"

#include <gtest/gtest.h>

#include "base/util/Pair.h"

namespace Quiren {
namespace {

struct Node : Object {};
struct Leaf : Node {};

TEST(ListUtilTest, SortUsesTheDefaultCultureOrder) {
    std::vector<String> words = {u"coop", u"Banana", String(), u"co-op", u"apple", u"cop"};
    ListUtil::Sort(words);
    // The hyphen only breaks the tie between "co-op" and "coop".
    std::vector<String> expected = {String(), u"apple", u"Banana", u"co-op", u"coop", u"cop"};
    EXPECT_EQ(words, expected);
}

TEST(ListUtilTest, CapacityEqualityAndAppend) {
    std::vector<int32_t> ints;
    ListUtil::EnsureCapacity(ints, 10);
    EXPECT_GE(ints.capacity(), 10u);
    ListUtil::EnsureCapacity(ints, 2);
    EXPECT_GE(ints.capacity(), 10u);

    Ref<Node> a = MakeRef<Node>();
    std::vector<Ref<Node>> x = {a, nullptr};
    EXPECT_TRUE(ListUtil::CheckAreEquals(x, std::vector<Ref<Node>>{a, nullptr}));
    EXPECT_FALSE(ListUtil::CheckAreEquals(x, std::vector<Ref<Node>>{a, MakeRef<Node>()}));
    EXPECT_FALSE(ListUtil::CheckAreEquals(x, std::vector<Ref<Node>>{a}));

    std::vector<Ref<Leaf>> leaves;
    Ref<Leaf> leaf = MakeRef<Leaf>();
    std::vector<Ref<Object>> items = {leaf, nullptr, MakeRef<Node>(), leaf};
    EXPECT_THROW(ListUtil::AddRange(leaves, items), InvalidCastException);
    EXPECT_EQ(leaves.size(), 2u);  // the elements before the failure stay
    EXPECT_EQ(leaves[0], leaf);
}

}  // namespace
}  // namespace Quiren
