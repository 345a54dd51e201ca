// Glyph names and character entries for fonts written into PostScript, and the Type 42 container.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/SortedStringListGeneric.h"
#include "text/fonts/sfnt/IFontBuilder.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fonts/subsetting/FontSubset.h"

namespace Quiren::Fonts {

struct PsCMapEntry {
    int32_t CharCode = 0;
    int32_t Index = 0;
};

class PsUtil {
public:
    PsUtil() = delete;
    // ".notdef" for 0 and 0xFFFF, the ISOLatin1Encoding name below 256, else "uni" and hex digits.
    [[nodiscard]] static String GetGlyphName(int32_t code);
    [[nodiscard]] static bool IsIsoLatinGlyph(int32_t code) noexcept { return code < 256; }
    // One entry per mapping, sorted by glyph id.
    [[nodiscard]] static std::vector<PsCMapEntry> GetUsedIndices(const GlyphMap& charMap);
    // A CFF FontSet read through the FontSetInit procedure set, named after the font's key.
    static void WriteCffFontSet(const TTFont& font, const ByteArray& cff, Stream* output);
};

// The sfnt data as a Type 42 font text; `glyf` is cut at glyph boundaries into strings that an
// interpreter's 65,535-byte string limit can hold.
class Type42Builder final : public IFontBuilder {
public:
    // The longest PostScript string interpreters accept.
    static constexpr int32_t kMaxStringLength = 65535;

    Type42Builder(Ref<TTFont> font, Ref<PostScript> post, std::vector<PsCMapEntry> entries)
        : font_(std::move(font)), post_(std::move(post)), entries_(std::move(entries)) {}

    void SetSfntVersion(uint32_t version) override { version_ = version; }
    void AddTable(const String& tag, const ByteArray& bytes) override { tables_->Add(tag, bytes); }
    [[nodiscard]] ByteArray WriteFileToByteArray() override;
    void WriteFileToStream(Stream* stream) override;
    [[nodiscard]] ByteArray GetOffsetTableData() const;

private:
    [[nodiscard]] std::vector<std::pair<int32_t, int32_t>> GlyfPieces(const ByteArray& glyf) const;

    Ref<TTFont> font_;
    Ref<PostScript> post_;
    std::vector<PsCMapEntry> entries_;
    uint32_t version_ = 0x00010000;
    Ref<Collections::Generic::SortedStringListGeneric<ByteArray>> tables_ =
        MakeRef<Collections::Generic::SortedStringListGeneric<ByteArray>>(true);
};

}  // namespace Quiren::Fonts
