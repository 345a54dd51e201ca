// The factory of the crypto primitives by algorithm number: 1 SHA-1, 2 SHA-224, 3 SHA-256,
// 4 SHA-384, 5 SHA-512, 6 MD2, 8 MD5. Any other number (7 included) raises the invalid-operation
// error "Unsupported hash algorithm.".
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "services/crypto/DigestRandomGenerator.h"
#include "services/crypto/HashAlgorithm.h"

namespace Quiren::Common {

class CryptoUtilPal {
public:
    CryptoUtilPal() = delete;

    [[nodiscard]] static Ref<HashAlgorithm> CreateHashAlgorithm(int32_t algorithm);
    // A deterministic generator over the digest: without seed material its output is the same on
    // every run. Not a source of secrets by itself (see `RandomUtil`).
    [[nodiscard]] static Ref<DigestRandomGenerator> CreateRandomGenerator(int32_t algorithm);
};

}  // namespace Quiren::Common
