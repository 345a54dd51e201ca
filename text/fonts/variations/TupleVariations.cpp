#include "text/fonts/variations/TupleVariations.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/variations/VariationsInternal.h"

namespace Quiren::Fonts {

namespace {

// More axes than any design space uses. It bounds what a store's 4,095 headers can expand to
// when each copies a shared tuple and derives a start and an end from it.
constexpr int32_t kMaxAxisCount = 256;

void CheckAxisCount(int32_t axisCount) {
    if (axisCount < 0 || axisCount > kMaxAxisCount)
        throw InvalidOperationException(u"The Open Type Variations font is invalid.");
}

VariationTuple ReadTuple(IO::BigEndianBinaryReader& reader, int32_t axisCount) {
    Detail::EnsureVariationData(reader, int64_t{2} * axisCount);
    VariationTuple tuple(axisCount);
    for (FixedPoint2Dot14& coordinate : tuple.Coordinates)
        coordinate = FixedPoint2Dot14(reader.ReadInt16());
    return tuple;
}

}  // namespace

VariationRegion VariationRegion::FromPeakTuple(const VariationTuple& peak) {
    const auto axisCount = static_cast<int32_t>(peak.Coordinates.size());
    VariationTuple start(axisCount);
    VariationTuple end(axisCount);
    for (size_t i = 0; i < peak.Coordinates.size(); ++i) {
        if (peak.Coordinates[i].Value() <= 0)
            start.Coordinates[i] = peak.Coordinates[i];
        else
            end.Coordinates[i] = peak.Coordinates[i];
    }
    return VariationRegion(std::move(start), peak, std::move(end));
}

VariationRegion VariationRegion::Read(IO::BigEndianBinaryReader& reader, int32_t axisCount) {
    CheckAxisCount(axisCount);
    Detail::EnsureVariationData(reader, int64_t{6} * axisCount);
    VariationRegion region(axisCount);
    for (size_t i = 0; i < static_cast<size_t>(axisCount); ++i) {
        region.Start->Coordinates[i] = FixedPoint2Dot14(reader.ReadInt16());
        region.Peak->Coordinates[i] = FixedPoint2Dot14(reader.ReadInt16());
        region.End->Coordinates[i] = FixedPoint2Dot14(reader.ReadInt16());
    }
    return region;
}

double VariationRegion::GetScalar(const OtfvInstance& instance) const {
    if (!Start || !Peak || !End)
        return 0;
    double scalar = 1.0;
    const auto& coordinates = instance.NormalizedCoordinates;
    for (size_t i = 0; i < Peak->Coordinates.size(); ++i) {
        if (i >= coordinates.size())
            throw IndexOutOfRangeException();
        auto value = [i](const VariationTuple& tuple) {
            return i < tuple.Coordinates.size() ? tuple.Coordinates[i].Value() / 16384.0 : 0.0;
        };
        const double s = value(*Start);
        const double p = value(*Peak);
        const double e = value(*End);
        const double v = coordinates[i].Value() / 16384.0;
        if (s > p || p > e || (s < 0 && e > 0 && p != 0) || p == 0)
            continue;
        if (v < s || v > e)
            return 0;
        if (std::fabs(v - p) < 1e-10)
            continue;
        scalar *= v < p ? (v - s) / (p - s) : (e - v) / (e - p);
    }
    return scalar;
}

TupleVariationHeader TupleVariationHeader::Read(IO::BigEndianBinaryReader& reader, int32_t axisCount,
                                                const std::vector<VariationTuple>* sharedTuples) {
    TupleVariationHeader header;
    header.VariationDataSize = reader.ReadUInt16();
    const int32_t tupleIndex = reader.ReadUInt16();
    header.PrivatePointNumbers = (tupleIndex & 0x2000) != 0;
    VariationTuple peak(0);
    if (tupleIndex & 0x8000) {
        peak = ReadTuple(reader, axisCount);
    } else {
        if (!sharedTuples || sharedTuples->empty())
            return header;  // no tuples: the region never applies
        const auto index = static_cast<size_t>(tupleIndex & 0x0FFF);
        if (index >= sharedTuples->size())
            throw IndexOutOfRangeException();
        peak = (*sharedTuples)[index];
    }
    if (tupleIndex & 0x4000) {
        VariationTuple start = ReadTuple(reader, axisCount);
        VariationTuple end = ReadTuple(reader, axisCount);
        header.Region = VariationRegion(std::move(start), std::move(peak), std::move(end));
    } else {
        header.Region = VariationRegion::FromPeakTuple(peak);
    }
    return header;
}

int32_t PerTupleVariationData::FindPointIndex(int32_t pointNumber) const {
    if (!PointNumbers)
        return static_cast<uint16_t>(pointNumber);
    for (size_t i = 0; i < PointNumbers->size(); ++i)
        if ((*PointNumbers)[i] == static_cast<int16_t>(pointNumber))
            return static_cast<int32_t>(i);
    return -1;
}

double PerTupleVariationData::GetDelta(int32_t pointNumber, bool isX) const {
    const int32_t index = FindPointIndex(pointNumber);
    const std::vector<int16_t>& deltas = isX ? Deltas1 : Deltas2;
    if (index < 0 || static_cast<size_t>(index) >= deltas.size())
        return 0;
    return deltas[static_cast<size_t>(index)] * Scalar;
}

double GlyphVariationData::GetNetValueAdjust(int32_t pointNumber, bool isX) const {
    double sum = 0;
    for (const Ref<PerTupleVariationData>& tuple : data_)
        sum += tuple->GetDelta(pointNumber, isX);
    return sum;
}

Ref<TupleVariationStore> TupleVariationStore::Read(IO::BigEndianBinaryReader& reader, int64_t base,
                                                   int32_t axisCount,
                                                   const std::vector<VariationTuple>* sharedTuples) {
    CheckAxisCount(axisCount);
    auto store = MakeRef<TupleVariationStore>();
    store->reader_ = &reader;
    const int32_t count = reader.ReadUInt16();
    const int32_t dataOffset = reader.ReadUInt16();
    const int32_t headers = count & 0x0FFF;
    // Every header takes at least its four bytes.
    Detail::EnsureVariationData(reader, int64_t{4} * headers);
    store->Headers.reserve(static_cast<size_t>(headers));
    for (int32_t i = 0; i < headers; ++i)
        store->Headers.push_back(TupleVariationHeader::Read(reader, axisCount, sharedTuples));
    reader.BaseStream()->SetPosition(base + dataOffset);
    if (count & 0x8000)
        store->sharedPointNumbers_ = ReadPackedPointNumbers(reader);
    store->dataStart_ = reader.BaseStream()->Position();
    return store;
}

int64_t TupleVariationStore::GetTupleOffset(int32_t headerIndex) const {
    int64_t offset = dataStart_;
    for (int32_t i = 0; i < headerIndex && static_cast<size_t>(i) < Headers.size(); ++i)
        offset += Headers[static_cast<size_t>(i)].VariationDataSize;
    return offset;
}

Ref<PerTupleVariationData> TupleVariationStore::ReadPerTupleVariationData(int32_t headerIndex,
                                                                          int32_t pointCount,
                                                                          bool withYDeltas) {
    const TupleVariationHeader& header = Headers.at(static_cast<size_t>(headerIndex));
    reader_->BaseStream()->SetPosition(GetTupleOffset(headerIndex));
    auto data = MakeRef<PerTupleVariationData>();
    data->PointNumbers = header.PrivatePointNumbers ? ReadPackedPointNumbers(*reader_) : sharedPointNumbers_;
    const int32_t count = data->PointNumbers ? static_cast<int32_t>(data->PointNumbers->size()) : pointCount;
    data->Deltas1 = ReadPackedDeltas(*reader_, count);
    if (withYDeltas)
        data->Deltas2 = ReadPackedDeltas(*reader_, count);
    return data;
}

int32_t TupleVariationStore::ReadPackedPointCount(IO::BigEndianBinaryReader& reader) {
    const int32_t first = reader.ReadByte();
    if ((first & 0x80) == 0)
        return first;
    return (first & 0x7F) << 8 | reader.ReadByte();
}

std::optional<std::vector<int16_t>> TupleVariationStore::ReadPackedPointNumbers(
    IO::BigEndianBinaryReader& reader) {
    const int32_t count = ReadPackedPointCount(reader);
    if (count == 0)
        return std::nullopt;
    std::vector<int16_t> points;
    points.reserve(static_cast<size_t>(count));
    uint16_t last = 0;
    while (static_cast<int32_t>(points.size()) < count) {
        const int32_t control = reader.ReadByte();
        const int32_t run = (control & 0x7F) + 1;
        for (int32_t i = 0; i < run && static_cast<int32_t>(points.size()) < count; ++i) {
            const uint16_t value = (control & 0x80) ? reader.ReadUInt16() : reader.ReadByte();
            last = points.empty() ? value : static_cast<uint16_t>(last + value);
            points.push_back(static_cast<int16_t>(last));
        }
    }
    return points;
}

std::vector<int16_t> TupleVariationStore::ReadPackedDeltas(IO::BigEndianBinaryReader& reader, int32_t count) {
    std::vector<int16_t> deltas;
    if (count <= 0)
        return deltas;
    deltas.reserve(static_cast<size_t>(count));
    while (static_cast<int32_t>(deltas.size()) < count) {
        const int32_t control = reader.ReadByte();
        const int32_t run = std::min((control & 0x3F) + 1, count - static_cast<int32_t>(deltas.size()));
        for (int32_t i = 0; i < run; ++i) {
            if (control & 0x80)
                deltas.push_back(0);
            else if (control & 0x40)
                deltas.push_back(reader.ReadInt16());
            else
                deltas.push_back(reader.ReadSByte());
        }
    }
    return deltas;
}

Ref<GvarTable> GvarTable::Read(IO::BigEndianBinaryReader& reader) {
    Stream* stream = reader.BaseStream();
    const int64_t start = stream->Position();
    reader.ReadUInt16();
    reader.ReadUInt16();
    auto table = MakeRef<GvarTable>();
    table->reader_ = &reader;
    table->axisCount_ = reader.ReadUInt16();
    CheckAxisCount(table->axisCount_);
    const int32_t sharedCount = reader.ReadUInt16();
    const uint32_t sharedOffset = reader.ReadUInt32();
    const int32_t glyphCount = reader.ReadUInt16();
    const bool longOffsets = (reader.ReadUInt16() & 1) != 0;
    const uint32_t dataOffset = reader.ReadUInt32();
    Detail::EnsureVariationData(reader, int64_t{longOffsets ? 4 : 2} * (glyphCount + 1));
    table->offsets_.reserve(static_cast<size_t>(glyphCount) + 1);
    for (int32_t i = 0; i <= glyphCount; ++i) {
        const int64_t offset = longOffsets ? int64_t{reader.ReadUInt32()} : int64_t{reader.ReadUInt16()} * 2;
        table->offsets_.push_back(start + dataOffset + offset);
    }
    if (sharedCount != 0) {
        stream->SetPosition(start + sharedOffset);
        Detail::EnsureVariationData(reader, int64_t{2} * table->axisCount_ * sharedCount);
        std::vector<VariationTuple> shared;
        shared.reserve(static_cast<size_t>(sharedCount));
        for (int32_t i = 0; i < sharedCount; ++i)
            shared.push_back(ReadTuple(reader, table->axisCount_));
        table->sharedTuples_ = std::move(shared);
    }
    table->cache_.resize(static_cast<size_t>(glyphCount));
    return table;
}

Ref<GlyphVariationData> GvarTable::GetGlyphVariationData(int32_t glyphIndex, int32_t pointCount,
                                                         const OtfvInstance& instance) {
    const auto glyph = static_cast<uint16_t>(glyphIndex);
    if (glyph >= cache_.size())
        throw IndexOutOfRangeException();
    if (cache_[glyph])
        return cache_[glyph];
    if (static_cast<size_t>(glyph) + 1 >= offsets_.size() || offsets_[glyph] == offsets_[glyph + 1])
        return nullptr;
    reader_->BaseStream()->SetPosition(offsets_[glyph]);
    Ref<TupleVariationStore> store = TupleVariationStore::Read(*reader_, offsets_[glyph], axisCount_,
                                                               sharedTuples_ ? &*sharedTuples_ : nullptr);
    auto data = MakeRef<GlyphVariationData>();
    for (size_t h = 0; h < store->Headers.size(); ++h) {
        const double scalar = store->Headers[h].Region.GetScalar(instance);
        if (scalar == 0)
            continue;
        Ref<PerTupleVariationData> tuple =
            store->ReadPerTupleVariationData(static_cast<int32_t>(h), pointCount + 4, true);
        tuple->Scalar = scalar;
        data->AddPerTupleData(tuple);
    }
    cache_[glyph] = data;
    return data;
}

Ref<CvarTable> CvarTable::Read(IO::BigEndianBinaryReader& reader, int32_t axisCount) {
    const int64_t base = reader.BaseStream()->Position();
    reader.ReadInt16();
    reader.ReadInt16();
    auto table = MakeRef<CvarTable>();
    table->store_ = TupleVariationStore::Read(reader, base, axisCount, nullptr);
    return table;
}

void CvarTable::AdjustCvt(Array<int16_t>& values, const OtfvInstance& instance) {
    std::vector<Ref<PerTupleVariationData>> kept;
    for (size_t h = 0; h < store_->Headers.size(); ++h) {
        const double scalar = store_->Headers[h].Region.GetScalar(instance);
        if (scalar == 0)
            continue;
        Ref<PerTupleVariationData> tuple =
            store_->ReadPerTupleVariationData(static_cast<int32_t>(h), values.Length(), false);
        tuple->Scalar = scalar;
        kept.push_back(tuple);
    }
    // Each tuple's deltas are summed into the values they move, tuple by tuple in order: the same
    // sums as looking every value up in every tuple, without the search per value.
    const auto count = static_cast<size_t>(values.Length());
    std::vector<double> net(count, 0.0);
    for (const Ref<PerTupleVariationData>& tuple : kept) {
        if (!tuple->PointNumbers) {
            for (size_t k = 0; k < count; ++k)
                net[k] += tuple->GetDelta(static_cast<int32_t>(k), true);
            continue;
        }
        // A value is moved by the first entry naming it (as a 16-bit number).
        std::vector<bool> seen(65536, false);
        const std::vector<int16_t>& points = *tuple->PointNumbers;
        for (size_t i = 0; i < points.size() && i < tuple->Deltas1.size(); ++i) {
            const auto point = static_cast<uint16_t>(points[i]);
            if (seen[point])
                continue;
            seen[point] = true;
            for (size_t k = point; k < count; k += 65536)
                net[k] += tuple->Deltas1[i] * tuple->Scalar;
        }
    }
    for (size_t k = 0; k < count; ++k)
        values[static_cast<int32_t>(k)] =
            OtfvUtils::ApplyAdjustInt16(values[static_cast<int32_t>(k)], net[k]);
}

}  // namespace Quiren::Fonts
