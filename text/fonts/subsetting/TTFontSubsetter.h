// Rebuilds a font's tables for a subset, reading the source font again for each write.
#pragma once

#include "text/fonts/sfnt/IFontBuilder.h"
#include "text/fonts/sfnt/OpenTypeReader.h"
#include "text/fonts/subsetting/FontSubset.h"

namespace Quiren::Fonts {

// Lives for one write; the tables go to the builder, which sorts them by tag.
class TTFontSubsetter {
public:
    TTFontSubsetter(OpenTypeReader& reader, IFontBuilder& builder) : reader_(reader), builder_(builder) {}

    // Extends `glyphMap` by the components of composite glyphs.
    static void SubsetTrueTypeFontCompact(const TTFont& font, const Ref<GlyphMap>& charMap,
                                          GlyphMap& glyphMap, Stream* output, IFontBuilder& builder,
                                          bool fixOs2);
    static void SubsetTrueTypeFontSimple(const TTFont& font, const GlyphMap& glyphSet, Stream* output,
                                         IFontBuilder& builder, bool fixOs2);

    // The compact tables as a Type 42 font text.
    static void SubsetTrueTypeFontType42(const Ref<TTFont>& font, const Ref<GlyphMap>& charMap,
                                         GlyphMap& glyphMap, Stream* output);

    // The CFF kind: the glyph ids kept, the metric tables copied; with `bareCff` the CFF data
    // alone.
    static void SubsetCffFont(const TTFont& font, const GlyphMap& glyphSet, Stream* output, bool bareCff,
                              IFontBuilder& builder);

    // A variable font's instance as a static font: the varied tables, no variation table.
    static void GenerateStaticVariableFontInstance(const TTFont& font, Stream* output, IFontBuilder& builder);

    void InitReader();
    void SubsetTrueTypeTablesCompact(const Ref<GlyphMap>& charMap, GlyphMap& glyphMap);
    void SubsetTrueTypeTablesSimple(const GlyphMap& glyphSet);
    void SubsetTrueTypeTablesFull();
    // The source's CFF reduced to the set (changed in place, inside this write's reader).
    CffData& SubsetCffData(const GlyphMap& glyphSet);
    void SubsetCffTables(CffData& cff);
    void AddCommonTablesToSubset(bool fixOs2);
    void AddTrueTypeSpecificTablesToSubset();
    void AddExistingTable(const String& tag);

private:
    OpenTypeReader& reader_;
    IFontBuilder& builder_;
};

}  // namespace Quiren::Fonts
