// A salted, iterated password hash as the protection settings of a document store it: hash and
// salt bytes, the hash algorithm's identifier (SID) and the number of extra rounds.
//
// The derivation follows what stored files expect: the document's 32-bit legacy key (see
// `PasswordHasher::LegacyHash`) is written as eight upper-case hexadecimal digits of its bytes
// in little-endian order, encoded as UTF-16LE, prefixed with the salt and hashed; each further
// round hashes the previous digest followed by the 0-based round number as four little-endian
// bytes.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Settings {

class PasswordHash final : public Object {
public:
    // The algorithm a new hash uses (SHA-1) and its rounds, as stored files expect.
    static constexpr int32_t kDefaultAlgorithmSid = 4;
    static constexpr int32_t kDefaultSpinCount = 50000;
    static constexpr int32_t kSaltLength = 16;
    // Rounds beyond this are not computed: a file's spin count must not buy unbounded time.
    // Ten million rounds of SHA-512 take a few seconds; stored files use 100,000 at most.
    static constexpr int32_t kMaxSpinCount = 10'000'000;

    [[nodiscard]] const Array<uint8_t>& Hash() const noexcept { return hash_; }
    void SetHash(Array<uint8_t> value) noexcept { hash_ = std::move(value); }
    [[nodiscard]] const Array<uint8_t>& Salt() const noexcept { return salt_; }
    void SetSalt(Array<uint8_t> value) noexcept { salt_ = std::move(value); }
    // 0 when not given.
    [[nodiscard]] int32_t AlgorithmSid() const noexcept { return algorithmSid_; }
    void SetAlgorithmSid(int32_t value) noexcept { algorithmSid_ = value; }
    // 0 when not given.
    [[nodiscard]] int32_t SpinCount() const noexcept { return spinCount_; }
    void SetSpinCount(int32_t value) noexcept { spinCount_ = value; }
    // No hash bytes.
    [[nodiscard]] bool IsEmpty() const noexcept { return hash_.Length() == 0; }
    void Clear() noexcept;

    // Fills an empty hash from a legacy key: the given algorithm and spin count, else SHA-1 and
    // 50,000; the given salt, else 16 fresh random bytes. Does nothing when a hash is there or
    // `legacyKey` is 0 (no password). An algorithm that cannot be computed raises the
    // not-supported error and changes nothing.
    void DeriveFromLegacyKey(int32_t legacyKey);
    // Whether `password` gives this hash with this salt, algorithm and spin count. False when the
    // hash is empty, the algorithm cannot be computed or the spin count is beyond the limit.
    [[nodiscard]] bool Matches(const String& password) const;

    // The names of the algorithm identifiers: "MD2" 1, "MD4" 2, "MD5" 3, "SHA-1" 4,
    // "RIPEMD-128" 6, "RIPEMD-160" 7, "SHA-256" 12, "SHA-384" 13, "SHA-512" 14, "WHIRLPOOL" 15.
    // An unknown (or null) name gives 15; an unknown identifier gives null.
    [[nodiscard]] static int32_t CryptAlgorithmSidFromAlgorithmName(const String& name);
    [[nodiscard]] static String CryptAlgorithmNameFromSid(int32_t sid);

    [[nodiscard]] Ref<PasswordHash> Clone() const;

private:
    Array<uint8_t> hash_;
    Array<uint8_t> salt_;
    int32_t algorithmSid_ = 0;
    int32_t spinCount_ = 0;
};

// The password computations the protection settings share.
class PasswordHasher {
public:
    PasswordHasher() = delete;

    // Longest password the legacy key reads; later characters are ignored.
    static constexpr int32_t kMaxLegacyPasswordLength = 15;

    // The 32-bit legacy key of a password: a 15-bit verifier in the low word and the XOR of an
    // encryption table in the high word, over one byte per character (the low byte, or the high
    // one when the low one is 0). 0 for an empty or null password.
    [[nodiscard]] static int32_t LegacyHash(const String& password) noexcept;
    // The salted, iterated hash of a legacy key (see PasswordHash). An algorithm identifier the
    // library cannot compute raises the not-supported error; `spinCount` must be within
    // 0..kMaxSpinCount (argument-out-of-range error otherwise).
    [[nodiscard]] static Array<uint8_t> HashLegacyKey(int32_t legacyKey, const Array<uint8_t>& salt,
                                                      int32_t algorithmSid, int32_t spinCount);
    // Whether the library can compute the algorithm.
    [[nodiscard]] static bool IsSupportedAlgorithm(int32_t algorithmSid) noexcept;
};

}  // namespace Quiren::Tarnel::Settings
