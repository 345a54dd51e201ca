#include "base/platform/Nullable.h"

#include <gtest/gtest.h>

namespace Quiren::Common {
namespace {

TEST(NullableTest, EmptyValueRaisesTheFixedText) {
    NullableInt32 empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_EQ(empty.GetValueOrDefault(-1), -1);
    EXPECT_TRUE(NullableExtension::AsNullable(0).HasValue());
    try {
        (void)empty.Value();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"NullableInt32 doesn't have a value.");
    }
    EXPECT_THROW((void)NullableDouble().Value(), InvalidOperationException);
    EXPECT_EQ(NullableInt64(5).Value(), 5);
}

}  // namespace
}  // namespace Quiren::Common
