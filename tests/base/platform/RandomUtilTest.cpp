#include "base/platform/RandomUtil.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quiren::Common {
namespace {

TEST(RandomUtilTest, BytesDifferBetweenCallsAndThreads) {
    EXPECT_EQ(RandomUtil::GetRandomBytesArray(0).Length(), 0);
    EXPECT_THROW((void)RandomUtil::GetRandomBytesArray(-1), ArgumentOutOfRangeException);
    auto a = RandomUtil::GetRandomBytesArray(16);
    auto b = RandomUtil::GetRandomBytesArray(16);
    EXPECT_EQ(a.Length(), 16);
    EXPECT_FALSE(a.ContentEquals(b));
    Array<uint8_t> fromThread;
    std::thread([&] { fromThread = RandomUtil::GetRandomBytesArray(16); }).join();
    EXPECT_FALSE(fromThread.ContentEquals(a));
    EXPECT_FALSE(fromThread.ContentEquals(b));
}

TEST(RandomUtilTest, NewGuidsDifferWhateverTheArguments) {
    Guid a = RandomUtil::NewGuid();
    Guid b = RandomUtil::NewGuid(1, String(u"ignored"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.Bytes()[6] >> 4, 4);  // version 4
}

}  // namespace
}  // namespace Quiren::Common
