// Builds the font object from a file, a collection face or memory data.
#pragma once

#include "text/fonts/sfnt/OpenTypeReader.h"
#include "text/fonts/sfnt/TTFont.h"

namespace Quiren::Fonts {

class FontHeader;
class FontMetrics;
class HorizontalHeader;

class TTFontBuilder {
public:
    // Fails with the reader's header message ("The file is not recognized as a valid font.", "The
    // TTC font is invalid.") or "Cannot find table '{0}' in the font file." for a required table.
    [[nodiscard]] static Ref<TTFont> Read(const Ref<PhysicalFontData>& fontData);

    // OS/2 style bits (head's macStyle when fsSelection is 0), Bold added above weight 600 and at
    // 600 unless the family is a semibold one.
    [[nodiscard]] static int32_t SelectFontStyle(const FontMetrics& os2, const FontHeader& head,
                                                 const String& familyName);
    [[nodiscard]] static Ref<FontLineMeasurements> GetTypoLineMeasurements(const FontMetrics& os2);
    // The hhea line height tops up the win metrics of TrueType outlines only.
    [[nodiscard]] static Ref<FontLineMeasurements> GetWinLineMeasurements(const FontMetrics& os2,
                                                                          const HorizontalHeader& hhea,
                                                                          bool isCff);
    // Degrees from the caret slope, negative when it leans right.
    [[nodiscard]] static float GetItalicAngle(const HorizontalHeader& hhea);

private:
    explicit TTFontBuilder(OpenTypeReader& reader) : reader_(reader) {}
    void BuildFont(TTFont& font);
    void SetFontNames(TTFont& font);
    void ProcessColoredGlyphs(TTFont& font);
    void ProcessEmbeddedSubset(TTFont& font);

    OpenTypeReader& reader_;
};

}  // namespace Quiren::Fonts
