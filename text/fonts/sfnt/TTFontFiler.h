// The file-level front door of the font files: the faces a file offers for the font search, the
// table directory of a face, one collection face as a file of its own, outlines and glyph boxes.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "drawing/paths/DrPath.h"
#include "text/fonts/sfnt/FontSearchInfo.h"
#include "text/fonts/sfnt/GlyphMetrics.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/variations/OtfvFontInfo.h"

namespace Quiren::Fonts {

class FontHeader;
class FontMetrics;
class TtcReader;

// One font at a time; not for concurrent use.
class TTFontFiler {
public:
    // Appends one entry per face (per collection face; a variable font's default entry, then one
    // per named instance; otherwise one) and never fails: an error ends the file's listing,
    // keeping what was appended.
    void ExtractFontSearchInfo(std::vector<Ref<FontSearchInfo>>& result, const Ref<IFontData>& fontData,
                               int32_t sourcePriority);
    // Makes a reader over the stream (borrowed; it must outlive the filer's use of it) the current
    // one and positions it at the face's directory: "The TTC font is invalid." or "The file is not
    // recognized as a TTF or TTC font.".
    void ReadFontEntries(Stream* stream, const PhysicalFontData& fontData);
    // The face's tables as read, in tag order, as a file of its own.
    static void ExtractFontFromTtc(const TTFont& font, Stream* output);
    // Outlines in font units, y down; ids outside the font are left out.
    [[nodiscard]] static std::map<int32_t, Ref<Drawing::DrPath>> GetGlyphOutlines(
        const TTFont& font, const std::vector<int32_t>& glyphIds);
    // Boxes from 'glyf' with the font's advance and bearing; empty (no map) for CFF outlines. A
    // null font or list is the argument-null error.
    [[nodiscard]] std::optional<std::map<int32_t, Ref<GlyphMetrics>>> GetGlyphMetrics(
        const TTFont* font, const std::vector<int32_t>* glyphIds);

private:
    // These act on the current reader, which only lives while an operation holds its stream.
    // Reads the directory at `position`: true when it is valid and has the outline tables.
    bool TryReadTtfTableDirectoryEntries(int64_t position);
    // The first face with the full name (ordinal, ignoring case); "The TTC font is invalid." for none.
    int32_t FindTtcFontIndex(TtcReader& ttc, const String& fullName);
    bool CheckFontName(const String& fullName);
    Ref<FontSearchInfo> ReadFontSearchInfo(Ref<PhysicalFontData> fontData, int32_t sourcePriority);
    // Null without 'fvar'.
    Ref<OtfvFontInfo> BuildVariationsInfo();
    void AppendInstanceEntries(std::vector<Ref<FontSearchInfo>>& result, const Ref<IFontData>& fontData,
                               const FontSearchInfo& base);

public:
    // Of two named instances standing for one style, the one nearer that style's weight, then
    // italic, then the default.
    [[nodiscard]] static const Ref<OtfvNamedInstance>& ChooseVariationStyleInstance(
        int32_t style, const Ref<OtfvNamedInstance>& held, const Ref<OtfvNamedInstance>& candidate);

private:
    std::optional<SfntReader> reader_;
    Ref<TTFontNames> names_;
};

}  // namespace Quiren::Fonts
