// Packs bits, most significant first, into a byte array the caller owns and sizes.
#pragma once

#include <cstdint>

#include "base/core/Array.h"

namespace Quiren::IO {

// Stored bytes replace the array element whole. Writing beyond the array raises the index error.
class BitWriter {
public:
    explicit BitWriter(ByteArray target) : target_(std::move(target)) {}

    void WriteOneInCurrentBit() { value_ = static_cast<uint8_t>(value_ + mask_); }
    void MoveToNextBit();
    // Stores the current byte when at least one bit of it was passed and the index is inside.
    void Flush();
    [[nodiscard]] int32_t ByteIndex() const { return byteIndex_; }
    // Flushes, then starts a fresh byte at the index.
    void SetByteIndex(int32_t value);
    [[nodiscard]] bool IsByteEnded() const { return mask_ == 1; }

private:
    ByteArray target_;
    uint8_t mask_ = 0x80;
    uint8_t value_ = 0;
    int32_t byteIndex_ = 0;
};

}  // namespace Quiren::IO
