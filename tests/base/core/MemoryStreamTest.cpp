#include "base/core/MemoryStream.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

std::vector<uint8_t> ReadAll(Stream& stream) {
    std::vector<uint8_t> bytes(static_cast<size_t>(stream.Length() - stream.Position()));
    EXPECT_EQ(stream.Read(bytes), static_cast<int32_t>(bytes.size()));
    return bytes;
}

TEST(MemoryStreamTest, GrowsAndZeroFillsGaps) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    const uint8_t data[] = {1, 2, 3};
    stream->Write(data);
    stream->SetPosition(6);
    stream->WriteByte(9);
    EXPECT_EQ(stream->Length(), 7);
    EXPECT_GE(stream->Capacity(), 256);
    // Shrinking and growing again must not bring old bytes back.
    stream->SetLength(1);
    stream->SetLength(3);
    stream->SetPosition(0);
    EXPECT_EQ(ReadAll(*stream), (std::vector<uint8_t>{1, 0, 0}));
    EXPECT_EQ(stream->ReadByte(), -1);
    stream->SetPosition(1);
    stream->Write(std::vector<uint8_t>(1000, 7));
    EXPECT_EQ(stream->Length(), 1001);
    ByteArray copy = stream->ToArray();
    EXPECT_EQ(copy.Length(), 1001);
    EXPECT_EQ(copy[1000], 7);
    EXPECT_EQ(stream->GetBuffer().Length(), stream->Capacity());
}

TEST(MemoryStreamTest, SeeksFromEachOrigin) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray{10, 11, 12, 13, 14});
    EXPECT_EQ(stream->Seek(-2, SeekOrigin::End), 3);
    EXPECT_EQ(stream->ReadByte(), 13);
    EXPECT_EQ(stream->Seek(-3, SeekOrigin::Current), 1);
    EXPECT_EQ(stream->Seek(10, SeekOrigin::Begin), 10);
    EXPECT_EQ(stream->ReadByte(), -1);
    try {
        stream->Seek(-1, SeekOrigin::Begin);
        FAIL();
    } catch (const IOException& e) {
        EXPECT_EQ(e.Message(),
                  u"An attempt was made to move the position before the beginning of the stream.");
    }
    EXPECT_EQ(stream->Position(), 10);  // the failed seek changed nothing
    EXPECT_THROW(stream->Seek(0, static_cast<SeekOrigin>(7)), ArgumentException);
}

TEST(MemoryStreamTest, FixedStreamOverARange) {
    ByteArray bytes{0, 1, 2, 3, 4, 5};
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, 2, 3, true, true);
    EXPECT_EQ(stream->Length(), 3);
    EXPECT_EQ(stream->ReadByte(), 2);
    stream->WriteByte(42);
    EXPECT_EQ(bytes[3], 42);  // shares the caller's array
    EXPECT_EQ(stream->GetBuffer(), bytes);
    EXPECT_EQ(stream->ToArray().Length(), 3);
    stream->SetPosition(3);
    try {
        stream->WriteByte(1);
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"Memory stream is not expandable.");
    }
    EXPECT_EQ(stream->Length(), 3);
    EXPECT_THROW((void)MemoryStream::Create(bytes)->GetBuffer(), UnauthorizedAccessException);
}

TEST(MemoryStreamTest, ChecksArgumentsAndState) {
    Ref<MemoryStream> readOnly = MemoryStream::Create(ByteArray{1, 2, 3}, false);
    ByteArray target(4);
    EXPECT_FALSE(readOnly->CanWrite());
    try {
        readOnly->Write(target, 0, 1);
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"Stream does not support writing.");
    }
    EXPECT_THROW(readOnly->SetLength(1), NotSupportedException);
    EXPECT_THROW(readOnly->Read(ByteArray(), 0, 1), ArgumentNullException);
    EXPECT_THROW(readOnly->Read(target, -1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(readOnly->Read(target, 2, 3), ArgumentException);
    EXPECT_THROW(readOnly->SetPosition(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(readOnly->Read(target, 1, 3), 3);
    EXPECT_EQ(target[3], 3);

    readOnly->Close();
    readOnly->Close();
    EXPECT_FALSE(readOnly->CanRead());
    try {
        (void)readOnly->ReadByte();
        FAIL();
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.Message(), u"Cannot access a closed Stream.");
    }
    EXPECT_THROW((void)readOnly->Length(), ObjectDisposedException);
    EXPECT_EQ(readOnly->ToArray().Length(), 3);
}

TEST(MemoryStreamTest, WriteToCopiesTheContent) {
    Ref<MemoryStream> source = MemoryStream::Create(ByteArray{5, 6, 7});
    Ref<MemoryStream> target = MemoryStream::Create();
    source->WriteTo(target.Get());
    EXPECT_TRUE(target->ToArray().ContentEquals(ByteArray{5, 6, 7}));
    EXPECT_THROW(source->WriteTo(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren
