#include "base/collections/IntRange.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Quiren::Collections {
namespace {

TEST(IntRangeTest, CountsUpOrDownAndStopsAtTheEnd) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t start, end;
        std::vector<int32_t> expected;
    } cases[] = {
        {3, 1, {3, 2, 1}},
        {2, 2, {2}},
        {1, 3, {1, 2, 3}},
        {kMin, kMin + 1, {kMin, kMin + 1}},  // start - step wraps; the walk must not
        {kMax, kMax - 1, {kMax, kMax - 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        auto e = IntRange(c.start, c.end).GetEnumerator();
        std::vector<int32_t> values;
        while (e.MoveNext())
            values.push_back(e.Current());
        EXPECT_EQ(values, c.expected);
        EXPECT_FALSE(e.MoveNext());
        EXPECT_EQ(e.Current(), c.expected.back());
        e.Reset();
        ASSERT_TRUE(e.MoveNext());
        EXPECT_EQ(e.Current(), c.start);
    }
    EXPECT_EQ(IntRange(1, 3).GetEnumerator().Current(), 0);
}

}  // namespace
}  // namespace Quiren::Collections
