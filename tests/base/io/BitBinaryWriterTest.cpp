#include "base/io/BitBinaryWriter.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/io/BitBinaryReader.h"

namespace Quiren::IO {
namespace {

ByteArray WriteBits(bool msbFirst, const std::function<void(BitBinaryWriter&)>& write) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    BitBinaryWriter writer(stream, msbFirst);
    write(writer);
    writer.Flush();
    return stream->ToArray();
}

TEST(BitBinaryWriterTest, BitOrderDecidesWhereBitsLand) {
    auto oneZeroOne = [](BitBinaryWriter& w) {
        w.WriteBit(true);
        w.WriteBit(false);
        w.WriteBit(true);
    };
    EXPECT_TRUE(WriteBits(true, oneZeroOne).ContentEquals(ByteArray{0xA0}));
    EXPECT_TRUE(WriteBits(false, oneZeroOne).ContentEquals(ByteArray{0x05}));
    EXPECT_TRUE(WriteBits(true, [](BitBinaryWriter& w) {
                    w.WriteValue(0x1FF, 9);
                }).ContentEquals(ByteArray{0xFF, 0x80}));
}

TEST(BitBinaryWriterTest, CountsOutsideTheRangeAreRefused) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    BitBinaryWriter writer(stream, true);
    EXPECT_THROW(writer.WriteValue(static_cast<uint8_t>(1), 9), ArgumentOutOfRangeException);
    EXPECT_THROW(writer.WriteValue(1, 32), ArgumentOutOfRangeException);
    writer.WriteValue(1, 0);
    writer.Flush();
    EXPECT_EQ(stream->Length(), 0);
}

TEST(BitBinaryReaderTest, ReadsValuesMostSignificantFirst) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray{0x80, 0x00, 0x00, 0x00, 0x01}, false);
    BitBinaryReader reader(stream, true);
    EXPECT_EQ(reader.ReadUnsignedValue(0), 0u);
    EXPECT_EQ(reader.ReadUnsignedValue(40), 0x8000000001ull);
    EXPECT_THROW(reader.ReadBit(), EndOfStreamException);
    try {
        (void)reader.ReadUnsignedValue(64);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"length");
    }
    BitBinaryReader lsb(MemoryStream::Create(ByteArray{1}, false), false);
    EXPECT_TRUE(lsb.ReadBit());
    try {
        (void)lsb.ReadUnsignedValue(1);
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"Reading LSB ordered values is not supported.");
    }
}

}  // namespace
}  // namespace Quiren::IO
