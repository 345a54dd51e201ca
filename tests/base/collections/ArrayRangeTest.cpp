#include "base/collections/ArrayRange.h"

#include <gtest/gtest.h>

#include "base/collections/TypedList.h"

namespace Quiren::Collections {
namespace {

TEST(ArrayRangeTest, SettersKeepTheWindowInsideTheSequence) {
    Array<int32_t> data{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ArrayRange range(data);
    range.SetStartIndex(4);
    EXPECT_EQ(range.Count(), 6);
    range.SetEndIndex(8);
    EXPECT_EQ(range.Count(), 4);
    range.TrimEnd(1);
    EXPECT_EQ(range.EndIndex(), 7);
    EXPECT_EQ(range.LastItem(), 6);
    ArrayRange clone = range.Clone();
    range.SetEndIndex(2);
    EXPECT_EQ(range.Count(), 0);
    EXPECT_FALSE(range.HasItems());
    range.SetCount(100);
    EXPECT_EQ(range.Count(), 6);
    EXPECT_EQ(clone.Count(), 3);
    EXPECT_EQ(clone.Array(), data);
    range.SetStartIndex(20);
    EXPECT_EQ(range.StartIndex(), 10);
    EXPECT_EQ(range.Count(), 0);
}

TEST(ArrayRangeTest, ItemsAreCheckedAgainstTheWindow) {
    auto list = MakeRef<IntList>();
    for (int32_t i = 0; i < 3; ++i)
        list->Add(i * 10);
    ArrayRange range(list);
    EXPECT_EQ(range.GetItem(2), 20);
    try {
        (void)range.GetItem(3);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"index");
    }
    range.SetCount(0);
    EXPECT_THROW((void)range.LastItem(), ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayRange<Array<int32_t>>(Array<int32_t>()), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Collections
