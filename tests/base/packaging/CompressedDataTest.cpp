#include "base/packaging/CompressedData.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipUtilPal.h"

namespace Quiren::Common {
namespace {

TEST(CompressedDataTest, RecordsGiveBackTheirBytes) {
    ByteArray data(3000);
    for (int32_t i = 0; i < data.Length(); ++i)
        data[i] = static_cast<uint8_t>(i / 7);
    ByteArray stored = CompressedData::Create(data, data.Length(), false);
    EXPECT_EQ(stored.Length(), 51 + data.Length());
    EXPECT_TRUE(CompressedData::GetData(stored).ContentEquals(data));
    ByteArray deflated = CompressedData::Create(ZipUtilPal::Deflate(data, 0), data.Length(), true);
    EXPECT_TRUE(CompressedData::GetData(deflated).ContentEquals(data));

    ByteArray shortArray(37);
    EXPECT_EQ(CompressedData::GetData(shortArray), shortArray);
    EXPECT_EQ(CompressedData::GetData(data), data);
    EXPECT_TRUE(CompressedData::GetData(ByteArray()).IsNull());
}

TEST(CompressedDataTest, StreamsAtARecordKeepTheirPosition) {
    ByteArray data{1, 2, 3, 4, 5};
    ByteArray record = CompressedData::Create(data, data.Length(), false);
    Ref<MemoryStream> stream = MemoryStream::Create(record, false);
    Ref<Stream> entry = CompressedData::GetStream(stream);
    EXPECT_NE(entry.Get(), stream.Get());
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_EQ(entry->Length(), 5);
    EXPECT_EQ(entry->ReadByte(), 1);
    Ref<MemoryStream> plain = MemoryStream::Create(data, false);
    EXPECT_EQ(CompressedData::GetStream(plain).Get(), plain.Get());

    ByteArray damaged = record.Clone();
    damaged[47] = 0xFF;  // byte count far beyond the record
    EXPECT_THROW((void)CompressedData::GetData(damaged), ZipException);
}

}  // namespace
}  // namespace Quiren::Common
