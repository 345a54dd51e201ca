// A parsed font: names, style, metrics, embedding permissions and the glyph store, filled once by
// the font builder and read-only afterwards; and a family of such fonts by style.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "text/fonts/sfnt/FontCodepageRanges.h"
#include "text/fonts/sfnt/FontFsType.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"
#include "text/fonts/variations/OtfvFontInfo.h"
#include "text/fontsources/data/FontLineMeasurements.h"
#include "text/fontsources/data/IFontData.h"

namespace Quiren::Fonts {

// The builder sets the fields; every metric is in design units (1 em = `EmHeight`).
class TTFont : public Object {
public:
    String FamilyName;
    String SubFamilyName;
    String FullFontName;
    String PostscriptName;
    String VersionString;
    Ref<TTGlyphHashtable> Glyphs;
    // `FontStyle` bits.
    int32_t Style = 0;
    int32_t WeightClass = 0;
    int32_t EmHeight = 0;
    int32_t XMin = 0;
    int32_t YMin = 0;
    int32_t XMax = 0;
    int32_t YMax = 0;
    int32_t StrikeoutSize = 0;
    int32_t StrikeoutPosition = 0;
    int32_t SubscriptSize = 0;
    int32_t SubscriptOffset = 0;
    int32_t SuperscriptSize = 0;
    int32_t SuperscriptOffset = 0;
    int32_t XHeight = 0;
    int32_t CapHeight = 0;
    int32_t AvgCharWidth = 0;
    // Degrees; negative for a caret leaning right.
    float ItalicAngle = 0;
    int16_t UnderlinePosition = 0;
    int16_t UnderlineThickness = 0;
    Ref<FontFsType> FsType;
    bool IsCff = false;
    bool IsCid = false;
    // Glyph id -> CID of a CID-keyed CFF font; empty otherwise.
    std::map<int32_t, int32_t> GidToCidMap;
    Ref<PhysicalFontData> PhysicalData;
    // The named instance a variable font was opened at, with its design space (which the
    // instance only points back to); null for a plain font.
    Ref<OtfvNamedInstance> VariationInstance;
    Ref<OtfvFontInfo> VariationsInfo;
    Ref<FontLineMeasurements> WinLineMeasurements;
    Ref<FontLineMeasurements> TypoLineMeasurements;
    Ref<FontLineMeasurements> OfficeLineMeasurements;
    bool UseTypoMetrics = false;
    Ref<FontUnicodeRanges> UnicodeRanges;
    Ref<FontCodepageRanges> CodepageRanges;
    bool IsSymbolic = false;
    bool IsLegacyEncoding = false;
    bool IsLegacyArabicSimplified = false;
    bool IsLegacyArabicTraditional = false;
    bool IsMonospaced = false;
    bool IsCjkMetrics = false;
    bool IsCjkPunctuationCompressible = false;
    bool IsCjkQuotationMarkCompressible = false;
    bool IsColored = false;

    [[nodiscard]] bool IsBold() const noexcept { return (Style & 1) != 0; }
    [[nodiscard]] bool IsItalic() const noexcept { return (Style & 2) != 0; }
    [[nodiscard]] int32_t Ascent() const { return OfficeLineMeasurements->Ascent(); }
    [[nodiscard]] int32_t Descent() const { return OfficeLineMeasurements->Descent(); }
    [[nodiscard]] int32_t LineSpacing() const { return OfficeLineMeasurements->LineSpacing(); }
    [[nodiscard]] IFontData* Data() const { return PhysicalData ? PhysicalData->FileData().Get() : nullptr; }
    [[nodiscard]] bool IsTtc() const { return PhysicalData && PhysicalData->IsTtc(); }
    // The collection face's index, else 0.
    [[nodiscard]] int32_t FaceIndex() const;
    [[nodiscard]] bool IsEmbedded() const { return Data() != nullptr && Data()->IsEmbedded(); }
    [[nodiscard]] bool IsPrintPreview() const {
        return FsType && FsType->Permissions() == FontEmbeddingPermissions::PrintAndPreview;
    }
    [[nodiscard]] int32_t EnSpaceWidth() const noexcept { return EmHeight / 2; }
    // Null without font data; the file's name for file data; otherwise a made-up name.
    [[nodiscard]] String FileName() const;

    // The glyph the store gives for the character (replacements, then the missing glyph).
    [[nodiscard]] int32_t GetCharAdvanceWidthDesignUnits(int32_t charCode) const;
    [[nodiscard]] int32_t GetCharAdvanceHeightDesignUnits(int32_t charCode) const;
    [[nodiscard]] float DesignUnitsToPoints(float value, float fontSize) const noexcept;
    [[nodiscard]] int32_t PointsToDesignUnits(float points, float fontSize) const noexcept;
    // Full name, family name and style, hyphen-joined; computed once.
    [[nodiscard]] const String& TtFontKey() const;
    [[nodiscard]] static String BuildFontKey(const std::vector<String>& parts);
    // For each code point, the code the font draws it with (its replacement when only that is
    // mapped), as UTF-16.
    [[nodiscard]] String GetGlyphCharCodes(const String& text) const;
    // A GUID-shaped name from hashes of the names and the style, with "ttf" or "otf".
    [[nodiscard]] String CreateFileNameForEmbeddedFont() const;
    [[nodiscard]] bool IsUnicodeRangeFunctional(int32_t charCode) const;

private:
    mutable String fontKey_;
};

// The faces of one family by style; a later face of a style replaces an earlier one.
class TTFontFamily : public Object {
public:
    TTFontFamily(String familyName, const std::vector<Ref<TTFont>>& fonts);

    [[nodiscard]] const String& FamilyName() const noexcept { return familyName_; }
    // The exact style, else (unless `exactOnly`) the nearest by dropping underline, strikeout,
    // italic, bold, then regular, italic, bold added, then any face; null for none.
    [[nodiscard]] TTFont* GetFont(int32_t style, bool exactOnly) const;

private:
    String familyName_;
    std::map<int32_t, Ref<TTFont>> fonts_;
};

}  // namespace Quiren::Fonts
