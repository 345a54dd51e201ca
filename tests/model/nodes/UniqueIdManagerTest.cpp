#include "model/nodes/UniqueIdManager.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel {
namespace {

TEST(UniqueIdManagerTest, IdsAreNonNegativeAndUnique) {
    UniqueIdManager ids;
    int32_t first = ids.AddUniqueId(42);
    EXPECT_EQ(first, 42);
    int32_t again = ids.AddUniqueId(42);
    EXPECT_NE(again, 42);
    for (int i = 0; i < 1000; ++i)
        EXPECT_GE(ids.GetUniqueId(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel
