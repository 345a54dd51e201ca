// The state shared by the bit reader and the bit writer: bit order, current byte, bit index.
#pragma once

#include <cstdint>

namespace Quiren::IO {

class BitBinaryIoBase {
protected:
    explicit BitBinaryIoBase(bool mostSignificantFirst) : mostSignificantFirst_(mostSignificantFirst) {}

    void InitBuffer() {
        currentByte_ = 0;
        bitIndex_ = 0;
    }
    // The bit the index addresses: 0x80 >> index for most-significant-first order, 1 << index else.
    [[nodiscard]] uint8_t Mask() const {
        return static_cast<uint8_t>(mostSignificantFirst_ ? 0x80u >> bitIndex_ : 1u << bitIndex_);
    }

    bool mostSignificantFirst_ = true;
    uint8_t currentByte_ = 0;
    int32_t bitIndex_ = 0;
};

}  // namespace Quiren::IO
