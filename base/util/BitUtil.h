// Byte-order swaps, bit masks and bit counting.
#pragma once

#include <bit>
#include <cstdint>

namespace Quiren {

class BitUtil {
public:
    BitUtil() = delete;

    static constexpr int64_t SwapInt64(int64_t v) noexcept {
        return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(v)));
    }
    static constexpr int32_t SwapInt32(int32_t v) noexcept {
        return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(v)));
    }
    static constexpr uint32_t SwapUInt32(uint32_t v) noexcept { return __builtin_bswap32(v); }
    static constexpr int16_t SwapInt16(int16_t v) noexcept {
        return static_cast<int16_t>(__builtin_bswap16(static_cast<uint16_t>(v)));
    }
    static constexpr uint16_t SwapUInt16(uint16_t v) noexcept { return __builtin_bswap16(v); }

    // `value` with the mask bits set (on) or cleared.
    static constexpr int32_t SetBit(int32_t value, int32_t mask, bool on) noexcept {
        return on ? (value | mask) : (value & ~mask);
    }
    // True when any bit of the mask is set.
    static constexpr bool IsSetInt32(int32_t value, int32_t mask) noexcept { return (value & mask) != 0; }
    static constexpr bool IsSetUInt32(uint32_t value, uint32_t mask) noexcept { return (value & mask) != 0; }
    static constexpr bool IsSetUInt16(uint16_t value, uint16_t mask) noexcept { return (value & mask) != 0; }
    static constexpr bool IsSetByte(uint8_t value, uint8_t mask) noexcept { return (value & mask) != 0; }

    static constexpr int32_t CountBitsInt32(int32_t value) noexcept {
        return std::popcount(static_cast<uint32_t>(value));
    }
    // The position of the highest set bit plus one; 1 for zero (so 255 -> 8, negative -> 32).
    static constexpr int32_t BitsUsed(int32_t value) noexcept {
        return BitsUsedUint32(static_cast<uint32_t>(value));
    }
    static constexpr int32_t BitsUsedUint32(uint32_t value) noexcept {
        return value == 0 ? 1 : static_cast<int32_t>(std::bit_width(value));
    }
    // Keeps the low (bits mod 32) bits: 0 and 32 keep nothing. The shift count is taken modulo 32
    // for negative `bits` too, so every input is defined.
    static constexpr uint32_t TruncateBits(uint32_t value, int32_t bits) noexcept {
        return value & ((1u << (static_cast<uint32_t>(bits) & 31u)) - 1u);
    }
};

}  // namespace Quiren
