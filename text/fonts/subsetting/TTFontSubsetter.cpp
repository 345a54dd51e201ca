#include "text/fonts/subsetting/TTFontSubsetter.h"

#include "base/core/MemoryStream.h"
#include "base/core/Stream.h"
#include "text/fonts/cff/CffData.h"
#include "text/fonts/sfnt/Cmap.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/subsetting/PsUtil.h"

namespace Quiren::Fonts {

namespace {

// Opens the font's data, reads it with `work` and closes it however that ends.
template <typename Work>
void WithReader(const TTFont& font, Work&& work) {
    Ref<Stream> stream = font.Data()->OpenStream();
    try {
        Ref<OpenTypeReader> reader = OpenTypeReader::Create(stream.Get(), *font.PhysicalData);
        work(*reader);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
}

}  // namespace

void TTFontSubsetter::SubsetTrueTypeFontCompact(const TTFont& font, const Ref<GlyphMap>& charMap,
                                                GlyphMap& glyphMap, Stream* output, IFontBuilder& builder,
                                                bool fixOs2) {
    WithReader(font, [&](OpenTypeReader& reader) {
        TTFontSubsetter subsetter(reader, builder);
        subsetter.InitReader();
        subsetter.SubsetTrueTypeTablesCompact(charMap, glyphMap);
        subsetter.AddCommonTablesToSubset(fixOs2);
        subsetter.AddTrueTypeSpecificTablesToSubset();
        builder.WriteFileToStream(output);
    });
}

void TTFontSubsetter::SubsetTrueTypeFontSimple(const TTFont& font, const GlyphMap& glyphSet, Stream* output,
                                               IFontBuilder& builder, bool fixOs2) {
    WithReader(font, [&](OpenTypeReader& reader) {
        TTFontSubsetter subsetter(reader, builder);
        subsetter.InitReader();
        subsetter.SubsetTrueTypeTablesSimple(glyphSet);
        subsetter.AddCommonTablesToSubset(fixOs2);
        subsetter.AddTrueTypeSpecificTablesToSubset();
        builder.WriteFileToStream(output);
    });
}

void TTFontSubsetter::SubsetTrueTypeFontType42(const Ref<TTFont>& font, const Ref<GlyphMap>& charMap,
                                               GlyphMap& glyphMap, Stream* output) {
    WithReader(*font, [&](OpenTypeReader& reader) {
        reader.ReadHeader();
        std::vector<PsCMapEntry> entries = PsUtil::GetUsedIndices(*charMap);
        Type42Builder builder(font, Ref<PostScript>(&reader.Post()), std::move(entries));
        TTFontSubsetter subsetter(reader, builder);
        subsetter.InitReader();
        subsetter.SubsetTrueTypeTablesCompact(charMap, glyphMap);
        subsetter.AddCommonTablesToSubset(false);
        subsetter.AddTrueTypeSpecificTablesToSubset();
        builder.WriteFileToStream(output);
    });
}

void TTFontSubsetter::SubsetCffFont(const TTFont& font, const GlyphMap& glyphSet, Stream* output,
                                    bool bareCff, IFontBuilder& builder) {
    WithReader(font, [&](OpenTypeReader& reader) {
        TTFontSubsetter subsetter(reader, builder);
        subsetter.InitReader();
        CffData& cff = subsetter.SubsetCffData(glyphSet);
        if (bareCff) {
            cff.WriteToStream(output);
            return;
        }
        subsetter.SubsetCffTables(cff);
        subsetter.AddCommonTablesToSubset(false);
        builder.WriteFileToStream(output);
    });
}

CffData& TTFontSubsetter::SubsetCffData(const GlyphMap& glyphSet) {
    CffData* cff = reader_.Cff();
    if (!cff)
        throw InvalidOperationException(u"Cannot find table 'CFF ' in the font file.");
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(glyphSet.Count()));
    for (int32_t i = 0; i < glyphSet.Count(); ++i)
        ids.push_back(glyphSet.GetKey(i));
    cff->Subset(ids);
    return *cff;
}

void TTFontSubsetter::SubsetCffTables(CffData& cff) {
    builder_.AddTable(u"CFF ", cff.WriteToBytes());
    for (std::u16string_view tag : {u"hmtx", u"hhea", u"maxp", u"cmap", u"post"})
        AddExistingTable(String(tag));
}

void TTFontSubsetter::InitReader() {
    reader_.ReadHeader();
    builder_.SetSfntVersion(reader_.Sfnt().OffsetTable().Version);
}

void TTFontSubsetter::SubsetTrueTypeTablesCompact(const Ref<GlyphMap>& charMap, GlyphMap& glyphMap) {
    Ref<GlyphDataFilerBase> filer = reader_.CreateGlyphDataFiler();
    auto count = static_cast<uint16_t>(filer->RemoveUnusedGlyphs(glyphMap));
    reader_.Maxp().NumGlyphs = count;
    reader_.Hhea().NumberOfMetrics = count;
    reader_.GetCmap().Subset(charMap);
    reader_.Post().Subset(glyphMap);
    builder_.AddTable(u"loca", filer->NewLoca()->ToArray());
    builder_.AddTable(u"glyf", filer->NewGlyf()->ToArray());
    builder_.AddTable(u"hmtx", filer->NewHmtx()->ToArray());
    builder_.AddTable(u"maxp", reader_.Maxp().ToByteArray());
    builder_.AddTable(u"hhea", reader_.Hhea().ToByteArray());
    builder_.AddTable(u"cmap", reader_.GetCmap().ToByteArray());
    builder_.AddTable(u"post", reader_.Post().ToByteArray());
}

void TTFontSubsetter::SubsetTrueTypeTablesSimple(const GlyphMap& glyphSet) {
    Ref<GlyphDataFilerBase> filer = reader_.CreateGlyphDataFiler();
    filer->EmptyUnusedGlyphsOutlines(glyphSet);
    builder_.AddTable(u"loca", filer->NewLoca()->ToArray());
    builder_.AddTable(u"glyf", filer->NewGlyf()->ToArray());
    if (filer->NewHmtx())
        builder_.AddTable(u"hmtx", filer->NewHmtx()->ToArray());
    else
        AddExistingTable(u"hmtx");
    for (const char16_t* tag : {u"hhea", u"maxp", u"cmap", u"post"})
        AddExistingTable(String(std::u16string_view(tag)));
}

void TTFontSubsetter::SubsetTrueTypeTablesFull() {
    // The varied records, written in full; 'hhea' is taken after 'hmtx' has been read, so that it
    // carries the metric count the varied 'hmtx' has.
    Ref<GlyphDataFilerBase> filer = reader_.CreateGlyphDataFiler();
    filer->BuildFullCopy();
    builder_.AddTable(u"loca", filer->NewLoca()->ToArray());
    builder_.AddTable(u"glyf", filer->NewGlyf()->ToArray());
    if (filer->NewHmtx())
        builder_.AddTable(u"hmtx", filer->NewHmtx()->ToArray());
    else
        AddExistingTable(u"hmtx");
    for (const char16_t* tag : {u"hhea", u"maxp", u"cmap", u"post"})
        AddExistingTable(String(std::u16string_view(tag)));
}

void TTFontSubsetter::GenerateStaticVariableFontInstance(const TTFont& font, Stream* output,
                                                         IFontBuilder& builder) {
    WithReader(font, [&](OpenTypeReader& reader) {
        TTFontSubsetter subsetter(reader, builder);
        subsetter.InitReader();
        subsetter.SubsetTrueTypeTablesFull();
        subsetter.AddCommonTablesToSubset(false);
        subsetter.AddTrueTypeSpecificTablesToSubset();
        builder.WriteFileToStream(output);
    });
}

void TTFontSubsetter::AddCommonTablesToSubset(bool fixOs2) {
    AddExistingTable(u"head");
    AddExistingTable(u"name");
    if (fixOs2) {
        FontMetrics& os2 = reader_.Os2();
        os2.FixVersionCompatibility();
        builder_.AddTable(u"OS/2", os2.ToByteArray());
    } else {
        AddExistingTable(u"OS/2");
    }
}

void TTFontSubsetter::AddTrueTypeSpecificTablesToSubset() {
    AddExistingTable(u"fpgm");
    AddExistingTable(u"prep");
    AddExistingTable(u"cvt ");
}

void TTFontSubsetter::AddExistingTable(const String& tag) {
    ByteArray bytes = reader_.GetTableData(tag);
    if (!bytes.IsNull())
        builder_.AddTable(tag, bytes);
}

}  // namespace Quiren::Fonts
