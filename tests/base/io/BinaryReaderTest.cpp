#include "base/io/BinaryReader.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BinaryWriter.h"

namespace Quiren::IO {
namespace {

TEST(BinaryReaderTest, LittleEndianRoundTripAndShortStreams) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    BinaryWriter writer(stream.Get());
    writer.WriteUInt16(0x1234);
    writer.WriteInt32(-2);
    writer.WriteInt64(0x0102030405060708LL);
    writer.WriteByte(0xAB);
    ByteArray bytes = stream->ToArray();
    EXPECT_EQ(0x34, bytes[0]);
    EXPECT_EQ(0x12, bytes[1]);
    EXPECT_EQ(0xFE, bytes[2]);
    EXPECT_EQ(0x08, bytes[6]);

    stream->SetPosition(0);
    BinaryReader reader(stream.Get());
    EXPECT_EQ(15, reader.Remaining());
    EXPECT_EQ(0x1234, reader.ReadUInt16());
    EXPECT_EQ(-2, reader.ReadInt32());
    EXPECT_EQ(0x0102030405060708LL, reader.ReadInt64());
    EXPECT_EQ(1, reader.ReadBytes(5).Length());
    EXPECT_EQ(0, reader.Remaining());
    EXPECT_THROW((void)reader.ReadUInt16(), EndOfStreamException);
    EXPECT_THROW((void)reader.ReadBytes(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(BinaryReader(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::IO
