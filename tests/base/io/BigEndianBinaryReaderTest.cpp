#include "base/io/BigEndianBinaryReader.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryWriter.h"

namespace Quiren::IO {
namespace {

TEST(BigEndianBinaryReaderTest, ReadsMostSignificantByteFirst) {
    Ref<MemoryStream> stream =
        MemoryStream::Create(ByteArray{0x01, 0x02, 0x03, 0xFF, 0xFE, 0xFF, 0xFE, 0x41}, false);
    BigEndianBinaryReader reader(stream.Get());
    EXPECT_EQ(reader.ReadUInt24(), 66051);
    EXPECT_EQ(reader.ReadInt16(), -2);
    stream->SetPosition(3);
    EXPECT_EQ(reader.ReadUInt16(), 65534);
    EXPECT_EQ(reader.ReadByteChars(3)[2], u'A');
    EXPECT_TRUE(reader.IsEndOfStream());
}

TEST(BigEndianBinaryReaderTest, ShortFixedReadsRaiseAndByteReadsComeBackShort) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray{1, 2}, false);
    BigEndianBinaryReader reader(stream.Get());
    try {
        (void)reader.ReadUInt24();
        FAIL();
    } catch (const EndOfStreamException& e) {
        EXPECT_EQ(e.Message(), u"End of stream reached with 1 bytes left to read");
    }
    stream->SetPosition(0);
    EXPECT_EQ(reader.ReadBytes(10).Length(), 2);
}

TEST(BigEndianBinaryReaderTest, WriterRoundTrips) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    BigEndianBinaryWriter writer(stream.Get());
    writer.WriteUInt24(0x12345678);
    writer.WriteInt16(-2);
    writer.WriteInt64(-5);
    writer.WriteUInt32(0xDEADBEEF);
    ByteArray bytes = stream->ToArray();
    EXPECT_TRUE((ByteArray(std::span<const uint8_t>(bytes.Data(), 5))
                     .ContentEquals(ByteArray{0x34, 0x56, 0x78, 0xFF, 0xFE})));
    stream->SetPosition(3);
    BigEndianBinaryReader reader(stream.Get());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadInt64(), -5);
    EXPECT_EQ(reader.ReadUInt32(), 0xDEADBEEFu);
}

}  // namespace
}  // namespace Quiren::IO
