#include "binding/marshal/JSRectangle.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {
namespace {

TEST(JSRectangleTest, ContainsExcludesTheRightAndBottomEdges) {
    JSRectangle rect(0, 0, 10, 5);
    struct Row {
        int32_t x, y;
        bool inside;
    };
    const Row rows[] = {{0, 0, true}, {9, 4, true}, {10, 0, false}, {0, 5, false}, {-1, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        JSPoint point(row.x, row.y);
        EXPECT_EQ(rect.Contains(&point), row.inside);
    }
    JSPoint origin(0, 0);
    EXPECT_FALSE(JSRectangle(0, 0, 0, 5).Contains(&origin));
    EXPECT_FALSE(JSRectangle(0, 0, -3, 5).Contains(&origin));
    JSPoint far(INT_MAX - 1, 0);
    EXPECT_TRUE(JSRectangle(INT_MAX - 5, 0, 10, 1).Contains(&far));  // no overflow at the edge
    EXPECT_THROW((void)rect.Contains(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel
