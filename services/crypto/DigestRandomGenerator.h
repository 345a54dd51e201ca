// A deterministic random generator built on a message digest. Its state and seed are digest-sized;
// each refill of the state digests a running state counter, the state and the seed, and every tenth
// refill the seed is digested again with a seed counter. Seed material is mixed into the seed by
// digesting it together with the seed. Without seed material the output is the same on every run,
// which is what callers that name the algorithm expect; secrets come from `RandomUtil`.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "services/crypto/HashAlgorithm.h"

namespace Quiren::Common {

class DigestRandomGenerator : public Object {
public:
    explicit DigestRandomGenerator(Ref<HashAlgorithm> digest);

    void AddSeedMaterial(std::span<const uint8_t> seed);
    // Fills the whole array. A null array raises the argument-null error naming "bytes".
    void NextBytes(const Array<uint8_t>& bytes);

private:
    void Feed(std::span<const uint8_t> bytes);
    void FeedCounter(int64_t counter);
    void Finish(Array<uint8_t>& into);
    void GenerateState();
    void CycleSeed();

    Ref<HashAlgorithm> digest_;
    Array<uint8_t> state_;
    Array<uint8_t> seed_;
    int64_t stateCounter_ = 1;
    int64_t seedCounter_ = 1;
};

}  // namespace Quiren::Common
