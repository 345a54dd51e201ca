#include "base/io/BigEndianBinaryReader.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/StreamUtil.h"

namespace Quiren::IO {

BigEndianBinaryReader::BigEndianBinaryReader(Stream* stream) : stream_(stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
}

bool BigEndianBinaryReader::IsEndOfStream() const {
    return stream_->Position() == stream_->Length();
}

uint64_t BigEndianBinaryReader::ReadBigEndian(int32_t width) {
    uint8_t bytes[8];
    StreamUtil::ReadExactly(stream_, std::span<uint8_t>(bytes, static_cast<size_t>(width)));
    uint64_t value = 0;
    for (int32_t i = 0; i < width; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

ByteArray BigEndianBinaryReader::ReadBytes(int32_t count) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    return StreamUtil::ReadStream(stream_, count);
}

int32_t BigEndianBinaryReader::Read(const ByteArray& buffer, int32_t index, int32_t count) {
    return stream_->Read(buffer, index, count);
}

Array<char16_t> BigEndianBinaryReader::ReadByteChars(int32_t count) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    ByteArray bytes = ReadBytes(count);
    if (bytes.Length() < count) {
        throw EndOfStreamException(u"Unable to read beyond the end of the stream.");
    }
    Array<char16_t> chars(count);
    for (int32_t i = 0; i < count; ++i)
        chars[i] = bytes[i];
    return chars;
}

}  // namespace Quiren::IO
