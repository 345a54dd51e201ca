#include "base/io/BitWriter.h"

#include <gtest/gtest.h>

namespace Quiren::IO {
namespace {

TEST(BitWriterTest, PacksBitsAndStartsRowsAtByteBoundaries) {
    ByteArray one(1);
    BitWriter writer(one);
    writer.WriteOneInCurrentBit();
    writer.MoveToNextBit();
    writer.Flush();
    EXPECT_EQ(one[0], 0x80);

    ByteArray untouched{0x55};
    BitWriter idle(untouched);
    idle.Flush();
    EXPECT_EQ(untouched[0], 0x55);

    ByteArray rows(3);
    BitWriter rowWriter(rows);
    for (int i = 0; i < 9; ++i) {
        if (i % 2 == 0)
            rowWriter.WriteOneInCurrentBit();
        rowWriter.MoveToNextBit();
    }
    rowWriter.SetByteIndex(2);
    rowWriter.WriteOneInCurrentBit();
    rowWriter.Flush();  // no bit of the byte was passed yet: nothing is stored
    EXPECT_EQ(rows[2], 0);
    rowWriter.MoveToNextBit();
    rowWriter.Flush();
    EXPECT_EQ(rows[0], 0xAA);
    EXPECT_EQ(rows[1], 0x80);
    EXPECT_EQ(rows[2], 0x80);
}

}  // namespace
}  // namespace Quiren::IO
