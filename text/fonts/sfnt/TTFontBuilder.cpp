#include "text/fonts/sfnt/TTFontBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "base/core/Stream.h"
#include "text/fonts/cff/CffData.h"
#include "text/fonts/sfnt/Cmap.h"
#include "text/fonts/sfnt/ColorTables.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/GlyfTable.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/LegacyEncodingsUtil.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fontsources/data/CharacterReplacers.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Fonts {

Ref<TTFont> TTFontBuilder::Read(const Ref<PhysicalFontData>& fontData) {
    Ref<Stream> stream = fontData->FileData()->OpenStream();
    try {
        Ref<OpenTypeReader> reader = OpenTypeReader::Create(stream.Get(), *fontData);
        reader->ReadHeader();
        auto font = MakeRef<TTFont>();
        Ref<PhysicalFontData> updated = reader->GetUpdatedFontData();
        font->PhysicalData = updated ? updated : fontData;
        TTFontBuilder(*reader).BuildFont(*font);
        stream->Close();
        return font;
    } catch (...) {
        stream->Close();
        throw;
    }
}

int32_t TTFontBuilder::SelectFontStyle(const FontMetrics& os2, const FontHeader& head,
                                       const String& familyName) {
    int32_t style = os2.FsSelection != 0 ? os2.Style() : head.Style();
    if (os2.WeightClass > 600 ||
        (os2.WeightClass == 600 && !FontUtil::IsBoldSimulationAllowedOnSemibold(familyName)))
        style |= FontStyle::Bold;
    return style;
}

Ref<FontLineMeasurements> TTFontBuilder::GetTypoLineMeasurements(const FontMetrics& os2) {
    return MakeRef<FontLineMeasurements>(os2.TypoAscender, -os2.TypoDescender,
                                         os2.TypoAscender - os2.TypoDescender + os2.TypoLineGap);
}

Ref<FontLineMeasurements> TTFontBuilder::GetWinLineMeasurements(const FontMetrics& os2,
                                                                const HorizontalHeader& hhea, bool isCff) {
    int32_t win = os2.WinAscent + os2.WinDescent;
    int32_t extra = isCff ? 0 : std::max(0, hhea.Ascender - hhea.Descender + hhea.LineGap - win);
    return MakeRef<FontLineMeasurements>(os2.WinAscent, os2.WinDescent, win + extra);
}

float TTFontBuilder::GetItalicAngle(const HorizontalHeader& hhea) {
    double radians =
        std::atan2(static_cast<double>(hhea.CaretSlopeRun), static_cast<double>(hhea.CaretSlopeRise));
    return static_cast<float>(-radians * 180.0 / std::numbers::pi);
}

void TTFontBuilder::BuildFont(TTFont& font) {
    OpenTypeReader& r = reader_;
    if (r.ContainsTable(u"CFF ")) {
        font.IsCff = true;
        CffData* cff = r.Cff();
        font.IsCid = cff->IsCid();
        if (font.IsCid && cff->Charset) {
            const auto& map = cff->Charset->GidToSidMap();
            for (int32_t i = 0; i < map.Count(); ++i)
                font.GidToCidMap.emplace(map.GetKey(i), map.GetByIndex(i));
        }
    }
    font.VariationInstance = r.GetVariationInstance();
    if (font.VariationInstance)
        font.VariationsInfo = Ref<OtfvFontInfo>(font.VariationInstance->VariationsInfo());
    FontHeader& head = r.Head();
    font.EmHeight = head.UnitsPerEm;
    font.XMin = head.XMin;
    font.YMin = head.YMin;
    font.XMax = head.XMax;
    font.YMax = head.YMax;
    SetFontNames(font);

    FontMetrics& os2 = r.Os2();
    HorizontalHeader& hhea = r.Hhea();
    font.TypoLineMeasurements = GetTypoLineMeasurements(os2);
    font.WinLineMeasurements = GetWinLineMeasurements(os2, hhea, font.IsCff);
    font.UseTypoMetrics = os2.UseTypoMetrics();
    bool useTypo = r.ContainsTable(u"morx") || (!font.IsCff && font.UseTypoMetrics);
    font.OfficeLineMeasurements = useTypo ? font.TypoLineMeasurements : font.WinLineMeasurements;
    font.ItalicAngle = GetItalicAngle(hhea);

    // ySubscriptXSize, ySubscriptYSize, ySubscriptXOffset, ySubscriptYOffset, the four superscript
    // fields, yStrikeoutSize, yStrikeoutPosition, sFamilyClass.
    font.SubscriptSize = os2.ScriptFields[1];
    font.SubscriptOffset = os2.ScriptFields[3];
    font.SuperscriptSize = os2.ScriptFields[5];
    font.SuperscriptOffset = os2.ScriptFields[7];
    font.StrikeoutSize = os2.ScriptFields[8];
    font.StrikeoutPosition = os2.ScriptFields[9];

    font.Style = SelectFontStyle(os2, head, font.FamilyName);
    if (font.VariationInstance)
        font.Style = OtfvUtils::GetVariationStyle(font.Style, *font.VariationInstance);
    font.WeightClass = os2.WeightClass;
    font.CapHeight = os2.CapHeight;
    font.XHeight = os2.XHeight;
    font.AvgCharWidth = os2.XAvgCharWidth;
    PostScript& post = r.Post();
    font.UnderlinePosition = post.UnderlinePosition;
    font.UnderlineThickness = post.UnderlineThickness;
    font.FsType = os2.FsType;
    font.UnicodeRanges = os2.UnicodeRanges;
    font.CodepageRanges = os2.CodepageRanges;
    font.IsMonospaced = FontUtil::IsMonospacedFont(font.FamilyName);

    Cmap& cmap = r.GetCmap();
    font.IsSymbolic =
        cmap.IsSymbolEncoding() || (font.CodepageRanges && font.CodepageRanges->IsSymbolCharsetUsed());
    font.IsLegacyArabicSimplified = os2.IsLegacyArabicSimplified();
    font.IsLegacyArabicTraditional = os2.IsLegacyArabicTraditional();
    font.IsLegacyEncoding =
        os2.IsLegacyHebrew() || font.IsLegacyArabicSimplified || font.IsLegacyArabicTraditional;

    font.Glyphs = cmap.BuildGlyphs(r.Hmtx(), r.Vmtx(), r.Maxp().NumGlyphs);
    std::vector<Ref<CharacterReplacerBase>> replacers;
    if (font.IsSymbolic && !font.IsLegacyEncoding) {
        replacers.push_back(MakeRef<SymbolCharacterReplacer>());
        replacers.push_back(MakeRef<Win1252PuaCharacterReplacer>());
    }
    replacers.push_back(MakeRef<ControlCharacterReplacer>());
    // A face that is not a Windows font would get the Unix look-alikes of Windows characters
    // (LinuxCharacterReplacer) on a Unix-like system other than Android; the system font library
    // counts every face as a Windows font (FontPal::IsWindowsFont), so none gets them.
    font.Glyphs->SetReplacers(std::move(replacers));

    ProcessColoredGlyphs(font);
    if (font.IsLegacyArabicSimplified)
        LegacyEncodingsUtil::ProcessArabicSimplified(*font.Glyphs);
    else if (font.IsLegacyArabicTraditional)
        LegacyEncodingsUtil::ProcessArabicTraditional(*font.Glyphs);
    else if (font.IsLegacyEncoding)
        LegacyEncodingsUtil::ProcessHebrew(*font.Glyphs);

    font.IsCjkMetrics = font.CodepageRanges && font.CodepageRanges->IsCjkMetrics();
    if (font.IsCjkMetrics) {
        auto sameWidth = [&font](int32_t a, int32_t b) {
            TTGlyph* first = font.Glyphs->GetGlyphByCharCode(a);
            TTGlyph* second = font.Glyphs->GetGlyphByCharCode(b);
            return first != nullptr && second != nullptr && first->AdvanceWidth() == second->AdvanceWidth();
        };
        font.IsCjkPunctuationCompressible = sameWidth(0x4E00, 0x300C);
        font.IsCjkQuotationMarkCompressible = sameWidth(0x4E00, 0x201C);
    }
    ProcessEmbeddedSubset(font);
}

void TTFontBuilder::SetFontNames(TTFont& font) {
    TTFontNames& names = reader_.Name();
    font.FamilyName = names.FamilyName();
    font.SubFamilyName = names.SubFamilyName();
    font.FullFontName = names.FullFontName();
    font.VersionString = names.VersionString();
    font.PostscriptName =
        String::IsNullOrEmpty(names.PostScriptName()) ? font.FullFontName : names.PostScriptName();
    if (font.VariationInstance && font.VariationInstance->SubfamilyName) {
        const String& instanceName = *font.VariationInstance->SubfamilyName;
        font.SubFamilyName = instanceName;
        font.FullFontName = OtfvUtils::BuildVariationFullName(font.FamilyName, instanceName);
        const std::optional<String>& postscript = font.VariationInstance->PostScriptName;
        font.PostscriptName = postscript && !postscript->IsEmpty() ? *postscript
                                                                   : OtfvUtils::BuildVariationPostscriptName(
                                                                         font.PostscriptName, instanceName);
    }
}

void TTFontBuilder::ProcessColoredGlyphs(TTFont& font) {
    if (!reader_.ContainsTable(u"COLR") || !reader_.ContainsTable(u"CPAL"))
        return;
    font.IsColored = true;
    ColrTable* colr = reader_.Colr();
    const auto& colors = reader_.Cpal()->PaletteColors();
    const auto& layers = colr->LayerRecords();
    // A record naming a glyph, layer or colour the font lacks is skipped.
    for (const ColrBaseGlyphRecord& base : colr->GlyphRecords()) {
        TTGlyph* glyph = font.Glyphs->GetGlyphByIndex(base.GlyphId);
        if (glyph == nullptr || base.FirstLayerIndex < 0 || base.NumLayers < 0 ||
            static_cast<int64_t>(base.FirstLayerIndex) + base.NumLayers > layers.Length())
            continue;
        std::vector<Ref<TTGlyphColoredLayer>> list;
        bool complete = true;
        for (int32_t k = 0; k < base.NumLayers && complete; ++k) {
            const ColrLayerRecord& layer = layers[base.FirstLayerIndex + k];
            complete = layer.PaletteIndex >= 0 && layer.PaletteIndex < colors.Length();
            if (complete)
                list.push_back(MakeRef<TTGlyphColoredLayer>(layer.GlyphId, colors[layer.PaletteIndex]));
        }
        if (complete)
            glyph->SetColoredInfo(MakeRef<TTGlyphColoredInfo>(std::move(list)));
    }
}

void TTFontBuilder::ProcessEmbeddedSubset(TTFont& font) {
    if (font.IsCff || font.Data() == nullptr || !font.Data()->IsEmbedded())
        return;
    const SfntTableRecordEntry* locaEntry = reader_.Sfnt().FindEntry(u"loca");
    reader_.Sfnt().SeekToTable(u"loca");
    Ref<TTLocaTable> loca =
        TTLocaTable::Read(reader_.BinaryReader(), locaEntry->Length, reader_.Head().IsLocaShort());
    const std::vector<int32_t>& offsets = loca->GlyphLocations;
    std::unordered_set<int32_t> empty;
    for (int32_t i = 1; i + 1 < static_cast<int32_t>(offsets.size()); ++i) {
        TTGlyph* glyph = font.Glyphs->GetGlyphByIndex(i);
        if (offsets[static_cast<size_t>(i) + 1] == offsets[static_cast<size_t>(i)] && glyph != nullptr &&
            glyph->AdvanceWidth() == 0)
            empty.insert(i);
    }
    if (!empty.empty())
        font.Glyphs->RemoveCharCodesOfGlyphs(empty);
}

}  // namespace Quiren::Fonts
