#include "services/crypto/CryptoUtilPal.h"

#include <memory>

#include "base/core/Exceptions.h"
#include "base/crypto/DigestPal.h"
#include "services/crypto/Md2Digest.h"

namespace Quiren::Common {

namespace {

// A digest of the platform's crypto library.
class PlatformDigest final : public HashAlgorithm {
public:
    explicit PlatformDigest(DigestKind kind) : digest_(kind) {}
    void Reset() override { digest_.Reset(); }
    int32_t DigestSize() const noexcept override { return digest_.DigestSize(); }

protected:
    void UpdateCore(std::span<const uint8_t> bytes) override { digest_.Update(bytes); }
    void DoFinalCore(uint8_t* output) override { digest_.Final(output); }

private:
    DigestPal digest_;
};

}  // namespace

Ref<HashAlgorithm> CryptoUtilPal::CreateHashAlgorithm(int32_t algorithm) {
    switch (algorithm) {
        case 1:
            return MakeRef<PlatformDigest>(DigestKind::Sha1);
        case 2:
            return MakeRef<PlatformDigest>(DigestKind::Sha224);
        case 3:
            return MakeRef<PlatformDigest>(DigestKind::Sha256);
        case 4:
            return MakeRef<PlatformDigest>(DigestKind::Sha384);
        case 5:
            return MakeRef<PlatformDigest>(DigestKind::Sha512);
        case 6:
            return MakeRef<Md2Digest>();
        case 8:
            return MakeRef<PlatformDigest>(DigestKind::Md5);
        default:
            throw InvalidOperationException(u"Unsupported hash algorithm.");
    }
}

Ref<DigestRandomGenerator> CryptoUtilPal::CreateRandomGenerator(int32_t algorithm) {
    return MakeRef<DigestRandomGenerator>(CreateHashAlgorithm(algorithm));
}

}  // namespace Quiren::Common
