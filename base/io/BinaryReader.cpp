#include "base/io/BinaryReader.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/StreamUtil.h"

namespace Quiren::IO {

BinaryReader::BinaryReader(Stream* stream) : stream_(stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
}

int64_t BinaryReader::Remaining() const {
    int64_t left = stream_->Length() - stream_->Position();
    return left > 0 ? left : 0;
}

uint64_t BinaryReader::ReadLittleEndian(int32_t width) {
    uint8_t bytes[8];
    StreamUtil::ReadExactly(stream_, std::span<uint8_t>(bytes, static_cast<size_t>(width)));
    uint64_t value = 0;
    for (int32_t i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

ByteArray BinaryReader::ReadBytes(int32_t count) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    return StreamUtil::ReadStream(stream_, count);
}

}  // namespace Quiren::IO
