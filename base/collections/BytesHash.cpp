#include "base/collections/BytesHash.h"

#include <algorithm>

#include "base/crypto/DigestPal.h"

namespace Quiren::Collections {

namespace {
constexpr int32_t kDigestSize = 64;
}

BytesHash::BytesHash(const Array<uint8_t>& data) : BytesHash(data, 0, data.Length()) {}

BytesHash::BytesHash(const Array<uint8_t>& data, int32_t offset, int32_t count) {
    if (data.IsNull()) {
        offset = 0;
        count = 0;
    } else {
        DigestPal::CheckRange(data.Length(), offset, count);
    }
    std::span<const uint8_t> bytes(data.Data() ? data.Data() + offset : nullptr, static_cast<size_t>(count));
    SetDigest(DigestPal::ComputeSha512(bytes).data());
}

void BytesHash::SetDigest(const uint8_t* digest) {
    digest_ = Array<uint8_t>(std::span<const uint8_t>(digest, kDigestSize));
    hashCode_ = CalculateHashCode(digest_);
    guid_ = CreateGuid(digest_);
}

const Ref<BytesHash>& BytesHash::Empty() {
    static const Ref<BytesHash> empty = [] {
        Ref<BytesHash> key = MakeRef<BytesHash>(Array<uint8_t>());
        key->MakeImmortal();
        return key;
    }();
    return empty;
}

Array<uint8_t> BytesHash::ToGuidByteArray() const {
    return Array<uint8_t>(std::span<const uint8_t>(guid_));
}

int32_t BytesHash::CalculateHashCode(const Array<uint8_t>& digest) noexcept {
    if (digest.IsNull())
        return 0;
    uint32_t h = 1;
    for (uint8_t b : digest)
        h = h * 31u + b;
    return static_cast<int32_t>(h);
}

std::array<uint8_t, 16> BytesHash::CreateGuid(const Array<uint8_t>& digest) noexcept {
    std::array<uint8_t, 16> guid{};
    for (int32_t p = 0; p < digest.Length() && p / 4 < 16; p += 4)
        guid[static_cast<size_t>(p / 4)] = digest.Data()[p];
    return guid;
}

bool BytesHash::Equals(const BytesHash* a, const BytesHash* b) noexcept {
    if (!a || !b)
        return a == b;
    return a->hashCode_ == b->hashCode_ && a->digest_.ContentEquals(b->digest_);
}

bool BytesHash::Equals(const Object* other) const {
    auto* key = dynamic_cast<const BytesHash*>(other);
    return key && key->hashCode_ == hashCode_;
}

}  // namespace Quiren::Collections
