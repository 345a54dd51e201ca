#include "text/fonts/sfnt/Cmap.h"

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/SfntInternal.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"

namespace Quiren::Fonts {

namespace {
constexpr int32_t kMissingCode = 0xFFFF;
}

Ref<Cmap> Cmap::Read(IO::BigEndianBinaryReader& reader) {
    if (reader.ReadUInt16() != 0)
        throw InvalidOperationException(u"Unexpected cmap table version.");
    int32_t numTables = reader.ReadUInt16();
    return SelectCmapEncoding(reader, ReadEncodingRecords(reader, numTables));
}

std::vector<CmapEncodingRecord> Cmap::ReadEncodingRecords(IO::BigEndianBinaryReader& reader,
                                                          int32_t numTables) {
    Stream* stream = reader.BaseStream();
    int64_t tableStart = stream->Position() - 4;
    Detail::EnsureAvailable(reader, int64_t{8} * numTables);
    std::vector<CmapEncodingRecord> records;
    records.reserve(static_cast<size_t>(numTables));
    for (int32_t i = 0; i < numTables; ++i) {
        CmapEncodingRecord record;
        record.PlatformId = reader.ReadUInt16();
        record.EncodingId = reader.ReadUInt16();
        record.Position = tableStart + reader.ReadInt32();
        int64_t back = stream->Position();
        stream->SetPosition(record.Position);
        record.Format = reader.ReadUInt16();
        stream->SetPosition(back);
        records.push_back(record);
    }
    return records;
}

std::optional<CmapEncodingRecord> Cmap::TryGetEncodingRecord(const std::vector<CmapEncodingRecord>& records,
                                                             int32_t platformId, int32_t encodingId,
                                                             int32_t format) {
    for (const CmapEncodingRecord& record : records)
        if (record.PlatformId == platformId && record.EncodingId == encodingId && record.Format == format)
            return record;
    return std::nullopt;
}

std::optional<CmapEncodingRecord> Cmap::TryGetEncodingRecord(const std::vector<CmapEncodingRecord>& records,
                                                             int32_t platformId, int32_t format) {
    for (const CmapEncodingRecord& record : records)
        if (record.PlatformId == platformId && record.Format == format)
            return record;
    return std::nullopt;
}

Ref<Cmap> Cmap::SelectCmapEncoding(IO::BigEndianBinaryReader& reader,
                                   const std::vector<CmapEncodingRecord>& records) {
    if (auto record = TryGetEncodingRecord(records, 3, 10, 12)) {
        Ref<CmapSubtableFormat12> subtable = CmapSubtableFormat12::Read(reader, *record);
        return MakeRef<CmapWinUcs4>(subtable->GetCharMap(), subtable->Language());
    }
    if (auto record = TryGetEncodingRecord(records, 3, 0, 4)) {
        Ref<CmapSubtableFormat4> subtable = CmapSubtableFormat4::Read(reader, *record);
        return MakeRef<CmapUcs2>(subtable->GetCharMap(), subtable->Language(), 3, 0);
    }
    auto record = TryGetEncodingRecord(records, 3, 1, 4);
    if (!record)
        record = TryGetEncodingRecord(records, 0, 4);
    if (record) {
        Ref<CmapSubtableFormat4> subtable = CmapSubtableFormat4::Read(reader, *record);
        return MakeRef<CmapUcs2>(subtable->GetCharMap(), subtable->Language(), 3, 1);
    }
    if (auto legacy = TryGetEncodingRecord(records, 3, 2)) {
        Ref<CmapSubtableFormat2> subtable = CmapSubtableFormat2::Read(reader, *legacy);
        return MakeRef<CmapUcs2>(subtable->GetCharMap(), subtable->Language(), 3, 1);
    }
    throw InvalidOperationException(u"Cannot find a required cmap encoding record.");
}

Ref<TTGlyphHashtable> Cmap::BuildGlyphs(const HorizontalMetrics& hmtx, const VerticalMetrics* vmtx,
                                        int32_t numGlyphs) const {
    Ref<TTGlyphHashtable> glyphs = MakeRef<TTGlyphHashtable>(numGlyphs);
    for (int32_t i = 0; i < numGlyphs; ++i) {
        HorizontalMetric h = hmtx.GetHMetric(i);
        VerticalMetric v = vmtx ? vmtx->GetVMetric(i) : VerticalMetric(h.AdvanceWidth, h.LeftSideBearing);
        glyphs->AddGlyph(
            MakeRef<TTGlyph>(i, h.AdvanceWidth, h.LeftSideBearing, v.AdvanceHeight, v.TopSideBearing));
    }
    if (numGlyphs <= 0)
        return glyphs;
    glyphs->SetMissingGlyph(Ref<TTGlyph>(glyphs->GetGlyphByIndex(0)));
    glyphs->AddCharCodeMapping(kMissingCode, 0);
    const CharMap& map = *charMap_;
    for (int32_t i = 0; i < map.Count(); ++i) {
        int32_t glyph = map.GetByIndex(i);
        if (glyph >= 0 && glyph < numGlyphs)
            glyphs->AddCharCodeMapping(map.GetKey(i), glyph);
    }
    return glyphs;
}

void Cmap::Write(IO::BigEndianBinaryWriter& writer) const {
    std::vector<Ref<CmapSubtable>> subtables = BuildSubtables();
    std::vector<ByteArray> bytes;
    for (const auto& subtable : subtables)
        bytes.push_back(subtable->WriteToBytes());
    writer.WriteUInt16(0);
    writer.WriteUInt16(static_cast<uint16_t>(subtables.size()));
    uint32_t offset = static_cast<uint32_t>(4 + 8 * subtables.size());
    for (size_t i = 0; i < subtables.size(); ++i) {
        writer.WriteUInt16(static_cast<uint16_t>(subtables[i]->PlatformId()));
        writer.WriteUInt16(static_cast<uint16_t>(subtables[i]->EncodingId()));
        writer.WriteUInt32(offset);
        offset += static_cast<uint32_t>(bytes[i].Length());
    }
    for (const ByteArray& b : bytes)
        writer.WriteBytes(b);
}

std::vector<Ref<CmapSubtable>> CmapUcs2::BuildSubtables() const {
    return {MakeRef<CmapSubtableFormat4>(charMap_, platformId_, encodingId_, language_)};
}

std::vector<Ref<CmapSubtable>> CmapWinUcs4::BuildSubtables() const {
    return {MakeRef<CmapSubtableFormat4>(charMap_, 3, 1, language_),
            MakeRef<CmapSubtableFormat12>(charMap_, 3, 10, language_)};
}

}  // namespace Quiren::Fonts
