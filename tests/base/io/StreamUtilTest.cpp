#include "base/io/StreamUtil.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"

namespace Quiren::IO {
namespace {

TEST(StreamUtilTest, ExactReadNamesTheMissingBytes) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray(4), false);
    ByteArray buffer(10);
    try {
        StreamUtil::Read(stream.Get(), buffer, 0, 10);
        FAIL();
    } catch (const EndOfStreamException& e) {
        EXPECT_EQ(e.Message(), u"End of stream reached with 6 bytes left to read");
    }
}

TEST(StreamUtilTest, PeekAndPageHelpers) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    stream->SetLength(600);
    stream->SetPosition(590);
    EXPECT_EQ(StreamUtil::ReadAndReturn(stream.Get(), 100).Length(), 10);
    EXPECT_EQ(stream->Position(), 590);

    stream->SetPosition(513);
    StreamUtil::SeekToNextPage(stream.Get(), 512);
    EXPECT_EQ(stream->Length(), 1024);
    EXPECT_EQ(stream->Position(), 1024);
    stream->SetPosition(512);
    StreamUtil::SeekToNextPage(stream.Get(), 512);
    EXPECT_EQ(stream->Position(), 512);
    EXPECT_EQ(stream->Length(), 1024);

    EXPECT_EQ(StreamUtil::CopyStreamIfNotMemory(stream.Get()).Get(), stream.Get());
    EXPECT_EQ(StreamUtil::ReadStream(MemoryStream::Create(ByteArray(50), false).Get(), 20).Length(), 20);
}

TEST(StreamUtilTest, TinyWritersAndNullArguments) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    StreamUtil::WriteAnsiStringToStream(u"A\u0142", stream.Get());
    StreamUtil::WriteUInt32ToStream(0x01020304, stream.Get());
    EXPECT_TRUE(stream->ToArray().ContentEquals(ByteArray{0x41, 0x42, 4, 3, 2, 1}));
    try {
        StreamUtil::CopyStream(nullptr, stream.Get());
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"srcStream");
    }
    EXPECT_THROW(StreamUtil::CopyStream(stream.Get(), nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::IO
