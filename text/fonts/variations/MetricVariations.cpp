#include "text/fonts/variations/MetricVariations.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/variations/VariationsInternal.h"

namespace Quiren::Fonts {

namespace {

// The offset's target when it is not 0.
bool SeekTo(IO::BigEndianBinaryReader& reader, int64_t base, uint32_t offset) {
    if (offset == 0)
        return false;
    reader.BaseStream()->SetPosition(base + offset);
    return true;
}

}  // namespace

int32_t ItemVariationStore::ItemVariationDataSubtable::FindInnerRegionIndex(int32_t regionIndex) const {
    for (size_t i = 0; i < regionIndexes_.size(); ++i)
        if (regionIndexes_[i] == static_cast<int16_t>(regionIndex))
            return static_cast<int32_t>(i);
    return -1;
}

bool ItemVariationStore::ItemVariationDataSubtable::HasDelta(int32_t regionIndex, int32_t itemIndex) const {
    return itemIndex >= 0 && itemIndex < itemCount_ && FindInnerRegionIndex(regionIndex) >= 0;
}

int32_t ItemVariationStore::ItemVariationDataSubtable::GetDelta(int32_t regionIndex,
                                                                int32_t itemIndex) const {
    if (!HasDelta(regionIndex, itemIndex))
        return 0;
    return deltas_[static_cast<size_t>(itemIndex) * regionIndexes_.size() +
                   static_cast<size_t>(FindInnerRegionIndex(regionIndex))];
}

Ref<ItemVariationStore> ItemVariationStore::Read(IO::BigEndianBinaryReader& reader) {
    Stream* stream = reader.BaseStream();
    const int64_t base = stream->Position();
    if (reader.ReadUInt16() != 1)
        return nullptr;
    const uint32_t regionListOffset = reader.ReadUInt32();
    const int32_t dataCount = reader.ReadUInt16();
    Detail::EnsureVariationData(reader, int64_t{4} * dataCount);
    std::vector<uint32_t> dataOffsets(static_cast<size_t>(dataCount));
    for (uint32_t& offset : dataOffsets)
        offset = reader.ReadUInt32();

    auto store = MakeRef<ItemVariationStore>();
    stream->SetPosition(base + regionListOffset);
    store->AxisCount = reader.ReadUInt16();
    const int32_t regionCount = reader.ReadUInt16();
    Detail::EnsureVariationData(reader, int64_t{6} * store->AxisCount * regionCount);
    store->Regions.reserve(static_cast<size_t>(regionCount));
    for (int32_t i = 0; i < regionCount; ++i)
        store->Regions.push_back(VariationRegion::Read(reader, store->AxisCount));

    store->Subtables.resize(static_cast<size_t>(dataCount));
    for (int32_t s = 0; s < dataCount; ++s) {
        if (!SeekTo(reader, base, dataOffsets[static_cast<size_t>(s)]))
            continue;
        ItemVariationDataSubtable table;
        table.itemCount_ = reader.ReadUInt16();
        const int32_t wordDeltaCount = reader.ReadUInt16();
        const bool longDeltas = (wordDeltaCount & 0x8000) != 0;
        const int32_t words = wordDeltaCount & 0x7FFF;
        const int32_t regions = reader.ReadUInt16();
        if (words > regions)
            throw IndexOutOfRangeException();
        Detail::EnsureVariationData(reader, int64_t{2} * regions);
        table.regionIndexes_.resize(static_cast<size_t>(regions));
        for (int16_t& index : table.regionIndexes_)
            index = reader.ReadInt16();
        const int64_t rowBytes =
            int64_t{words} * (longDeltas ? 4 : 2) + int64_t{regions - words} * (longDeltas ? 2 : 1);
        Detail::EnsureVariationData(reader, rowBytes * table.itemCount_);
        table.deltas_.reserve(static_cast<size_t>(table.itemCount_) * static_cast<size_t>(regions));
        for (int32_t item = 0; item < table.itemCount_; ++item) {
            for (int32_t k = 0; k < regions; ++k) {
                if (k < words)
                    table.deltas_.push_back(longDeltas ? reader.ReadInt32() : reader.ReadInt16());
                else
                    table.deltas_.push_back(longDeltas ? reader.ReadInt16() : reader.ReadSByte());
            }
        }
        store->Subtables[static_cast<size_t>(s)] = std::move(table);
    }
    return store;
}

double ItemVariationStore::GetNetAdjustment(int32_t innerIndex, int32_t outerIndex,
                                            const OtfvInstance& instance) const {
    const auto inner = static_cast<uint16_t>(innerIndex);
    const auto outer = static_cast<uint16_t>(outerIndex);
    if (outer == 0xFFFF || inner == 0xFFFF)
        return 0;
    if (static_cast<size_t>(AxisCount) != instance.NormalizedCoordinates.size() || outer >= Subtables.size())
        return 0;
    const std::optional<ItemVariationDataSubtable>& table = Subtables[outer];
    if (!table || inner >= table->ItemCount())
        return 0;
    double sum = 0;
    for (size_t region = 0; region < Regions.size(); ++region) {
        // Regions the subtable does not list contribute nothing, whatever their scalar.
        if (table->FindInnerRegionIndex(static_cast<int32_t>(region)) < 0)
            continue;
        const double scalar = Regions[region].GetScalar(instance);
        if (scalar != 0)
            sum += scalar * table->GetDelta(static_cast<int32_t>(region), inner);
    }
    return sum;
}

Ref<DeltaSetIndex> DeltaSetIndex::Read(IO::BigEndianBinaryReader& reader) {
    const int32_t format = reader.ReadByte();
    if (format != 0 && format != 1)
        return nullptr;
    const int32_t entryFormat = reader.ReadByte();
    const int64_t count = format == 0 ? int64_t{reader.ReadUInt16()} : int64_t{reader.ReadUInt32()};
    const int32_t entrySize = ((entryFormat & 0x30) >> 4) + 1;
    const int32_t innerBits = (entryFormat & 0x0F) + 1;
    Detail::EnsureVariationData(reader, count * entrySize);
    auto map = MakeRef<DeltaSetIndex>();
    map->Entries.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        for (int32_t b = 0; b < entrySize; ++b)
            value = value << 8 | reader.ReadByte();
        map->Entries.push_back(Entry{static_cast<uint16_t>(value >> innerBits),
                                     static_cast<uint16_t>(value & ((1u << innerBits) - 1))});
    }
    return map;
}

const DeltaSetIndex::Entry& DeltaSetIndex::GetEntry(int32_t index) const {
    if (Entries.empty())
        throw IndexOutOfRangeException();
    return index >= 0 && static_cast<size_t>(index) < Entries.size() ? Entries[static_cast<size_t>(index)]
                                                                     : Entries.back();
}

bool AdvanceVariationsTable::ReadHeader(IO::BigEndianBinaryReader& reader, AdvanceVariationsTable& table) {
    Stream* stream = reader.BaseStream();
    const int64_t base = stream->Position();
    const int32_t major = reader.ReadUInt16();
    const int32_t minor = reader.ReadUInt16();
    if (major != 1 || minor != 0)
        return false;
    const uint32_t storeOffset = reader.ReadUInt32();
    const uint32_t advanceOffset = reader.ReadUInt32();
    const uint32_t sideBearingOffset = reader.ReadUInt32();
    if (SeekTo(reader, base, storeOffset))
        table.store_ = ItemVariationStore::Read(reader);
    if (SeekTo(reader, base, advanceOffset))
        table.advanceMapping_ = DeltaSetIndex::Read(reader);
    if (SeekTo(reader, base, sideBearingOffset))
        table.sideBearingMapping_ = DeltaSetIndex::Read(reader);
    return true;
}

double AdvanceVariationsTable::GetAdvanceAdjustment(int32_t glyph, const OtfvInstance& instance) const {
    if (!store_)
        return 0;
    if (!advanceMapping_)
        return store_->GetNetAdjustment(glyph, 0, instance);
    const DeltaSetIndex::Entry& entry = advanceMapping_->GetEntry(glyph);
    return store_->GetNetAdjustment(entry.InnerIndex, entry.OuterIndex, instance);
}

double AdvanceVariationsTable::GetSideBearingAdjustment(int32_t glyph, const OtfvInstance& instance) const {
    if (!store_ || !sideBearingMapping_)
        return 0;
    const DeltaSetIndex::Entry& entry = sideBearingMapping_->GetEntry(glyph);
    return store_->GetNetAdjustment(entry.InnerIndex, entry.OuterIndex, instance);
}

Ref<HvarTable> HvarTable::Read(IO::BigEndianBinaryReader& reader) {
    auto table = MakeRef<HvarTable>();
    return ReadHeader(reader, *table) ? table : nullptr;
}

Ref<VvarTable> VvarTable::Read(IO::BigEndianBinaryReader& reader) {
    auto table = MakeRef<VvarTable>();
    return ReadHeader(reader, *table) ? table : nullptr;
}

Ref<MvarTable> MvarTable::Read(IO::BigEndianBinaryReader& reader) {
    Stream* stream = reader.BaseStream();
    const int64_t base = stream->Position();
    const int32_t major = reader.ReadUInt16();
    const int32_t minor = reader.ReadUInt16();
    const int32_t reserved = reader.ReadUInt16();
    if (major != 1 || minor != 0 || reserved != 0)
        return nullptr;
    const int32_t recordSize = reader.ReadUInt16();
    const int32_t recordCount = reader.ReadUInt16();
    const int32_t storeOffset = reader.ReadUInt16();
    auto table = MakeRef<MvarTable>();
    if (recordCount == 0)
        return table;
    if (recordSize == 0 || storeOffset == 0)
        return nullptr;
    // Each record needs its eight bytes within the stride.
    if (recordSize < 8)
        throw EndOfStreamException();
    stream->SetPosition(base + 12);
    Detail::EnsureVariationData(reader, int64_t{recordSize} * recordCount);
    table->Records.resize(static_cast<size_t>(recordCount));
    for (int32_t i = 0; i < recordCount; ++i) {
        stream->SetPosition(base + 12 + int64_t{i} * recordSize);
        ValueRecord& record = table->Records[static_cast<size_t>(i)];
        std::u16string tag;
        for (int32_t k = 0; k < 4; ++k)
            tag.push_back(static_cast<char16_t>(reader.ReadByte()));
        record.Tag = String(tag);
        record.DeltaSetOuterIndex = reader.ReadUInt16();
        record.DeltaSetInnerIndex = reader.ReadUInt16();
    }
    stream->SetPosition(base + storeOffset);
    table->store_ = ItemVariationStore::Read(reader);
    return table;
}

const MvarTable::ValueRecord* MvarTable::FindRecord(const String& tag) const {
    for (const ValueRecord& record : Records)
        if (record.Tag == tag)
            return &record;
    return nullptr;
}

double MvarTable::GetNetAdjustment(const String& tag, const OtfvInstance& instance) const {
    const ValueRecord* record = FindRecord(tag);
    if (!record || !store_)
        return 0;
    return store_->GetNetAdjustment(record->DeltaSetInnerIndex, record->DeltaSetOuterIndex, instance);
}

}  // namespace Quiren::Fonts
