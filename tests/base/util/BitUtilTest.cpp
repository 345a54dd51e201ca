#include "base/util/BitUtil.h"

#include <gtest/gtest.h>

namespace Quiren {
namespace {

TEST(BitUtilTest, SwapsMasksAndCounts) {
    EXPECT_EQ(BitUtil::SwapInt32(0x11223344), 0x44332211);
    EXPECT_EQ(BitUtil::SwapUInt16(0x1122), 0x2211);
    EXPECT_EQ(BitUtil::SwapInt16(static_cast<int16_t>(0x80FF)), static_cast<int16_t>(0xFF80));
    EXPECT_EQ(BitUtil::SwapInt64(0x0102030405060708), 0x0807060504030201);
    EXPECT_EQ(BitUtil::SetBit(0b1010, 0b0101, true), 0b1111);
    EXPECT_EQ(BitUtil::SetBit(0b1111, 0b0101, false), 0b1010);
    EXPECT_TRUE(BitUtil::IsSetInt32(0b100, 0b110));
    EXPECT_FALSE(BitUtil::IsSetByte(0x0F, 0xF0));
    EXPECT_EQ(BitUtil::CountBitsInt32(-1), 32);
    EXPECT_EQ(BitUtil::CountBitsInt32(0x101), 2);
    struct Case {
        int32_t value;
        int32_t bits;
    } used[] = {{0, 1}, {1, 1}, {255, 8}, {256, 9}, {-1, 32}, {INT32_MIN, 32}};
    for (const auto& c : used)
        EXPECT_EQ(BitUtil::BitsUsed(c.value), c.bits) << c.value;
    EXPECT_EQ(BitUtil::BitsUsedUint32(0x80000000u), 32);
    EXPECT_EQ(BitUtil::TruncateBits(0xFFFFFFFFu, 32), 0u);
    EXPECT_EQ(BitUtil::TruncateBits(0xFFFFFFFFu, 31), 0x7FFFFFFFu);
    EXPECT_EQ(BitUtil::TruncateBits(0xFFFFFFFFu, 0), 0u);
    EXPECT_EQ(BitUtil::TruncateBits(0xFFu, 36), 0xFu);
    EXPECT_EQ(BitUtil::TruncateBits(0xFFFFFFFFu, -1), 0x7FFFFFFFu);  // shift count taken mod 32
}

}  // namespace
}  // namespace Quiren
