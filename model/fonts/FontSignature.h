// A font-table entry's signature (sixteen bytes of Unicode subset bits, then eight of code-page
// bits), and the code-page bits a character set adds to it.
#pragma once

#include <cstdint>

#include "base/core/Array.h"

namespace Quiren::Tarnel::Fonts {

class FontSignature {
public:
    static constexpr int32_t kLength = 24;
    static constexpr int32_t kCodePageOffset = 16;

    // Wraps the array (not a copy); a null array is replaced by a new zeroed one.
    explicit FontSignature(Array<uint8_t> sig);

    // Sets the code-page bit of the character set's Windows code page (1252 for a set without
    // one); the symbol set sets bit 31; -1, the default set 1 and code pages without a bit add
    // nothing.
    void AddCharset(int32_t charset);
    [[nodiscard]] const Array<uint8_t>& Sig() const noexcept { return sig_; }

    // The Windows code page of a character set, or 0 for none.
    [[nodiscard]] static int32_t CodePageOfCharset(int32_t charset) noexcept;
    // The code-page-range bit of a Windows code page, or -1.
    [[nodiscard]] static int32_t CodePageBit(int32_t codePage) noexcept;

private:
    void SetBit(int32_t bit);

    Array<uint8_t> sig_;
};

}  // namespace Quiren::Tarnel::Fonts
