// `BytesHash`: an immutable key that stands for the content of a byte range through the range's
// SHA-512 digest, with a hash code (h = h * 31 + byte over the digest, from 1) and a 16-byte
// identifier (digest bytes 0, 4, ..., 60) taken from it. Writers use it to store equal pictures and
// fonts once; the two maps below are the chained maps keyed by it.
//
// `Equals(Object*)` compares hash codes only; `BytesHash::Equals(a, b)` and `==` compare the full
// digests, and the maps use them. A null array is the key of zero bytes; a range outside the array
// raises the argument error of the digest.
#pragma once

#include <array>
#include <cstdint>

#include "base/collections/ChainedDictionary.h"
#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Collections {

class BytesHash : public Object {
public:
    explicit BytesHash(const Array<uint8_t>& data);
    BytesHash(const Array<uint8_t>& data, int32_t offset, int32_t count);

    // The key of zero bytes.
    [[nodiscard]] static const Ref<BytesHash>& Empty();

    // A new 16-byte array on every call.
    [[nodiscard]] Array<uint8_t> ToGuidByteArray() const;

    // 0 for null; otherwise h = h * 31 + byte (unsigned) over the digest, starting from 1.
    [[nodiscard]] static int32_t CalculateHashCode(const Array<uint8_t>& digest) noexcept;
    // Byte p / 4 of the result is digest byte p, for p = 0, 4, 8, ... below the digest's length.
    [[nodiscard]] static std::array<uint8_t, 16> CreateGuid(const Array<uint8_t>& digest) noexcept;

    // Full comparison: equal hash codes and equal digests. A null side answers false unless both
    // are null.
    [[nodiscard]] static bool Equals(const BytesHash* a, const BytesHash* b) noexcept;
    friend bool operator==(const BytesHash& a, const BytesHash& b) noexcept { return Equals(&a, &b); }

    // Object: a BytesHash with the same hash code (not the same digest) counts as equal here.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override { return hashCode_; }

private:
    void SetDigest(const uint8_t* digest);

    Array<uint8_t> digest_;
    int32_t hashCode_ = 0;
    std::array<uint8_t, 16> guid_{};
};

// The map keys compare by full content. A null key is refused (argument-null error naming "key")
// rather than dereferenced.
template <>
struct DictionaryKeyTraits<Ref<BytesHash>> {
    static constexpr bool kNullable = true;
    static bool IsNull(const Ref<BytesHash>& key) noexcept { return !key; }
    static int32_t Hash(const Ref<BytesHash>& key, bool) noexcept { return key->GetHashCode(); }
    static bool Equal(const Ref<BytesHash>& stored, const Ref<BytesHash>& probe, bool) noexcept {
        return BytesHash::Equals(stored.Get(), probe.Get());
    }
};

using BytesHashToIntDictionary = ChainedDictionary<Ref<BytesHash>, int32_t>;
template <typename TValue = Ref<Object>>
using BytesHashToObjDictionary = ChainedDictionary<Ref<BytesHash>, TValue>;

}  // namespace Quiren::Collections
