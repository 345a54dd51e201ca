// A message digest fed in byte ranges: the hash-algorithm objects that `CryptoUtilPal` makes.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Common {

class HashAlgorithm : public Object {
public:
    // Starts a new digest.
    virtual void Reset() = 0;
    // Feeds `count` bytes of `input` from `offset`. A null array raises the argument-null error
    // naming "input", a range outside it the argument error, before anything is fed.
    void Update(const Array<uint8_t>& input, int32_t offset, int32_t count);
    void Update(std::span<const uint8_t> bytes) { UpdateCore(bytes); }
    [[nodiscard]] virtual int32_t DigestSize() const noexcept = 0;
    // Writes the digest into `output` from `outOffset` (which must have room: argument error
    // otherwise), starts a new digest, and answers the digest size.
    int32_t DoFinal(const Array<uint8_t>& output, int32_t outOffset);

protected:
    virtual void UpdateCore(std::span<const uint8_t> bytes) = 0;
    virtual void DoFinalCore(uint8_t* output) = 0;
};

}  // namespace Quiren::Common
