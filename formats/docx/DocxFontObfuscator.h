// The obfuscation of font files embedded in a package: the first 32 bytes of the file are XORed
// with a GUID key, whose text goes beside the font's relationship. The reader removes it, the
// font table writer applies it with a new key each time.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Guid.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Tarnel::Fonts {
class EmbeddedFont;
}

namespace Quiren::Tarnel::Docx {

class DocxFontObfuscator {
public:
    DocxFontObfuscator() = delete;

    // How many leading bytes of a font file the key covers.
    static constexpr int32_t kObfuscatedLength = 32;

    // Removes the obfuscation in place. Null data raises ArgumentNullException ("fontData"); a key
    // that is no GUID text raises the format error of Guid::Parse.
    static void DeObfuscate(Array<uint8_t>& fontData, const String& key);
    // Byte i (below 32 and the length) XOR key byte 15 - i mod 16, the key's bytes taken in the
    // order their digits are written. Its own inverse.
    static void ObfuscateOrDeobfuscateFontData(std::span<uint8_t> fontData, const Guid& key) noexcept;
    // Writes the font's file obfuscated under a new key to `stream` (the font is not changed) and
    // returns the key as upper-case text in braces. A font without data raises
    // ArgumentNullException ("fontData").
    static String WriteObfuscatedToStream(const Fonts::EmbeddedFont& font, Stream& stream);
};

}  // namespace Quiren::Tarnel::Docx
