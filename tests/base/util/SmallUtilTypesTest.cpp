// The small value helpers: tri-state booleans, enum/int equality, pairs, enum lists, lazy values,
// map and stack extensions.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/util/DictionaryExtension.h"
#include "base/util/EnumListPal.h"
#include "base/util/EnumUtilPal.h"
#include "base/util/Lazy.h"
#include "base/util/NullableBoolUtil.h"
#include "base/util/Pair.h"
#include "base/util/StackExtension.h"

namespace Quiren {
namespace {

enum class Color : int32_t { Red = 1, Green = 3 };
struct Box : Object {};
struct BigBox : Box {};

TEST(NullableBoolUtilTest, TriState) {
    EXPECT_EQ(NullableBoolUtil::AsNullable(true), 1);
    EXPECT_FALSE(NullableBoolUtil::HasValue(-1));
    EXPECT_TRUE(NullableBoolUtil::GetValue(1));
    EXPECT_FALSE(NullableBoolUtil::GetValueOrDefault(0, true));
    EXPECT_TRUE(NullableBoolUtil::GetValueOrDefault(-1, true));
    EXPECT_THROW((void)NullableBoolUtil::GetValue(-1), InvalidOperationException);
}

TEST(EnumUtilPalTest, EnumOrIntEquals) {
    EXPECT_TRUE(EnumUtilPal::EnumOrIntEquals(Color::Green, int32_t{3}));
    EXPECT_TRUE(EnumUtilPal::EnumOrIntEquals(int32_t{1}, Color::Red));
    EXPECT_FALSE(EnumUtilPal::EnumOrIntEquals(int32_t{3}, int64_t{3}));
    EXPECT_TRUE(EnumUtilPal::EnumOrIntEquals(int64_t{3}, int64_t{3}));
}

TEST(PairTest, EqualityIsByIdentity) {
    Ref<Box> a = MakeRef<Box>();
    Ref<Box> b = MakeRef<Box>();
    Ref<Pair> p = Pair::Create(a, b);
    EXPECT_TRUE(p->Equals(Pair::Create(a, b).Get()));
    EXPECT_FALSE(p->Equals(Pair::Create(a, MakeRef<Box>()).Get()));
    EXPECT_FALSE(p->Equals(a.Get()));
    EXPECT_FALSE(p->Equals(nullptr));
    EXPECT_EQ(p->GetHashCode(), Pair::Create(a, b)->GetHashCode());
}

TEST(EnumListPalTest, AddReverseToArray) {
    EnumListPal<Color> list;
    list.Add(Color::Red);
    list.Add(Color::Green);
    list.Add(static_cast<Color>(7));
    list.Reverse();
    Array<Color> array = list.ToArray();
    ASSERT_EQ(array.Length(), 3);
    EXPECT_EQ(static_cast<int32_t>(array[0]), 7);
    EXPECT_EQ(array[2], Color::Red);
}

class CountingLazy : public Lazy<Box> {
public:
    int calls = 0;
    bool giveNull = true;

protected:
    Ref<Box> InitValue() override {
        ++calls;
        return giveNull ? nullptr : MakeRef<Box>();
    }
};

TEST(LazyTest, NullIsNotRemembered) {
    CountingLazy lazy;
    EXPECT_FALSE(lazy.Value());
    EXPECT_FALSE(lazy.Value());
    EXPECT_EQ(lazy.calls, 2);
    lazy.giveNull = false;
    Box* first = lazy.Value().Get();
    EXPECT_EQ(lazy.Value().Get(), first);
    EXPECT_EQ(lazy.calls, 3);
}

TEST(DictionaryExtensionTest, Fallbacks) {
    std::map<int, String> map;
    map.emplace(1, String(u"one"));
    EXPECT_EQ(DictionaryExtension::GetValueOrNull(map, 1), u"one");
    EXPECT_TRUE(DictionaryExtension::GetValueOrNull(map, 2).IsNull());
    EXPECT_EQ(DictionaryExtension::GetValueOrDefault(map, 2, String(u"none")), u"none");
}

TEST(StackExtensionTest, TopAndPopIfInstanceOf) {
    std::vector<Ref<Box>> stack;
    EXPECT_FALSE(StackExtension::Top(stack));
    Ref<Box> big = MakeRef<BigBox>();
    stack.push_back(MakeRef<Box>());
    stack.push_back(big);
    EXPECT_EQ(StackExtension::Top(stack), big);
    EXPECT_FALSE(StackExtension::PopIfInstanceOf<Box>(stack));  // a base class does not match
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(StackExtension::PopIfInstanceOf<BigBox>(stack).Get(), big.Get());
    EXPECT_EQ(stack.size(), 1u);
}

}  // namespace
}  // namespace Quiren
