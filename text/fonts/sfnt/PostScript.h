// The PostScript table ('post'): italic angle, underline, fixed pitch and, in version 2.0, the
// glyph names.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/SortedIntegerListGeneric.h"
#include "base/core/String.h"
#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

// A version other than 1.0, 2.0 and 3.0 is read as a bare 3.0 table.
class PostScript : public TTTable {
public:
    static constexpr int32_t kVersion10 = 0x00010000;
    static constexpr int32_t kVersion20 = 0x00020000;
    static constexpr int32_t kVersion30 = 0x00030000;
    // Name indices below this name a glyph of the standard Macintosh set.
    static constexpr int32_t kStandardNameCount = 258;

    // `length` bounds the names read; the glyph count and indices must fit the stream.
    PostScript(IO::BigEndianBinaryReader& reader, int32_t length);
    // Another version raises "Unexpected PostScript table version.", a name of 256 or more
    // characters "The PostScript glyph name is too long.".
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    // Keeps the glyphs of the map (old index -> new index 0..count-1), renumbering own names densely.
    void Subset(const Collections::Generic::SortedIntegerListGeneric<int32_t>& glyphMap);
    void SubsetVersion20Fields(const Collections::Generic::SortedIntegerListGeneric<int32_t>& glyphMap);
    [[nodiscard]] static String ReadPascalString(IO::BigEndianBinaryReader& reader);
    static void WritePascalString(const String& text, IO::BigEndianBinaryWriter& writer);

    int32_t Version = kVersion30;
    int32_t ItalicAngle = 0;
    int16_t UnderlinePosition = 0;
    int16_t UnderlineThickness = 0;
    int32_t IsFixedPitch = 0;
    int32_t MinMemType42 = 0;
    int32_t MaxMemType42 = 0;
    int32_t MinMemType1 = 0;
    int32_t MaxMemType1 = 0;
    int32_t NumGlyphs = 0;
    std::vector<int32_t> GlyphNameIndex;
    std::vector<String> Names;
};

}  // namespace Quiren::Fonts
