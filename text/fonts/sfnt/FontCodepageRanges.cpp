#include "text/fonts/sfnt/FontCodepageRanges.h"

#include <typeinfo>

#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

namespace {

struct CharsetBit {
    uint32_t Bit;
    int32_t Charset;
};

constexpr CharsetBit kCharsetBits[] = {
    {0x00000001, 0},   {0x00000002, 238}, {0x00000004, 204}, {0x00000008, 161}, {0x00000010, 162},
    {0x00000020, 177}, {0x00000040, 178}, {0x00000080, 186}, {0x00000100, 163}, {0x00010000, 222},
    {0x00020000, 128}, {0x00040000, 134}, {0x00080000, 129}, {0x00100000, 136}, {0x00200000, 130},
    {0x20000000, 77},  {0x40000000, 255}, {0x80000000, 2},
};

}  // namespace

FontCodepageRanges::FontCodepageRanges(const ByteArray& bytes, int32_t offset)
    : range1_(Detail::ReadUInt32LittleEndian(bytes, offset)),
      range2_(Detail::ReadUInt32LittleEndian(bytes, offset + 4)) {}

FontCodepageRanges& FontCodepageRanges::Empty() {
    static FontCodepageRanges& empty = []() -> FontCodepageRanges& {
        auto* ranges = new FontCodepageRanges(0u, 0u);
        ranges->MakeImmortal();
        return *ranges;
    }();
    return empty;
}

int32_t FontCodepageRanges::GetCharset() const noexcept {
    for (const CharsetBit& entry : kCharsetBits)
        if (range1_ == entry.Bit)
            return entry.Charset;
    return kDefaultCharset;
}

Ref<FontCodepageRanges> FontCodepageRanges::AddCharset(int32_t charset) {
    for (const CharsetBit& entry : kCharsetBits)
        if (entry.Charset == charset)
            return MakeRef<FontCodepageRanges>(range1_ | entry.Bit, range2_);
    return Ref<FontCodepageRanges>(this);
}

bool FontCodepageRanges::Equals(const Object* other) const {
    if (!other || typeid(*other) != typeid(*this))
        return false;
    const auto& o = static_cast<const FontCodepageRanges&>(*other);
    return range1_ == o.range1_ && range2_ == o.range2_;
}

}  // namespace Quiren::Fonts
