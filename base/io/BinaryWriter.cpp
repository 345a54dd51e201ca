#include "base/io/BinaryWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"

namespace Quiren::IO {

BinaryWriter::BinaryWriter(Stream* stream) : stream_(stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
}

void BinaryWriter::WriteLittleEndian(uint64_t value, int32_t width) {
    uint8_t bytes[8];
    for (int32_t i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    stream_->Write(std::span<const uint8_t>(bytes, static_cast<size_t>(width)));
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
    stream_->Write(bytes);
}

}  // namespace Quiren::IO
