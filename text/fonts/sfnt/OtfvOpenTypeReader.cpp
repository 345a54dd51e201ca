#include "text/fonts/sfnt/OtfvOpenTypeReader.h"

#include <algorithm>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/CvtTable.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/GlyphVariation.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/sfnt/TTGlyphData.h"
#include "text/fonts/variations/FvarTable.h"

namespace Quiren::Fonts {

OtfvOpenTypeReader::OtfvOpenTypeReader(Stream* stream, Ref<OtfvPhysicalFontData> fontData)
    : OpenTypeReader(stream), fontData_(std::move(fontData)) {}

bool OtfvOpenTypeReader::TryReadHeader() {
    if (tried_)
        return result_;
    tried_ = true;
    if (!OpenTypeReader::TryReadHeader())
        return false;
    const TTFontNames& names = Name();
    Ref<OtfvFontInfo> info = ReadVariationsInfo(sfnt_, names);
    if (!info)
        return false;
    for (const Ref<OtfvNamedInstance>& instance : info->NamedInstances()) {
        if (instance->SubfamilyName &&
            String::CompareOrdinalIgnoreCase(*instance->SubfamilyName, fontData_->InstanceName()) == 0) {
            namedInstance_ = instance;
            // The instance keeps its description alive through the reader's font object.
            info_ = info;
            result_ = true;
            return true;
        }
    }
    return false;
}

Ref<OtfvFontInfo> OtfvOpenTypeReader::ReadVariationsInfo(SfntReader& sfnt, const TTFontNames& names) {
    if (!sfnt.HasTable(u"fvar"))
        return nullptr;
    sfnt.SeekToTable(u"fvar");
    Ref<FvarTable> fvar = FvarTable::Read(sfnt.BinaryReader());
    if (!fvar)
        return nullptr;
    Ref<AvarTable> avar;
    if (sfnt.HasTable(u"avar")) {
        sfnt.SeekToTable(u"avar");
        avar = AvarTable::Read(sfnt.BinaryReader());
    }
    return fvar->BuildVariationsInfo(
        OtfvNames{names.SubFamilyName(), [&names](int32_t id) { return names.GetFontSpecificName(id); }},
        avar.Get());
}

template <typename T, typename Read>
T* OtfvOpenTypeReader::Variation(Ref<T>& slot, const String& tag, Read read) {
    if (!slot && ContainsTable(tag)) {
        sfnt_.SeekToTable(tag);
        slot = read(BinaryReader());
    }
    return slot.Get();
}

MvarTable* OtfvOpenTypeReader::Mvar() {
    return Variation(mvar_, u"MVAR", [](auto& r) { return MvarTable::Read(r); });
}

HvarTable* OtfvOpenTypeReader::Hvar() {
    return Variation(hvar_, u"HVAR", [](auto& r) { return HvarTable::Read(r); });
}

VvarTable* OtfvOpenTypeReader::Vvar() {
    return Variation(vvar_, u"VVAR", [](auto& r) { return VvarTable::Read(r); });
}

GvarTable* OtfvOpenTypeReader::Gvar() {
    return Variation(gvar_, u"gvar", [](auto& r) { return GvarTable::Read(r); });
}

CvarTable* OtfvOpenTypeReader::Cvar() {
    const auto axes = static_cast<int32_t>(Instance().NormalizedCoordinates.size());
    return Variation(cvar_, u"cvar", [axes](auto& r) { return CvarTable::Read(r, axes); });
}

double OtfvOpenTypeReader::GetMvarAdjustment(const String& tag) {
    MvarTable* mvar = Mvar();
    return mvar ? mvar->GetNetAdjustment(tag, Instance()) : 0.0;
}

int16_t OtfvOpenTypeReader::ApplyMvarAdjustment(int32_t value, const String& tag) {
    return OtfvUtils::ApplyAdjustInt16(value, GetMvarAdjustment(tag));
}

Ref<FontMetrics> OtfvOpenTypeReader::ReadOs2(IO::BigEndianBinaryReader& reader) {
    Ref<FontMetrics> os2 = OpenTypeReader::ReadOs2(reader);
    if (Mvar()) {
        auto apply = [&](auto& field, const char16_t* tag) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(
                ApplyMvarAdjustment(static_cast<int16_t>(field), String(std::u16string_view(tag))));
        };
        apply(os2->TypoAscender, u"hasc");
        apply(os2->TypoDescender, u"hdsc");
        apply(os2->TypoLineGap, u"hlgp");
        apply(os2->WinAscent, u"hcla");
        apply(os2->WinDescent, u"hcld");
        apply(os2->XHeight, u"xhgt");
        apply(os2->CapHeight, u"cpht");
        // ySubscriptXSize ... yStrikeoutPosition, in file order.
        const char16_t* scriptTags[] = {u"sbxs", u"sbys", u"sbxo", u"sbyo", u"spxs",
                                        u"spys", u"spxo", u"spyo", u"strs", u"stro"};
        for (size_t i = 0; i < std::size(scriptTags); ++i)
            apply(os2->ScriptFields[i], scriptTags[i]);
    }
    const OtfvFontInfo* info = namedInstance_->VariationsInfo();
    const int32_t weight = info ? info->GetWeightAxisIndex() : -1;
    if (weight >= 0 && static_cast<size_t>(weight) < namedInstance_->Coordinates().size()) {
        // The whole part of the 16.16 coordinate, toward zero; a value outside the field's range
        // (only a damaged font has one) is held at its bounds.
        const int32_t whole = namedInstance_->Coordinates()[static_cast<size_t>(weight)].Value() / 65536;
        os2->WeightClass = static_cast<uint16_t>(std::clamp(whole, 0, 65535));
    }
    return os2;
}

Ref<HorizontalHeader> OtfvOpenTypeReader::ReadHhea(IO::BigEndianBinaryReader& reader) {
    Ref<HorizontalHeader> hhea = OpenTypeReader::ReadHhea(reader);
    if (Mvar()) {
        hhea->CaretSlopeRise = ApplyMvarAdjustment(hhea->CaretSlopeRise, u"hcrs");
        hhea->CaretSlopeRun = ApplyMvarAdjustment(hhea->CaretSlopeRun, u"hcrn");
        hhea->CaretOffset = ApplyMvarAdjustment(hhea->CaretOffset, u"hcof");
    }
    return hhea;
}

Ref<VerticalHeader> OtfvOpenTypeReader::ReadVhea(IO::BigEndianBinaryReader& reader) {
    Ref<VerticalHeader> vhea = OpenTypeReader::ReadVhea(reader);
    if (Mvar()) {
        vhea->Ascender = ApplyMvarAdjustment(vhea->Ascender, u"vasc");
        vhea->Descender = ApplyMvarAdjustment(vhea->Descender, u"vdsc");
        vhea->LineGap = ApplyMvarAdjustment(vhea->LineGap, u"vlgp");
        vhea->CaretSlopeRise = ApplyMvarAdjustment(vhea->CaretSlopeRise, u"vcrs");
        vhea->CaretSlopeRun = ApplyMvarAdjustment(vhea->CaretSlopeRun, u"vcrn");
        vhea->CaretOffset = ApplyMvarAdjustment(vhea->CaretOffset, u"vcof");
    }
    return vhea;
}

Ref<PostScript> OtfvOpenTypeReader::ReadPost(IO::BigEndianBinaryReader& reader) {
    Ref<PostScript> post = OpenTypeReader::ReadPost(reader);
    if (Mvar()) {
        post->UnderlineThickness = ApplyMvarAdjustment(post->UnderlineThickness, u"unds");
        post->UnderlinePosition = ApplyMvarAdjustment(post->UnderlinePosition, u"undo");
    }
    return post;
}

Ref<CvtTable> OtfvOpenTypeReader::ReadCvt(IO::BigEndianBinaryReader& reader) {
    Ref<CvtTable> cvt = OpenTypeReader::ReadCvt(reader);
    if (CvarTable* cvar = Cvar()) {
        Array<int16_t> values = cvt->Values().Clone();
        cvar->AdjustCvt(values, Instance());
        cvt->SetValues(std::move(values));
    }
    return cvt;
}

Ref<HorizontalMetrics> OtfvOpenTypeReader::ReadHmtx(IO::BigEndianBinaryReader& reader,
                                                    int32_t numberOfMetrics, int32_t numGlyphs) {
    Ref<HorizontalMetrics> hmtx = OpenTypeReader::ReadHmtx(reader, numberOfMetrics, numGlyphs);
    if (HvarTable* hvar = Hvar())
        hvar->UpdateHmtx(*hmtx, Hhea(), Instance());
    return hmtx;
}

Ref<VerticalMetrics> OtfvOpenTypeReader::ReadVmtx(IO::BigEndianBinaryReader& reader, int32_t numberOfMetrics,
                                                  int32_t numGlyphs) {
    Ref<VerticalMetrics> vmtx = OpenTypeReader::ReadVmtx(reader, numberOfMetrics, numGlyphs);
    if (VvarTable* vvar = Vvar())
        vvar->UpdateVmtx(*vmtx, Instance());
    return vmtx;
}

ByteArray OtfvOpenTypeReader::GetTableData(const String& tag) {
    if (!ContainsTable(tag))
        return ByteArray();
    TTTable* table = nullptr;
    if (tag == u"OS/2")
        table = &Os2();
    else if (tag == u"hhea")
        table = &Hhea();
    else if (tag == u"hmtx")
        table = &Hmtx();
    else if (tag == u"post")
        table = &Post();
    else if (tag == u"cvt ")
        table = Cvt();
    else if (tag == u"vhea")
        table = Vhea();
    else if (tag == u"vmtx")
        table = Vmtx();
    if (!table)
        return OpenTypeReader::GetTableData(tag);
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    table->Write(writer);
    return stream->ToArray();
}

Ref<GlyphDataFilerBase> OtfvOpenTypeReader::CreateGlyphDataFiler() {
    const SfntTableRecordEntry* loca = sfnt_.FindEntry(u"loca");
    const SfntTableRecordEntry* glyf = sfnt_.FindEntry(u"glyf");
    if (loca == nullptr || glyf == nullptr)
        return OpenTypeReader::CreateGlyphDataFiler();  // its missing-table error
    const bool isShort = Head().IsLocaShort();
    Ref<HorizontalMetrics> hmtx(&Hmtx());
    Hvar();
    Gvar();
    return MakeRef<OtfvGlyphDataFiler>(BinaryReader(), *loca, *glyf, isShort, hmtx, hvar_, gvar_,
                                       namedInstance_->Instance);
}

OtfvGlyphDataFiler::OtfvGlyphDataFiler(IO::BigEndianBinaryReader& reader, const SfntTableRecordEntry& loca,
                                       const SfntTableRecordEntry& glyf, bool isLocaShort,
                                       Ref<HorizontalMetrics> hmtx, Ref<HvarTable> hvar, Ref<GvarTable> gvar,
                                       Ref<OtfvInstance> instance)
    : GlyphDataFilerBase(reader, loca, glyf, isLocaShort, std::move(hmtx)),
      hvar_(std::move(hvar)),
      gvar_(std::move(gvar)),
      instance_(std::move(instance)) {}

Ref<GlyfTableRecord> OtfvGlyphDataFiler::ReadGlyph(int32_t index) {
    Ref<GlyfTableRecord> record = GlyphDataFilerBase::ReadGlyph(index);
    if (!record || !gvar_)
        return record;
    if (record->IsComposite())
        VariateCompositeGlyph(index, static_cast<CompositeGlyfTableRecord&>(*record));
    else
        VariateSimpleGlyph(index, static_cast<SimpleGlyfTableRecord&>(*record));
    return record;
}

void OtfvGlyphDataFiler::VariateSimpleGlyph(int32_t glyphIndex, SimpleGlyfTableRecord& glyph) {
    const auto points = static_cast<int32_t>(glyph.Points ? glyph.Points->size() : 0);
    Ref<GlyphVariationData> data = gvar_->GetGlyphVariationData(glyphIndex, points, *instance_);
    if (data && !data->IsEmpty())
        SimpleGlyphVariationBuilder::VariateGlyph(glyph, *data);
}

void OtfvGlyphDataFiler::VariateCompositeGlyph(int32_t glyphIndex, CompositeGlyfTableRecord& glyph) {
    const auto count = static_cast<int32_t>(glyph.Components.size());
    Ref<GlyphVariationData> data = gvar_->GetGlyphVariationData(glyphIndex, count, *instance_);
    if (!data || data->IsEmpty())
        return;
    for (int32_t k = 0; k < count; ++k)
        CompositeGlyphVariation::AdjustComponentArgs(glyph.Components[static_cast<size_t>(k)], k, *data);
    if (!assemblingBox_) {
        assemblingBox_ = true;
        try {
            TTGlyphData assembled;
            Ref<Drawing::DrMatrix> identity = Drawing::DrMatrix::Create();
            ParseCompositeGlyphData(glyph, assembled, identity.Get());
            assemblingBox_ = false;
            const TTGlyphPointCollection& points = assembled.Points();
            if (points.Count() > 0) {
                glyph.XMin = static_cast<int16_t>(points.XMin);
                glyph.YMin = static_cast<int16_t>(points.YMin);
                glyph.XMax = static_cast<int16_t>(points.XMax);
                glyph.YMax = static_cast<int16_t>(points.YMax);
            }
        } catch (...) {
            assemblingBox_ = false;
            throw;
        }
    }
    CompositeGlyphVariation::AdjustCompositePhantomPoints(glyph, *data);
}

bool OtfvGlyphDataFiler::AdjustHmtxIfNeeded(int32_t glyphIndex, const GlyfTableRecord& record,
                                            HorizontalMetrics& hmtxCopy) const {
    if (!IsLsbVariationNeeded())
        return false;
    const int16_t lsb = GetGlyphLsb(record);
    if (lsb == oldHmtx_->GetHMetric(glyphIndex).LeftSideBearing)
        return false;
    hmtxCopy.UpdateLeftSideBearing(glyphIndex, lsb);
    return true;
}

ByteArray OtfvGlyphDataFiler::BuildGlyphData(const GlyfTableRecord* record) {
    if (!record)
        return ByteArray(0);
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    record->Write(writer);
    return stream->ToArray();
}

template <typename Keep>
void OtfvGlyphDataFiler::CopyAll(Keep keep) {
    // The copy shares nothing the filer's own metrics keep.
    Ref<HorizontalMetrics> copy =
        MakeRef<HorizontalMetrics>(oldHmtx_->WidthPairs().Clone(), oldHmtx_->LeftSideBearings().Clone());
    bool changed = false;
    for (int32_t i = 0; i < oldGlyfReader_.GlyphCount(); ++i) {
        Ref<GlyfTableRecord> record = keep(i) ? ReadGlyph(i) : nullptr;
        if (!record) {
            glyfBuilder_.WriteEmptyGlyph();
            continue;
        }
        glyfBuilder_.WriteGlyph(BuildGlyphData(record.Get()));
        changed = AdjustHmtxIfNeeded(i, *record, *copy) || changed;
    }
    FinishTable();
    if (changed) {
        newHmtx_ = MemoryStream::Create();
        IO::BigEndianBinaryWriter writer(newHmtx_.Get());
        copy->Write(writer);
    }
}

void OtfvGlyphDataFiler::BuildFullCopy() {
    CopyAll([](int32_t) { return true; });
}

void OtfvGlyphDataFiler::EmptyUnusedGlyphsOutlines(const GlyphSet& usedGlyphs) {
    Ref<GlyphSet> closure = CollectUsedGlyphIndices(usedGlyphs);
    CopyAll([&](int32_t i) { return closure->ContainsKey(i); });
}

HorizontalMetric OtfvGlyphDataFiler::CopyGlyphForCompactSubset(GlyphSet& oldToNew, GlyphSet& newToOld,
                                                               int32_t oldIndex) {
    Ref<GlyfTableRecord> record =
        oldIndex >= 0 && oldIndex < oldGlyfReader_.GlyphCount() ? ReadGlyph(oldIndex) : nullptr;
    HorizontalMetric metric = oldHmtx_->GetHMetric(oldIndex);
    if (!record) {
        glyfBuilder_.WriteEmptyGlyph();
        return metric;
    }
    if (record->IsComposite())
        for (ComponentGlyphRecord& component : static_cast<CompositeGlyfTableRecord&>(*record).Components)
            component.GlyphIndex =
                static_cast<uint16_t>(FetchNewGlyphIndex(oldToNew, newToOld, component.GlyphIndex));
    glyfBuilder_.WriteGlyph(BuildGlyphData(record.Get()));
    if (IsLsbVariationNeeded())
        metric.LeftSideBearing = GetGlyphLsb(*record);
    return metric;
}

}  // namespace Quiren::Fonts
