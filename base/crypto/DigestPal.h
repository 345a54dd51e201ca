// The message digests of the platform's crypto library, behind a small class of our own: SHA-1,
// the SHA-2 family and MD5. MD2, which the library no longer carries, is written in services/crypto.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/core/Object.h"

struct evp_md_ctx_st;
struct evp_md_st;

namespace Quiren {

enum class DigestKind : uint8_t { Sha1, Sha224, Sha256, Sha384, Sha512, Md5 };

// An incremental digest. Not copyable; one thread at a time.
class DigestPal {
public:
    explicit DigestPal(DigestKind kind);
    ~DigestPal();
    DigestPal(const DigestPal&) = delete;
    DigestPal& operator=(const DigestPal&) = delete;

    // Starts a new digest, dropping the bytes fed so far.
    void Reset();
    void Update(std::span<const uint8_t> bytes);
    // Writes DigestSize() bytes and starts a new digest.
    void Final(uint8_t* output);
    [[nodiscard]] int32_t DigestSize() const noexcept { return size_; }

    // The SHA-512 digest of the bytes in one call.
    static std::array<uint8_t, 64> ComputeSha512(std::span<const uint8_t> bytes);

    // Raises the argument error for a range [offset, offset + count) outside an array of `length`,
    // before any byte is read. Shared by every digest of the library.
    static void CheckRange(int32_t length, int32_t offset, int32_t count);

private:
    const evp_md_st* md_;
    evp_md_ctx_st* context_ = nullptr;
    int32_t size_ = 0;
};

}  // namespace Quiren
