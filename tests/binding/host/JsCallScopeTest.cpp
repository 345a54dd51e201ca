#include "binding/host/JsCallScope.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs {
namespace {

TEST(JsCallScopeTest, ACallIsActiveUntilItReturnsAlsoDuringNestedCalls) {
    EXPECT_EQ(JsCallScope::Current(), 0u);
    uint64_t outer = 0;
    {
        JsCallScope call;
        outer = JsCallScope::Current();
        EXPECT_TRUE(JsCallScope::IsActive(outer));
        {
            JsCallScope nested;
            EXPECT_NE(JsCallScope::Current(), outer);
            EXPECT_TRUE(JsCallScope::IsActive(outer));
        }
        EXPECT_EQ(JsCallScope::Current(), outer);
    }
    EXPECT_FALSE(JsCallScope::IsActive(outer));
    EXPECT_THROW(JsCallScope::CheckActive(outer), InvalidOperationException);
    JsCallScope later;  // ids are never reused
    EXPECT_FALSE(JsCallScope::IsActive(outer));
    EXPECT_FALSE(JsCallScope::IsActive(0));
}

}  // namespace
}  // namespace Quiren::NodeJs
