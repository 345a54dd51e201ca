#include "text/fonts/sfnt/CmapSubtable.h"

#include <algorithm>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntInternal.h"
#include "text/fonts/sfnt/TTEncoding.h"

namespace Quiren::Fonts {

namespace {

constexpr int32_t kBmpSize = 0x10000;
constexpr int32_t kNoEntry = -1;

[[noreturn]] void ThrowFormat12() {
    throw InvalidOperationException(u"Invalid Format12 'cmap' table entry.");
}

}  // namespace

Ref<CharMap> CharMapFromSlots(const std::vector<int32_t>& slots) {
    Ref<CharMap> map = MakeRef<CharMap>();
    for (int32_t code = 0; code < static_cast<int32_t>(slots.size()); ++code)
        if (slots[static_cast<size_t>(code)] != kNoEntry)
            map->Append(code, slots[static_cast<size_t>(code)]);
    return map;
}

ByteArray CmapSubtable::WriteToBytes() const {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    Write(writer);
    return stream->ToArray();
}

// Format 2.

void CmapSubtableFormat2::AddGlyph(const ByteArray& codeBytes, int32_t glyph, std::vector<int32_t>& slots,
                                   const TTEncoding& encoding) {
    String text = encoding.GetString(codeBytes);
    if (text.Length() == 0)
        throw ArgumentException(u"The code decodes to no character.");
    int32_t codePoint = text[0];
    if (text.Length() > 1 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF)
        codePoint = 0x10000 + ((text[0] - 0xD800) << 10) + (text[1] - 0xDC00);
    if (codePoint >= static_cast<int32_t>(slots.size()))
        slots.resize(static_cast<size_t>(codePoint) + 1, kNoEntry);
    if (slots[static_cast<size_t>(codePoint)] == kNoEntry)
        slots[static_cast<size_t>(codePoint)] = glyph;
}

Ref<CmapSubtableFormat2> CmapSubtableFormat2::Read(IO::BigEndianBinaryReader& reader,
                                                   const CmapEncodingRecord& record) {
    TTEncoding* encoding = TTEncoding::GetEncoding(record.PlatformId, record.EncodingId);
    if (!encoding)
        throw InvalidOperationException(u"Cannot find a required cmap encoding record.");
    Stream* stream = reader.BaseStream();
    stream->SetPosition(record.Position);
    reader.ReadUInt16();
    reader.ReadUInt16();
    int32_t language = reader.ReadUInt16();
    Array<int32_t> keys = CmapSubtableFormat4::ReadUInt16Array(reader, 256);
    int64_t subHeaders = stream->Position();
    struct SubHeader {
        int32_t FirstCode, EntryCount, IdDelta;
        Array<int32_t> Glyphs;
    };
    auto readSubHeader = [&](int64_t at) {
        stream->SetPosition(at);
        SubHeader header{reader.ReadUInt16(), reader.ReadUInt16(), reader.ReadInt16(), {}};
        int64_t rangeFieldPosition = stream->Position();
        int32_t rangeOffset = reader.ReadUInt16();
        stream->SetPosition(rangeFieldPosition + rangeOffset);
        header.Glyphs = CmapSubtableFormat4::ReadUInt16Array(reader, header.EntryCount);
        return header;
    };
    std::vector<int32_t> slots(kBmpSize, kNoEntry);
    SubHeader first = readSubHeader(subHeaders);
    for (int32_t high = 0; high < 256; ++high) {
        if (keys[high] == 0) {
            AddGlyph(ByteArray{static_cast<uint8_t>(high)}, first.IdDelta + first.Glyphs[high], slots,
                     *encoding);
            continue;
        }
        SubHeader header = readSubHeader(subHeaders + keys[high]);
        for (int32_t i = 0; i < header.EntryCount; ++i) {
            int32_t value = header.Glyphs[i];
            if (value != 0)
                AddGlyph(ByteArray{static_cast<uint8_t>(high), static_cast<uint8_t>(header.FirstCode + i)},
                         header.IdDelta + value, slots, *encoding);
        }
    }
    return MakeRef<CmapSubtableFormat2>(CharMapFromSlots(slots), record.PlatformId, record.EncodingId,
                                        language);
}

void CmapSubtableFormat2::Write(IO::BigEndianBinaryWriter&) const {
    throw NotImplementedException();
}

// Format 4.

CmapSubtableFormat4::CmapSubtableFormat4(const Ref<CharMap>& charMap, int32_t platformId, int32_t encodingId,
                                         int32_t language)
    : CmapSubtable(FilterSupplementaryPlanesChars(charMap), platformId, encodingId, language) {}

Ref<CharMap> CmapSubtableFormat4::FilterSupplementaryPlanesChars(const Ref<CharMap>& charMap) {
    Ref<CharMap> filtered = MakeRef<CharMap>();
    for (int32_t i = 0; i < charMap->Count() && charMap->GetKey(i) < kBmpSize; ++i)
        filtered->Append(charMap->GetKey(i), charMap->GetByIndex(i));
    return filtered;
}

Array<int32_t> CmapSubtableFormat4::ReadUInt16Array(IO::BigEndianBinaryReader& reader, int32_t count) {
    Detail::EnsureAvailable(reader, int64_t{2} * count);
    Array<int32_t> values(count);
    for (int32_t& value : values)
        value = reader.ReadUInt16();
    return values;
}

Array<int32_t> CmapSubtableFormat4::ReadInt16Array(IO::BigEndianBinaryReader& reader, int32_t count) {
    Detail::EnsureAvailable(reader, int64_t{2} * count);
    Array<int32_t> values(count);
    for (int32_t& value : values)
        value = reader.ReadInt16();
    return values;
}

void CmapSubtableFormat4::WriteInt16Array(const Array<int32_t>& values, IO::BigEndianBinaryWriter& writer) {
    for (int32_t value : values)
        writer.WriteInt16(static_cast<int16_t>(value));
}

Ref<CmapSubtableFormat4> CmapSubtableFormat4::Read(IO::BigEndianBinaryReader& reader,
                                                   const CmapEncodingRecord& record) {
    Stream* stream = reader.BaseStream();
    stream->SetPosition(record.Position);
    reader.ReadUInt16();
    int32_t length = reader.ReadUInt16();
    int32_t language = reader.ReadUInt16();
    int32_t segCount = reader.ReadUInt16() / 2;
    reader.ReadUInt16();
    reader.ReadUInt16();
    reader.ReadUInt16();
    Array<int32_t> endCodes = ReadUInt16Array(reader, segCount);
    reader.ReadUInt16();
    Array<int32_t> startCodes = ReadUInt16Array(reader, segCount);
    Array<int32_t> deltas = ReadInt16Array(reader, segCount);
    Array<int32_t> rangeOffsets = ReadUInt16Array(reader, segCount);
    int64_t end = record.Position + length;
    int32_t glyphCount = static_cast<int32_t>(std::max<int64_t>(0, (end - stream->Position()) / 2));
    // Fonts often cut the glyph array two entries short of their own references.
    if (stream->Length() - end >= 4)
        glyphCount += 2;
    glyphCount =
        static_cast<int32_t>(std::min<int64_t>(glyphCount, (stream->Length() - stream->Position()) / 2));
    Array<int32_t> glyphIds = ReadUInt16Array(reader, glyphCount);
    // Later segments replace earlier values; slots keep every code once, in order.
    std::vector<int32_t> slots(kBmpSize, kNoEntry);
    int64_t covered = 0;
    for (int32_t i = 0; i < segCount; ++i) {
        // Segments of a sound table do not overlap; more codes than the plane has is damage that
        // would otherwise cost 2^31 steps.
        covered += std::max(0, endCodes[i] - startCodes[i] + 1);
        if (covered > kBmpSize)
            throw InvalidOperationException(u"The sfnt file is not valid.");
        for (int32_t c = startCodes[i]; c <= endCodes[i]; ++c) {
            int32_t glyph = 0;
            if (c == 0xFFFF || rangeOffsets[i] == 0xFFFF) {
                glyph = 0;
            } else if (rangeOffsets[i] == 0) {
                glyph = (c + deltas[i]) & 0xFFFF;
                if (glyph == 0xFFFF)
                    glyph = 0;
            } else {
                int32_t entry = glyphIds[rangeOffsets[i] / 2 + (c - startCodes[i]) - segCount + i];
                if (entry != 0)
                    glyph = (entry + deltas[i]) & 0xFFFF;
            }
            slots[static_cast<size_t>(c)] = glyph;
        }
    }
    return MakeRef<CmapSubtableFormat4>(CharMapFromSlots(slots), record.PlatformId, record.EncodingId,
                                        language);
}

void CmapSubtableFormat4::Write(IO::BigEndianBinaryWriter& writer) const {
    const CharMap& map = *charMap_;
    bool hasLast = map.ContainsKey(0xFFFF);
    int32_t segCount = map.Count() + (hasLast ? 0 : 1);
    if (segCount > kMaxSegments)
        throw NotSupportedException(u"Too many characters for a format 4 'cmap' subtable.");
    SfntBuilder::SearchFields fields = SfntBuilder::ComputeSearchFields(segCount);
    int32_t searchRange = fields.SearchRange / 8;
    writer.WriteUInt16(4);
    writer.WriteUInt16(static_cast<uint16_t>(16 + 8 * segCount));
    writer.WriteUInt16(static_cast<uint16_t>(language_));
    writer.WriteUInt16(static_cast<uint16_t>(2 * segCount));
    writer.WriteUInt16(static_cast<uint16_t>(searchRange));
    writer.WriteUInt16(static_cast<uint16_t>(fields.EntrySelector));
    writer.WriteUInt16(static_cast<uint16_t>(2 * segCount - searchRange));
    auto codes = [&](auto value) {
        for (int32_t i = 0; i < map.Count(); ++i)
            writer.WriteUInt16(static_cast<uint16_t>(value(map.GetKey(i), map.GetByIndex(i))));
        if (!hasLast)
            writer.WriteUInt16(static_cast<uint16_t>(value(0xFFFF, 0)));
    };
    codes([](int32_t c, int32_t) { return c; });
    writer.WriteUInt16(0);
    codes([](int32_t c, int32_t) { return c; });
    // 0xFFFF with delta 1 maps to glyph 0.
    codes([](int32_t c, int32_t g) { return g - c; });
    codes([](int32_t, int32_t) { return 0; });
}

// Format 12.

Ref<CmapSubtableFormat12> CmapSubtableFormat12::Read(IO::BigEndianBinaryReader& reader,
                                                     const CmapEncodingRecord& record) {
    reader.BaseStream()->SetPosition(record.Position);
    reader.ReadUInt16();
    reader.ReadUInt16();
    reader.ReadUInt32();
    int32_t language = reader.ReadInt32();
    uint32_t groupCount = reader.ReadUInt32();
    Detail::EnsureAvailable(reader, int64_t{12} * groupCount);
    // Codes in group order; sorted afterwards with the last value of a code winning, so that
    // groups out of order cost no quadratic inserts.
    std::vector<std::pair<int32_t, int32_t>> entries;
    int64_t expanded = 0;
    for (uint32_t g = 0; g < groupCount; ++g) {
        int32_t start = reader.ReadInt32();
        int32_t end = reader.ReadInt32();
        int32_t startGlyph = reader.ReadInt32();
        if (end < start || start < 0 || startGlyph < 0 || end > 0x10FFFF)
            ThrowFormat12();
        expanded += int64_t{end} - start + 1;
        if (expanded > kMaxExpandedCodes)
            ThrowFormat12();
        for (int32_t c = start; c <= end; ++c)
            entries.emplace_back(
                c, static_cast<int32_t>(std::min<int64_t>(int64_t{startGlyph} + (c - start), INT32_MAX)));
    }
    entries.emplace_back(0xFFFF, 0);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Ref<CharMap> map =
        MakeRef<CharMap>(static_cast<int32_t>(std::min<size_t>(entries.size(), kMaxExpandedCodes + 1)));
    for (size_t i = 0; i < entries.size(); ++i)
        if (i + 1 == entries.size() || entries[i + 1].first != entries[i].first)
            map->Append(entries[i].first, entries[i].second);
    return MakeRef<CmapSubtableFormat12>(std::move(map), record.PlatformId, record.EncodingId, language);
}

void CmapSubtableFormat12::Write(IO::BigEndianBinaryWriter& writer) const {
    const CharMap& map = *charMap_;
    writer.WriteUInt16(12);
    writer.WriteUInt16(0);
    writer.WriteUInt32(static_cast<uint32_t>(16 + 12 * map.Count()));
    writer.WriteUInt32(static_cast<uint32_t>(language_));
    writer.WriteUInt32(static_cast<uint32_t>(map.Count()));
    for (int32_t i = 0; i < map.Count(); ++i) {
        writer.WriteUInt32(static_cast<uint32_t>(map.GetKey(i)));
        writer.WriteUInt32(static_cast<uint32_t>(map.GetKey(i)));
        writer.WriteUInt32(static_cast<uint32_t>(map.GetByIndex(i)));
    }
}

}  // namespace Quiren::Fonts
