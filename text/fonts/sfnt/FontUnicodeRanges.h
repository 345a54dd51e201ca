// The Unicode coverage bits of a font (OS/2 ulUnicodeRange1-4) and the questions asked of them.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Fonts {

// Immutable.
class FontUnicodeRanges : public Object {
public:
    static constexpr int32_t kBlockCount = 169;

    FontUnicodeRanges(uint32_t range1, uint32_t range2, uint32_t range3, uint32_t range4) noexcept
        : range1_(range1), range2_(range2), range3_(range3), range4_(range4) {}
    // Four little-endian values at bytes[offset .. offset + 15] (the order documents store them
    // in); a range outside the array raises the index error.
    FontUnicodeRanges(const ByteArray& bytes, int32_t offset);
    // All bits clear; shared and immortal.
    static FontUnicodeRanges& Empty();

    [[nodiscard]] uint32_t Range1() const noexcept { return range1_; }
    [[nodiscard]] uint32_t Range2() const noexcept { return range2_; }
    [[nodiscard]] uint32_t Range3() const noexcept { return range3_; }
    [[nodiscard]] uint32_t Range4() const noexcept { return range4_; }

    // One of the `kBlockCount` blocks, in ascending code-point order, with its range bit; an index
    // outside the table is the index error.
    struct UnicodeBlock {
        int32_t First = 0;
        int32_t Last = 0;
        int32_t Bit = 0;
    };
    [[nodiscard]] static UnicodeBlock BlockAt(int32_t index);
    // The range bit of the block holding the code point (0-122), or -1 for a code point between
    // blocks or above U+10FFFD.
    [[nodiscard]] static int32_t FindBitForUnicodeRange(int32_t codePoint) noexcept;
    // False for -1.
    [[nodiscard]] bool IsRangeFunctional(int32_t bit) const noexcept;
    [[nodiscard]] bool IsCharInFunctionalRange(int32_t codePoint) const noexcept {
        return IsRangeFunctional(FindBitForUnicodeRange(codePoint));
    }
    // Hebrew (bit 11) or Arabic (bit 13).
    [[nodiscard]] bool IsComplexScriptSupported() const noexcept {
        return IsRangeFunctional(11) || IsRangeFunctional(13);
    }
    // Hangul syllables (bit 56) or Hiragana (bit 49).
    [[nodiscard]] bool IsKoreanOrJapanese() const noexcept {
        return IsRangeFunctional(56) || IsRangeFunctional(49);
    }

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    uint32_t range1_ = 0;
    uint32_t range2_ = 0;
    uint32_t range3_ = 0;
    uint32_t range4_ = 0;
};

}  // namespace Quiren::Fonts
