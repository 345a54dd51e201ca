// The code pages the library can encode and decode: our own table from code page numbers and names
// to the converter that serves them. Private to text/encoding.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Quiren::Detail {

enum class ConverterKind : uint8_t {
    Icu,    // an ICU converter, by its ICU name
    Iconv,  // a glibc iconv converter, by its iconv name
};

struct CodePageEntry {
    int32_t codePage;
    // The web name (what `Encoding::WebName` answers) first; `aliases` are further names, separated
    // by '|'. Names compare without regard to ASCII case.
    std::string_view webName;
    std::string_view aliases;
    ConverterKind kind;
    const char* converterName;  // ICU or iconv name
    // Windows code pages decode their unassigned bytes 0x80-0x9F as the C1 control of the same
    // value, so that every byte survives a round trip.
    bool c1Holes = false;
};

// Sorted by code page.
std::span<const CodePageEntry> CodePageEntries() noexcept;
const CodePageEntry* FindCodePage(int32_t codePage) noexcept;
const CodePageEntry* FindCodePageByName(std::u16string_view name) noexcept;

}  // namespace Quiren::Detail
