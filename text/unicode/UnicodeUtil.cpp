#include "text/unicode/UnicodeUtil.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/core/Exceptions.h"
#include "text/unicode/BidiCharacterMirrorResolver.h"

namespace Quiren {

namespace {

// The start code points of the blocks, ascending; the index of a block is part of the interface.
constexpr std::array<int32_t, 263> kBlockStarts = {
    0x0,     0x80,    0x100,   0x180,   0x250,   0x2B0,   0x300,   0x370,   0x400,   0x500,    0x530,
    0x590,   0x600,   0x700,   0x750,   0x780,   0x7C0,   0x800,   0x840,   0x8A0,   0x900,    0x980,
    0xA00,   0xA80,   0xB00,   0xB80,   0xC00,   0xC80,   0xD00,   0xD80,   0xE00,   0xE80,    0xF00,
    0x1000,  0x10A0,  0x1100,  0x1200,  0x1380,  0x13A0,  0x1400,  0x1680,  0x16A0,  0x1700,   0x1720,
    0x1740,  0x1760,  0x1780,  0x1800,  0x18B0,  0x1900,  0x1950,  0x1980,  0x19E0,  0x1A00,   0x1A20,
    0x1AB0,  0x1B00,  0x1B80,  0x1BC0,  0x1C00,  0x1C50,  0x1CC0,  0x1CD0,  0x1D00,  0x1D80,   0x1DC0,
    0x1E00,  0x1F00,  0x2000,  0x2070,  0x20A0,  0x20D0,  0x2100,  0x2150,  0x2190,  0x2200,   0x2300,
    0x2400,  0x2440,  0x2460,  0x2500,  0x2580,  0x25A0,  0x2600,  0x2700,  0x27C0,  0x27F0,   0x2800,
    0x2900,  0x2980,  0x2A00,  0x2B00,  0x2C00,  0x2C60,  0x2C80,  0x2D00,  0x2D30,  0x2D80,   0x2DE0,
    0x2E00,  0x2E80,  0x2F00,  0x2FF0,  0x3000,  0x3040,  0x30A0,  0x3100,  0x3130,  0x3190,   0x31A0,
    0x31C0,  0x31F0,  0x3200,  0x3300,  0x3400,  0x4DC0,  0x4E00,  0xA000,  0xA490,  0xA4D0,   0xA500,
    0xA640,  0xA6A0,  0xA700,  0xA720,  0xA800,  0xA830,  0xA840,  0xA880,  0xA8E0,  0xA900,   0xA930,
    0xA960,  0xA980,  0xA9E0,  0xAA00,  0xAA60,  0xAA80,  0xAAE0,  0xAB00,  0xAB30,  0xAB70,   0xABC0,
    0xAC00,  0xD7B0,  0xD800,  0xDB80,  0xDC00,  0xE000,  0xF900,  0xFB00,  0xFB50,  0xFE00,   0xFE10,
    0xFE20,  0xFE30,  0xFE50,  0xFE70,  0xFF00,  0xFFF0,  0x10000, 0x10080, 0x10100, 0x10140,  0x10190,
    0x101D0, 0x10280, 0x102A0, 0x102E0, 0x10300, 0x10330, 0x10350, 0x10380, 0x103A0, 0x10400,  0x10450,
    0x10480, 0x10500, 0x10530, 0x10600, 0x10800, 0x10840, 0x10860, 0x10880, 0x108E0, 0x10900,  0x10920,
    0x10980, 0x109A0, 0x10A00, 0x10A60, 0x10A80, 0x10AC0, 0x10B00, 0x10B40, 0x10B60, 0x10B80,  0x10C00,
    0x10C80, 0x10E60, 0x11000, 0x11080, 0x110D0, 0x11100, 0x11150, 0x11180, 0x111E0, 0x11200,  0x11280,
    0x112B0, 0x11300, 0x11480, 0x11580, 0x11600, 0x11680, 0x11700, 0x118A0, 0x11AC0, 0x12000,  0x12400,
    0x12480, 0x13000, 0x14400, 0x16800, 0x16A40, 0x16AD0, 0x16B00, 0x16F00, 0x1B000, 0x1BC00,  0x1BCA0,
    0x1D000, 0x1D100, 0x1D200, 0x1D300, 0x1D360, 0x1D400, 0x1D800, 0x1E800, 0x1E900, 0x1EE00,  0x1F000,
    0x1F030, 0x1F0A0, 0x1F100, 0x1F200, 0x1F300, 0x1F600, 0x1F650, 0x1F680, 0x1F700, 0x1F780,  0x1F800,
    0x1F900, 0x20000, 0x2A700, 0x2B740, 0x2B820, 0x2F800, 0xE0000, 0xE0100, 0xF0000, 0x100000,
};

}  // namespace

namespace {

void CheckCodePoint(int32_t codePoint) {
    if (!UnicodeUtil::IsValidUtf32(codePoint))
        throw ArgumentOutOfRangeException(u"utf32Char");
}

void CheckPosition(const String& s, int32_t position) {
    if (s.IsNull())
        throw ArgumentNullException(u"s");
    if (position < 0 || position >= s.Length())
        throw ArgumentOutOfRangeException(u"position");
}

}  // namespace

String UnicodeUtil::ConvertFromUtf32(int32_t codePoint) {
    CheckCodePoint(codePoint);
    if (codePoint < 0x10000)
        return String(static_cast<char16_t>(codePoint), 1);
    int32_t offset = codePoint - 0x10000;
    const char16_t units[] = {static_cast<char16_t>(0xD800 + (offset >> 10)),
                              static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
    return String(units, 2);
}

void UnicodeUtil::AppendUtf32(StringBuilder& builder, int32_t codePoint) {
    CheckCodePoint(codePoint);
    if (codePoint < 0x10000) {
        builder.Append(static_cast<char16_t>(codePoint));
        return;
    }
    int32_t offset = codePoint - 0x10000;
    builder.Append(static_cast<char16_t>(0xD800 + (offset >> 10)));
    builder.Append(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

int32_t UnicodeUtil::GetLenFromUtf32(int32_t codePoint) {
    CheckCodePoint(codePoint);
    return codePoint >= 0x10000 ? 2 : 1;
}

int32_t UnicodeUtil::ConvertToUtf32(char16_t lead, char16_t tail) {
    if (!IsLeadSurrogate(lead))
        throw ArgumentOutOfRangeException(u"leadSurrogate");
    if (!IsTailSurrogate(tail))
        throw ArgumentOutOfRangeException(u"tailSurrogate");
    return (lead - 0xD800) * 0x400 + (tail - 0xDC00) + 0x10000;
}

int32_t UnicodeUtil::ConvertToUtf32(const String& s, int32_t position) {
    CheckPosition(s, position);
    char16_t unit = s[position];
    if (IsLeadSurrogate(unit) && position + 1 < s.Length() && IsTailSurrogate(s[position + 1]))
        return ConvertToUtf32(unit, s[position + 1]);
    return unit;
}

bool UnicodeUtil::IsSurrogatePair(const String& s, int32_t position) {
    CheckPosition(s, position);
    return IsLeadSurrogate(s[position]) && position + 1 < s.Length() && IsTailSurrogate(s[position + 1]);
}

String UnicodeUtil::ReverseString(const String& s) {
    if (s.Length() < 2)
        return s;
    std::u16string units(s.View().rbegin(), s.View().rend());
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        if (IsTailSurrogate(units[i]) && IsLeadSurrogate(units[i + 1])) {
            std::swap(units[i], units[i + 1]);
            ++i;
        }
    }
    return String(units);
}

String UnicodeUtil::MirrorCharacters(const String& s) {
    std::u16string units;
    for (int32_t i = 0; i < s.Length(); ++i) {
        char16_t mirror = BidiCharacterMirrorResolver::GetBidiCharacterMirror(s[i]);
        if (mirror == s[i])
            continue;
        if (units.empty())
            units.assign(s.View());
        units[static_cast<size_t>(i)] = mirror;
    }
    return units.empty() ? s : String(units);
}

String UnicodeUtil::TrimFromTerminatingNull(const String& s) {
    int32_t end = s.IndexOf(u'\0');
    return end < 0 ? s : s.Substring(0, end);
}

int32_t UnicodeUtil::GetUnicodeBlock(int32_t codePoint) noexcept {
    if (codePoint < 0)
        return -1;
    auto after = std::upper_bound(kBlockStarts.begin(), kBlockStarts.end(), codePoint);
    return static_cast<int32_t>(after - kBlockStarts.begin()) - 1;
}

}  // namespace Quiren
