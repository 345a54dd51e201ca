// The code-page coverage bits of a font (OS/2 ulCodePageRange1-2) and their Windows character sets.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Fonts {

// Immutable; `AddCharset` makes a new object.
class FontCodepageRanges : public Object {
public:
    // The character set `GetCharset` answers for anything but a single known bit.
    static constexpr int32_t kDefaultCharset = 1;

    FontCodepageRanges(uint32_t range1, uint32_t range2) noexcept : range1_(range1), range2_(range2) {}
    // Two little-endian values at bytes[offset .. offset + 7]; outside the array the index error.
    FontCodepageRanges(const ByteArray& bytes, int32_t offset);
    // Both ranges 0; shared and immortal.
    static FontCodepageRanges& Empty();

    [[nodiscard]] uint32_t Range1() const noexcept { return range1_; }
    [[nodiscard]] uint32_t Range2() const noexcept { return range2_; }

    [[nodiscard]] bool IsSymbolCharsetUsed() const noexcept { return (range1_ & 0x80000000u) != 0; }
    // Japanese, simplified Chinese, Korean Wansung or traditional Chinese.
    [[nodiscard]] bool IsCjkMetrics() const noexcept { return (range1_ & 0x001E0000u) != 0; }
    [[nodiscard]] bool IsAnsiCodepageUsed() const noexcept { return (range1_ & 0x00000001u) != 0; }
    [[nodiscard]] bool IsArabicCodepageUsed() const noexcept { return (range1_ & 0x00000040u) != 0; }

    // The character set of `Range1` when it is exactly one known bit, else `kDefaultCharset`.
    [[nodiscard]] int32_t GetCharset() const noexcept;
    // With the character set's bit added; this object itself for an unknown character set.
    [[nodiscard]] Ref<FontCodepageRanges> AddCharset(int32_t charset);

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override { return static_cast<int32_t>((range1_ * 397u) ^ range2_); }

private:
    uint32_t range1_ = 0;
    uint32_t range2_ = 0;
};

}  // namespace Quiren::Fonts
