// MD2 (a 128-bit digest over 16-byte blocks with a running checksum), which the platform's crypto
// library no longer carries. Kept for old documents whose protection names it.
#pragma once

#include <array>
#include <cstdint>

#include "services/crypto/HashAlgorithm.h"

namespace Quiren::Common {

class Md2Digest final : public HashAlgorithm {
public:
    static constexpr int32_t kDigestSize = 16;

    Md2Digest() noexcept { Reset(); }

    void Reset() override;
    int32_t DigestSize() const noexcept override { return kDigestSize; }

protected:
    void UpdateCore(std::span<const uint8_t> bytes) override;
    void DoFinalCore(uint8_t* output) override;

private:
    // Feeds the checksum with a message block, then compresses it.
    void ProcessBlock(const uint8_t* block) noexcept;
    void Compress(const uint8_t* block) noexcept;

    std::array<uint8_t, 48> state_{};
    std::array<uint8_t, 16> checksum_{};
    std::array<uint8_t, 16> buffer_{};
    int32_t buffered_ = 0;
};

}  // namespace Quiren::Common
