#include "base/crypto/DigestPal.h"

#include <openssl/evp.h>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {

const EVP_MD* MessageDigest(DigestKind kind) noexcept {
    switch (kind) {
        case DigestKind::Sha1:
            return EVP_sha1();
        case DigestKind::Sha224:
            return EVP_sha224();
        case DigestKind::Sha256:
            return EVP_sha256();
        case DigestKind::Sha384:
            return EVP_sha384();
        case DigestKind::Sha512:
            return EVP_sha512();
        case DigestKind::Md5:
            return EVP_md5();
    }
    return nullptr;
}

[[noreturn]] void DigestFailed() {
    throw InvalidOperationException(u"The message digest failed.");
}

}  // namespace

DigestPal::DigestPal(DigestKind kind) : md_(MessageDigest(kind)), context_(EVP_MD_CTX_new()) {
    if (!context_)
        throw OutOfMemoryException();
    size_ = EVP_MD_get_size(md_);
    Reset();
}

DigestPal::~DigestPal() {
    EVP_MD_CTX_free(context_);
}

void DigestPal::Reset() {
    if (EVP_DigestInit_ex(context_, md_, nullptr) != 1)
        DigestFailed();
}

void DigestPal::Update(std::span<const uint8_t> bytes) {
    if (!bytes.empty() && EVP_DigestUpdate(context_, bytes.data(), bytes.size()) != 1)
        DigestFailed();
}

void DigestPal::Final(uint8_t* output) {
    unsigned int written = 0;
    if (EVP_DigestFinal_ex(context_, output, &written) != 1)
        DigestFailed();
    Reset();
}

std::array<uint8_t, 64> DigestPal::ComputeSha512(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 64> digest;
    unsigned int written = 0;
    static const uint8_t kNothing = 0;
    if (EVP_Digest(bytes.empty() ? &kNothing : bytes.data(), bytes.size(), digest.data(), &written,
                   EVP_sha512(), nullptr) != 1)
        DigestFailed();
    return digest;
}

void DigestPal::CheckRange(int32_t length, int32_t offset, int32_t count) {
    if (offset < 0 || count < 0 || offset > length - count)
        throw ArgumentException(u"The range of bytes lies outside the array.");
}

}  // namespace Quiren
