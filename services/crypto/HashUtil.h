// Digest computations over byte ranges.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "services/crypto/HashAlgorithm.h"

namespace Quiren::Common {

class HashUtil {
public:
    HashUtil() = delete;

    // Resets the digest, feeds it `count` bytes of `data` from `offset`, and answers a new array of
    // the digest's size. Null data raises the argument-null error naming "input"; a range outside
    // the array the argument error of the digest's update.
    [[nodiscard]] static Array<uint8_t> ComputeHash(HashAlgorithm& algorithm, const Array<uint8_t>& data,
                                                    int32_t offset, int32_t count);
    // The SHA-512 digest of the bytes.
    [[nodiscard]] static std::array<uint8_t, 64> GetSHA512Hash(std::span<const uint8_t> bytes);
};

}  // namespace Quiren::Common
