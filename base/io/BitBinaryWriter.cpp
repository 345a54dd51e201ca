#include "base/io/BitBinaryWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"

namespace Quiren::IO {

BitBinaryWriter::BitBinaryWriter(Ref<Stream> stream, bool mostSignificantFirst)
    : BitBinaryIoBase(mostSignificantFirst), stream_(std::move(stream)) {
    if (!stream_)
        throw ArgumentNullException(u"stream");
    InitBuffer();
}

void BitBinaryWriter::WriteBit(bool bit) {
    if (bit) {
        currentByte_ |= Mask();
    } else {
        currentByte_ &= static_cast<uint8_t>(~Mask());
    }
    if (++bitIndex_ == 8) {
        stream_->WriteByte(currentByte_);
        stream_->Flush();
        InitBuffer();
    }
}

void BitBinaryWriter::WriteValue(uint8_t value, int32_t numberOfBitsFromRight) {
    if (numberOfBitsFromRight == 0)
        return;
    if (numberOfBitsFromRight < 0 || numberOfBitsFromRight > 8) {
        throw ArgumentOutOfRangeException(u"numberOfBitsFromRight");
    }
    for (int32_t i = numberOfBitsFromRight - 1; i >= 0; --i)
        WriteBit(((value >> i) & 1) != 0);
}

void BitBinaryWriter::WriteValue(int32_t value, int32_t numberOfBitsFromRight) {
    if (numberOfBitsFromRight == 0)
        return;
    if (numberOfBitsFromRight < 0 || numberOfBitsFromRight > 31) {
        throw ArgumentOutOfRangeException(u"numberOfBitsFromRight");
    }
    auto bits = static_cast<uint32_t>(value);
    int32_t top = (numberOfBitsFromRight - 1) / 8;
    WriteValue(static_cast<uint8_t>(bits >> (8 * top)), numberOfBitsFromRight - 8 * top);
    for (int32_t k = top - 1; k >= 0; --k)
        WriteValue(static_cast<uint8_t>(bits >> (8 * k)), 8);
}

void BitBinaryWriter::Flush() {
    if (bitIndex_ > 0) {
        stream_->WriteByte(currentByte_);
        stream_->Flush();
    }
}

void BitBinaryWriter::Dispose() {
    if (stream_)
        stream_->Close();
}

}  // namespace Quiren::IO
