#include "base/io/BitBinaryReader.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"

namespace Quiren::IO {

BitBinaryReader::BitBinaryReader(Ref<Stream> stream, bool mostSignificantFirst)
    : BitBinaryIoBase(mostSignificantFirst), stream_(std::move(stream)) {
    if (!stream_)
        throw ArgumentNullException(u"stream");
    InitBuffer();
}

bool BitBinaryReader::ReadBit() {
    if (bitIndex_ == 0) {
        int32_t next = stream_->ReadByte();
        if (next < 0)
            throw EndOfStreamException(u"Unable to read beyond the end of the stream.");
        currentByte_ = static_cast<uint8_t>(next);
    }
    bool bit = (currentByte_ & Mask()) != 0;
    bitIndex_ = (bitIndex_ + 1) & 7;
    return bit;
}

uint64_t BitBinaryReader::ReadUnsignedValue(int32_t count) {
    if (!mostSignificantFirst_)
        throw NotSupportedException(u"Reading LSB ordered values is not supported.");
    if (count < 0 || count > 63)
        throw ArgumentOutOfRangeException(u"length");
    uint64_t sum = 0;
    for (uint64_t mask = count == 0 ? 0 : 1ull << (count - 1); mask != 0; mask >>= 1) {
        if (ReadBit())
            sum += mask;
    }
    return sum;
}

void BitBinaryReader::Dispose() {
    if (stream_)
        stream_->Close();
}

}  // namespace Quiren::IO
