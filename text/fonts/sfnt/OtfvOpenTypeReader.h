// A variable TrueType font read at one of its named instances: every table the font object is
// built from comes already moved to the instance, and the glyph data filer varies outlines.
#pragma once

#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/OpenTypeReader.h"
#include "text/fonts/variations/MetricVariations.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"

namespace Quiren::Fonts {

class OtfvOpenTypeReader final : public OpenTypeReader {
public:
    OtfvOpenTypeReader(Stream* stream, Ref<OtfvPhysicalFontData> fontData);

    // The base check, a readable 'fvar' and a named instance of the data's name (ordinal,
    // ignoring case; the first in 'fvar' order).
    [[nodiscard]] bool TryReadHeader() override;
    [[nodiscard]] String InvalidDataMessage() const override {
        return u"The Open Type Variations font is invalid.";
    }
    [[nodiscard]] Ref<OtfvNamedInstance> GetVariationInstance() const override { return namedInstance_; }
    // The adjusted bytes for the tables this reader varies; the stored bytes of every other one.
    [[nodiscard]] ByteArray GetTableData(const String& tag) override;
    [[nodiscard]] Ref<GlyphDataFilerBase> CreateGlyphDataFiler() override;

    [[nodiscard]] const OtfvInstance& Instance() const { return *namedInstance_->Instance; }
    // The design space of the font `sfnt` reads, with its avar when it has one and the names
    // given; null without a readable 'fvar'. Leaves the reader anywhere.
    [[nodiscard]] static Ref<OtfvFontInfo> ReadVariationsInfo(SfntReader& sfnt, const TTFontNames& names);
    [[nodiscard]] double GetMvarAdjustment(const String& tag);
    [[nodiscard]] int16_t ApplyMvarAdjustment(int32_t value, const String& tag);

protected:
    Ref<FontMetrics> ReadOs2(IO::BigEndianBinaryReader& reader) override;
    Ref<HorizontalHeader> ReadHhea(IO::BigEndianBinaryReader& reader) override;
    Ref<VerticalHeader> ReadVhea(IO::BigEndianBinaryReader& reader) override;
    Ref<PostScript> ReadPost(IO::BigEndianBinaryReader& reader) override;
    Ref<CvtTable> ReadCvt(IO::BigEndianBinaryReader& reader) override;
    Ref<HorizontalMetrics> ReadHmtx(IO::BigEndianBinaryReader& reader, int32_t numberOfMetrics,
                                    int32_t numGlyphs) override;
    Ref<VerticalMetrics> ReadVmtx(IO::BigEndianBinaryReader& reader, int32_t numberOfMetrics,
                                  int32_t numGlyphs) override;

private:
    // Each read on first request and kept; one that reads as absent is tried again later.
    MvarTable* Mvar();
    HvarTable* Hvar();
    VvarTable* Vvar();
    GvarTable* Gvar();
    CvarTable* Cvar();
    template <typename T, typename Read>
    T* Variation(Ref<T>& slot, const String& tag, Read read);

    Ref<OtfvPhysicalFontData> fontData_;
    // The description owns its instances, which only point back at it: the reader keeps both.
    Ref<OtfvFontInfo> info_;
    Ref<OtfvNamedInstance> namedInstance_;
    bool tried_ = false;
    bool result_ = false;
    Ref<MvarTable> mvar_;
    Ref<HvarTable> hvar_;
    Ref<VvarTable> vvar_;
    Ref<GvarTable> gvar_;
    Ref<CvarTable> cvar_;
};

// Glyph records varied to the instance each time they are read, and the subset tables built
// from the varied records; left side bearings follow the varied outlines when 'HVAR' gives none.
class OtfvGlyphDataFiler final : public GlyphDataFilerBase {
public:
    OtfvGlyphDataFiler(IO::BigEndianBinaryReader& reader, const SfntTableRecordEntry& loca,
                       const SfntTableRecordEntry& glyf, bool isLocaShort, Ref<HorizontalMetrics> hmtx,
                       Ref<HvarTable> hvar, Ref<GvarTable> gvar, Ref<OtfvInstance> instance);

    [[nodiscard]] Ref<GlyfTableRecord> ReadGlyph(int32_t index) override;
    void EmptyUnusedGlyphsOutlines(const GlyphSet& usedGlyphs) override;
    HorizontalMetric CopyGlyphForCompactSubset(GlyphSet& oldToNew, GlyphSet& newToOld,
                                               int32_t oldIndex) override;
    void BuildFullCopy() override;

    [[nodiscard]] bool IsLsbVariationNeeded() const { return !hvar_ || !hvar_->HasLsbMapping(); }
    [[nodiscard]] static int16_t GetGlyphLsb(const GlyfTableRecord& record) {
        return static_cast<int16_t>(record.XMin - record.PhantomPoint1X);
    }
    // True when the varied outline's bearing was written into `hmtxCopy`.
    bool AdjustHmtxIfNeeded(int32_t glyphIndex, const GlyfTableRecord& record,
                            HorizontalMetrics& hmtxCopy) const;
    [[nodiscard]] static ByteArray BuildGlyphData(const GlyfTableRecord* record);

private:
    void VariateSimpleGlyph(int32_t glyphIndex, SimpleGlyfTableRecord& glyph);
    void VariateCompositeGlyph(int32_t glyphIndex, CompositeGlyfTableRecord& glyph);
    // The full walk; `keep` says which glyphs keep their outline.
    template <typename Keep>
    void CopyAll(Keep keep);

    Ref<HvarTable> hvar_;
    Ref<GvarTable> gvar_;
    Ref<OtfvInstance> instance_;
    // Set while a composite's box is assembled from its varied components: their own boxes are
    // not needed for it, so nested composites skip them.
    bool assemblingBox_ = false;
};

}  // namespace Quiren::Fonts
