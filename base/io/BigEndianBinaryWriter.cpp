#include "base/io/BigEndianBinaryWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"

namespace Quiren::IO {

BigEndianBinaryWriter::BigEndianBinaryWriter(Stream* stream) : stream_(stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
}

void BigEndianBinaryWriter::WriteBigEndian(uint64_t value, int32_t width) {
    uint8_t bytes[8];
    for (int32_t i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    stream_->Write(std::span<const uint8_t>(bytes, static_cast<size_t>(width)));
}

void BigEndianBinaryWriter::WriteByte(uint8_t value) {
    stream_->WriteByte(value);
}

void BigEndianBinaryWriter::WriteBytes(const ByteArray& buffer, int32_t index, int32_t count) {
    stream_->Write(buffer, index, count);
}

void BigEndianBinaryWriter::WriteBytes(const ByteArray& buffer) {
    if (buffer.IsNull())
        throw ArgumentNullException(u"buffer");
    stream_->Write(buffer, 0, buffer.Length());
}

void BigEndianBinaryWriter::Flush() {
    stream_->Flush();
}

}  // namespace Quiren::IO
