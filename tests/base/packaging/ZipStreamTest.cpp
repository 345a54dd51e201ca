#include "base/packaging/ZipStream.h"

#include <gtest/gtest.h>

#include <random>

#include "base/packaging/ZipUtilPal.h"

namespace Quiren::Zip {
namespace {

// Compressible but not uniform, so that a wrong offset shows.
ByteArray Pattern(int32_t count) {
    ByteArray bytes(count);
    for (int32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + i / 1000) & 0xFF);
    return bytes;
}

Ref<ZipStream> Deflated(const ByteArray& data) {
    return MakeRef<ZipStream>(Common::ZipUtilPal::Deflate(data, 0), data.Length(), true);
}

TEST(ZipStreamTest, ChunkSizeFollowsTheEntrySize) {
    struct Case {
        int32_t length;
        int32_t chunk;
    } cases[] = {{614400, 32768}, {614401, 131072}, {100, 100}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Deflated(Pattern(c.length))->ChunkSizeForTesting(), c.chunk);
    }
}

TEST(ZipStreamTest, ReadsLargeEntryAcrossChunks) {
    ByteArray data = Pattern(614401);
    Ref<ZipStream> stream = Deflated(data);
    ByteArray out(data.Length());
    int32_t read = 0;
    while (read < out.Length()) {
        int32_t n = stream->Read(out, read, std::min(131072, out.Length() - read));
        ASSERT_GT(n, 0);
        read += n;
    }
    EXPECT_TRUE(out.ContentEquals(data));
    EXPECT_EQ(stream->Read(out, 0, 10), 0);
    EXPECT_EQ(stream->ReadByte(), -1);
}

TEST(ZipStreamTest, SeeksForwardBackwardAndFromTheEnd) {
    ByteArray data = Pattern(100000);
    Ref<ZipStream> stream = Deflated(data);
    stream->SetPosition(40000);
    EXPECT_EQ(stream->ReadByte(), data[40000]);
    stream->SetPosition(10);  // out of the current chunk: decoding restarts
    EXPECT_EQ(stream->ReadByte(), data[10]);
    EXPECT_EQ(stream->Seek(1, SeekOrigin::End), 99999);
    EXPECT_EQ(stream->ReadByte(), data[99999]);
    stream->SetPosition(500);
    EXPECT_TRUE(stream->ToArray().ContentEquals(data));
    EXPECT_EQ(stream->Position(), 500);
    stream->SetPosition(200000);
    ByteArray out(10);
    EXPECT_EQ(stream->Read(out, 0, 10), 0);
}

TEST(ZipStreamTest, RefusesNegativePositionsAndWrites) {
    Ref<ZipStream> stream = Deflated(Pattern(10));
    try {
        stream->SetPosition(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Negative ZipStream position.");
    }
    EXPECT_THROW(stream->Seek(11, SeekOrigin::End), ArgumentOutOfRangeException);
    ByteArray bytes(4);
    try {
        stream->Write(bytes, 0, 4);
        FAIL();
    } catch (const NotImplementedException& e) {
        EXPECT_EQ(e.Message(), u" Zip Stream Write");
    }
    try {
        stream->SetLength(3);
        FAIL();
    } catch (const NotImplementedException& e) {
        EXPECT_EQ(e.Message(), u" Zip Stream SetLength");
    }
    EXPECT_FALSE(stream->CanWrite());
}

TEST(ZipStreamTest, StoredAndEmptyEntriesAndDeclaredLengths) {
    ByteArray data = Pattern(1000);
    Ref<ZipStream> stored = MakeRef<ZipStream>(data, data.Length(), false);
    EXPECT_TRUE(stored->ToArray().ContentEquals(data));

    Ref<ZipStream> empty = Deflated(ByteArray(0));
    EXPECT_EQ(empty->ReadByte(), -1);
    EXPECT_EQ(empty->ToArray().Length(), 0);

    // A length larger than the data: reads end early, ToArray fails with its text.
    Ref<ZipStream> longer = MakeRef<ZipStream>(Common::ZipUtilPal::Deflate(data, 0), 1500, true);
    try {
        (void)longer->ToArray();
        FAIL();
    } catch (const EndOfStreamException& e) {
        EXPECT_EQ(e.Message(), u"Requested 1500 bytes but could only read 1000");
    }
    // A length smaller than the data: never more than the declared length comes out.
    Ref<ZipStream> shorter = MakeRef<ZipStream>(Common::ZipUtilPal::Deflate(data, 0), 600, true);
    ByteArray out(1000);
    int32_t total = 0;
    for (int32_t n; (n = shorter->Read(out, total, out.Length() - total)) > 0;)
        total += n;
    EXPECT_EQ(total, 600);
}

TEST(ZipStreamTest, CorruptDataAndCrcMismatch) {
    ByteArray garbage{0xFF, 0xFF, 0xFF, 0xFF};
    try {
        (void)MakeRef<ZipStream>(garbage, 100, true);
        FAIL();
    } catch (const ZipException& e) {
        EXPECT_EQ(e.Message(), u"Cannot extract");
    }
    ByteArray data = Pattern(5000);
    ByteArray packed = Common::ZipUtilPal::Deflate(data, 0);
    EXPECT_THROW((void)MakeRef<ZipStream>(packed, data.Length(), true, 1234u), ZipException);
    // Over several chunks the mismatch shows when the last one is decoded.
    ByteArray large = Pattern(200000);
    Ref<ZipStream> wrongCrc =
        MakeRef<ZipStream>(Common::ZipUtilPal::Deflate(large, 0), large.Length(), true, 1234u);
    EXPECT_THROW((void)wrongCrc->ToArray(), ZipException);
}

}  // namespace
}  // namespace Quiren::Zip
