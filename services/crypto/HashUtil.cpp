#include "services/crypto/HashUtil.h"

#include "base/crypto/DigestPal.h"

namespace Quiren::Common {

Array<uint8_t> HashUtil::ComputeHash(HashAlgorithm& algorithm, const Array<uint8_t>& data, int32_t offset,
                                     int32_t count) {
    algorithm.Reset();
    algorithm.Update(data, offset, count);
    Array<uint8_t> digest(algorithm.DigestSize());
    algorithm.DoFinal(digest, 0);
    return digest;
}

std::array<uint8_t, 64> HashUtil::GetSHA512Hash(std::span<const uint8_t> bytes) {
    return DigestPal::ComputeSha512(bytes);
}

}  // namespace Quiren::Common
