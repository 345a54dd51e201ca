#include "text/fonts/sfnt/HorizontalMetrics.h"

#include <algorithm>

#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

namespace {

template <typename TMetric>
void ReadArrays(IO::BigEndianBinaryReader& reader, int32_t pairCount, int32_t numGlyphs,
                Array<TMetric>& pairs, Array<int16_t>& bearings) {
    if (pairCount < 0 || numGlyphs < pairCount)
        throw InvalidOperationException(u"The sfnt file is not valid.");
    Detail::EnsureAvailable(reader, int64_t{4} * pairCount + int64_t{2} * (numGlyphs - pairCount));
    pairs = Array<TMetric>(pairCount);
    for (TMetric& pair : pairs)
        pair = TMetric(reader);
    bearings = Array<int16_t>(numGlyphs - pairCount);
    for (int16_t& bearing : bearings)
        bearing = reader.ReadInt16();
}

template <typename TMetric>
void WriteArrays(IO::BigEndianBinaryWriter& writer, const Array<TMetric>& pairs,
                 const Array<int16_t>& bearings) {
    for (const TMetric& pair : pairs)
        pair.Write(writer);
    for (int16_t bearing : bearings)
        writer.WriteUInt16(static_cast<uint16_t>(bearing));
}

int16_t AdvanceOf(const HorizontalMetric& metric) {
    return metric.AdvanceWidth;
}
int16_t AdvanceOf(const VerticalMetric& metric) {
    return metric.AdvanceHeight;
}

// Past the pairs a glyph takes the last advance and its own bearing.
template <typename TMetric>
TMetric Lookup(const Array<TMetric>& pairs, const Array<int16_t>& bearings, int32_t glyphIndex) {
    if (glyphIndex >= 0 && glyphIndex < pairs.Length())
        return pairs[glyphIndex];
    if (pairs.Length() == 0)
        throw IndexOutOfRangeException();
    const TMetric& last = pairs[pairs.Length() - 1];
    return TMetric(AdvanceOf(last), bearings[glyphIndex - pairs.Length()]);
}

}  // namespace

HorizontalMetric::HorizontalMetric(IO::BigEndianBinaryReader& reader)
    : AdvanceWidth(reader.ReadInt16()), LeftSideBearing(reader.ReadInt16()) {}

void HorizontalMetric::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteInt16(AdvanceWidth);
    writer.WriteInt16(LeftSideBearing);
}

VerticalMetric::VerticalMetric(IO::BigEndianBinaryReader& reader)
    : AdvanceHeight(reader.ReadInt16()), TopSideBearing(reader.ReadInt16()) {}

void VerticalMetric::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteInt16(AdvanceHeight);
    writer.WriteInt16(TopSideBearing);
}

Ref<HorizontalMetrics> HorizontalMetrics::Read(IO::BigEndianBinaryReader& reader, int32_t numberOfHMetrics,
                                               int32_t numGlyphs) {
    Array<HorizontalMetric> pairs;
    Array<int16_t> bearings;
    ReadArrays(reader, numberOfHMetrics, numGlyphs, pairs, bearings);
    return MakeRef<HorizontalMetrics>(std::move(pairs), std::move(bearings));
}

void HorizontalMetrics::Write(IO::BigEndianBinaryWriter& writer) const {
    WriteArrays(writer, pairs_, bearings_);
}

HorizontalMetric HorizontalMetrics::GetHMetric(int32_t glyphIndex) const {
    return Lookup(pairs_, bearings_, glyphIndex);
}

void HorizontalMetrics::UpdateMetrics(Array<HorizontalMetric> pairs) {
    pairs_ = std::move(pairs);
    bearings_ = Array<int16_t>(0);
}

void HorizontalMetrics::UpdateLeftSideBearing(int32_t glyphIndex, int16_t bearing) {
    if (glyphIndex < 0)
        return;
    if (glyphIndex < pairs_.Length())
        pairs_[glyphIndex].LeftSideBearing = bearing;
    else if (glyphIndex - pairs_.Length() < bearings_.Length())
        bearings_[glyphIndex - pairs_.Length()] = bearing;
}

VerticalMetrics::VerticalMetrics(IO::BigEndianBinaryReader& reader, int32_t numOfLongVerMetrics,
                                 int32_t numGlyphs) {
    ReadArrays(reader, std::min(numOfLongVerMetrics, numGlyphs), numGlyphs, pairs_, bearings_);
}

void VerticalMetrics::Write(IO::BigEndianBinaryWriter& writer) const {
    WriteArrays(writer, pairs_, bearings_);
}

VerticalMetric VerticalMetrics::GetVMetric(int32_t glyphIndex) const {
    return Lookup(pairs_, bearings_, glyphIndex);
}

}  // namespace Quiren::Fonts
