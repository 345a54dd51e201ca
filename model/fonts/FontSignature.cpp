#include "model/fonts/FontSignature.h"

namespace Quiren::Tarnel::Fonts {

namespace {

struct CodePageEntry {
    int32_t Key;
    int32_t Value;
};

// Windows character sets and their code pages.
constexpr CodePageEntry kCharsetCodePages[] = {
    {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},
    {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
    {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
};

// Code pages and their bits in the OS/2 code-page ranges.
constexpr CodePageEntry kCodePageBits[] = {
    {1252, 0}, {1250, 1}, {1251, 2}, {1253, 3}, {1254, 4}, {1255, 5}, {1256, 6},  {1257, 7},
    {1258, 8}, {874, 16}, {932, 17}, {936, 18}, {949, 19}, {950, 20}, {1361, 21}, {869, 48},
    {866, 49}, {865, 50}, {864, 51}, {863, 52}, {862, 53}, {861, 54}, {860, 55},  {857, 56},
    {855, 57}, {852, 58}, {775, 59}, {737, 60}, {708, 61}, {850, 62}, {437, 63},
};

constexpr int32_t kSymbolCharset = 2;
constexpr int32_t kDefaultCharset = 1;
constexpr int32_t kSymbolBit = 31;
constexpr int32_t kFallbackCodePage = 1252;

}  // namespace

FontSignature::FontSignature(Array<uint8_t> sig)
    : sig_(sig.IsNull() ? Array<uint8_t>(kLength) : std::move(sig)) {}

int32_t FontSignature::CodePageOfCharset(int32_t charset) noexcept {
    for (const CodePageEntry& entry : kCharsetCodePages)
        if (entry.Key == charset)
            return entry.Value;
    return 0;
}

int32_t FontSignature::CodePageBit(int32_t codePage) noexcept {
    for (const CodePageEntry& entry : kCodePageBits)
        if (entry.Key == codePage)
            return entry.Value;
    return -1;
}

void FontSignature::SetBit(int32_t bit) {
    const int32_t index = kCodePageOffset + bit / 8;
    if (index < sig_.Length())
        sig_[index] = static_cast<uint8_t>(sig_[index] | (1u << (bit % 8)));
}

void FontSignature::AddCharset(int32_t charset) {
    if (charset == -1 || charset == kDefaultCharset)
        return;
    if (charset == kSymbolCharset) {
        SetBit(kSymbolBit);
        return;
    }
    int32_t codePage = CodePageOfCharset(charset);
    if (codePage == 0)
        codePage = kFallbackCodePage;
    const int32_t bit = CodePageBit(codePage);
    if (bit >= 0)
        SetBit(bit);
}

}  // namespace Quiren::Tarnel::Fonts
