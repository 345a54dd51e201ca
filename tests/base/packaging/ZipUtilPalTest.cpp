#include "base/packaging/ZipUtilPal.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"

namespace Quiren::Common {
namespace {

TEST(ZipUtilPalTest, DeflateAndInflateRoundTripInBothKinds) {
    ByteArray data(70000);
    for (int32_t i = 0; i < data.Length(); ++i)
        data[i] = static_cast<uint8_t>(i % 251);
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        ByteArray packed = ZipUtilPal::Deflate(data, kind);
        EXPECT_LT(packed.Length(), data.Length());
        EXPECT_EQ(packed[0] == 0x78, kind == 1);  // zlib framing starts with its header
        EXPECT_TRUE(ZipUtilPal::Inflate(packed, 0, kind).ContentEquals(data));
        EXPECT_TRUE(ZipUtilPal::Inflate(packed, 10, kind).ContentEquals(data));  // a small hint grows
        Ref<MemoryStream> output = MemoryStream::Create();
        Ref<MemoryStream> input = MemoryStream::Create(data, false);
        EXPECT_EQ(ZipUtilPal::Deflate(input.Get(), output.Get(), kind), packed.Length());
    }
}

TEST(ZipUtilPalTest, CompressingAndDecompressingStreams) {
    ByteArray data(100000);
    for (int32_t i = 0; i < data.Length(); ++i)
        data[i] = static_cast<uint8_t>((i * 13) % 97);
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Ref<MemoryStream> packed = MemoryStream::Create();
        Ref<Stream> deflater = ZipUtilPal::CreateInflaterOrDeflaterStream(kind, packed, 0);
        deflater->Write(data, 0, 60000);
        deflater->Write(data, 60000, 40000);
        deflater->Close();
        EXPECT_FALSE(packed->IsClosed());
        EXPECT_TRUE(ZipUtilPal::Inflate(packed->ToArray(), 0, kind).ContentEquals(data));
        packed->SetPosition(0);
        Ref<Stream> inflater = ZipUtilPal::CreateInflaterOrDeflaterStream(kind, packed, 1);
        ByteArray out(data.Length());
        int32_t read = 0;
        for (int32_t n; (n = inflater->Read(out, read, std::min(777, out.Length() - read))) > 0;)
            read += n;
        EXPECT_EQ(read, data.Length());
        EXPECT_TRUE(out.ContentEquals(data));
    }
    EXPECT_THROW(ZipUtilPal::CreateInflaterOrDeflaterStream(3, MemoryStream::Create(), 0),
                 InvalidOperationException);
}

TEST(ZipUtilPalTest, EmptyInputDeflatesToNothing) {
    EXPECT_EQ(ZipUtilPal::Deflate(ByteArray(0), 0).Length(), 0);
    EXPECT_EQ(ZipUtilPal::Deflate(ByteArray(0), 1).Length(), 0);
}

TEST(ZipUtilPalTest, ErrorsOfKindAndData) {
    try {
        (void)ZipUtilPal::Deflate(ByteArray{1, 2}, 2);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown compression method specified.");
    }
    EXPECT_THROW((void)ZipUtilPal::Inflate(ByteArray{0xFF, 0xFF, 0xFF}, 0, 0), ZipException);
    ByteArray packed = ZipUtilPal::Deflate(ByteArray(1000), 0);
    ByteArray truncated(std::span<const uint8_t>(packed.Data(), static_cast<size_t>(packed.Length() / 2)));
    EXPECT_THROW((void)ZipUtilPal::Inflate(truncated, 0, 0), ZipException);
}

}  // namespace
}  // namespace Quiren::Common
