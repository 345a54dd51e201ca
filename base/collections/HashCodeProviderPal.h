// The hash functions of the primitive key types, shared by the hash maps and the typed lists.
// Every function is stable across runs. Hash arithmetic is done in uint32_t.
#pragma once

#include <bit>
#include <cstdint>

#include "base/core/Guid.h"
#include "base/core/String.h"

namespace Quiren::Collections {

class HashCodeProviderPal {
public:
    HashCodeProviderPal() = delete;

    [[nodiscard]] static constexpr int32_t GetHashCode(uint8_t value) noexcept { return value; }
    [[nodiscard]] static constexpr int32_t GetHashCode(int32_t value) noexcept { return value; }
    // The low 32 bits XOR the high 32 bits.
    [[nodiscard]] static constexpr int32_t GetHashCode(int64_t value) noexcept {
        auto bits = static_cast<uint64_t>(value);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    }
    // A hash of the bit pattern under which 0 and -0 hash alike and every NaN hashes alike.
    [[nodiscard]] static int32_t GetHashCode(double value) noexcept {
        if (value == 0)
            return 0;
        if (value != value)
            return GetHashCode(int64_t{0x7FF8000000000000});
        return GetHashCode(std::bit_cast<int64_t>(value));
    }
    [[nodiscard]] static int32_t GetHashCode(float value) noexcept {
        if (value == 0)
            return 0;
        if (value != value)
            return 0x7FC00000;
        return std::bit_cast<int32_t>(value);
    }
    // The XOR of the four 32-bit words of the GUID's bytes.
    [[nodiscard]] static int32_t GetHashCode(const Guid& value) noexcept { return value.GetHashCode(); }
    // The ordinal hash of the code units; null hashes as empty.
    [[nodiscard]] static int32_t GetHashCode(const String& value) noexcept { return value.GetHashCode(); }
    // Equal for all strings that the ordinal case-insensitive comparison takes as equal.
    [[nodiscard]] static int32_t GetHashCodeOrdinalIgnoreCase(const String& value) noexcept;
};

}  // namespace Quiren::Collections
