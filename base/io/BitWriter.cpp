#include "base/io/BitWriter.h"

namespace Quiren::IO {

void BitWriter::MoveToNextBit() {
    if (IsByteEnded()) {
        target_[byteIndex_] = value_;
        SetByteIndex(byteIndex_ + 1);
        return;
    }
    mask_ >>= 1;
}

void BitWriter::Flush() {
    if (mask_ != 0x80 && byteIndex_ >= 0 && byteIndex_ < target_.Length())
        target_[byteIndex_] = value_;
}

void BitWriter::SetByteIndex(int32_t value) {
    Flush();
    mask_ = 0x80;
    value_ = 0;
    byteIndex_ = value;
}

}  // namespace Quiren::IO
