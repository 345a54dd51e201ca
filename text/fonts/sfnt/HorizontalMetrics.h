// The per-glyph metric tables ('hmtx', 'vmtx'): long metrics for the first glyphs, then bare side
// bearings that reuse the last advance.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

struct HorizontalMetric {
    HorizontalMetric() = default;
    HorizontalMetric(int16_t advanceWidth, int16_t leftSideBearing) noexcept
        : AdvanceWidth(advanceWidth), LeftSideBearing(leftSideBearing) {}
    explicit HorizontalMetric(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;

    int16_t AdvanceWidth = 0;
    int16_t LeftSideBearing = 0;
};

struct VerticalMetric {
    VerticalMetric() = default;
    VerticalMetric(int16_t advanceHeight, int16_t topSideBearing) noexcept
        : AdvanceHeight(advanceHeight), TopSideBearing(topSideBearing) {}
    explicit VerticalMetric(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;

    int16_t AdvanceHeight = 0;
    int16_t TopSideBearing = 0;
};

class HorizontalMetrics : public TTTable {
public:
    HorizontalMetrics(Array<HorizontalMetric> pairs, Array<int16_t> bearings)
        : pairs_(std::move(pairs)), bearings_(std::move(bearings)) {}
    // More long metrics than glyphs raises "The sfnt file is not valid." (the bearing count would
    // be negative); counts the stream cannot hold raise the end-of-stream error before allocating.
    [[nodiscard]] static Ref<HorizontalMetrics> Read(IO::BigEndianBinaryReader& reader,
                                                     int32_t numberOfHMetrics, int32_t numGlyphs);
    void Write(IO::BigEndianBinaryWriter& writer) const override;

    [[nodiscard]] const Array<HorizontalMetric>& WidthPairs() const noexcept { return pairs_; }
    [[nodiscard]] const Array<int16_t>& LeftSideBearings() const noexcept { return bearings_; }
    // Past the pairs: the last advance with the glyph's own bearing. An index beyond the bearings
    // (or past the pairs when there are none) raises the index error.
    [[nodiscard]] HorizontalMetric GetHMetric(int32_t glyphIndex) const;
    // Every glyph then has a long metric.
    void UpdateMetrics(Array<HorizontalMetric> pairs);
    // Ignored beyond the glyphs.
    void UpdateLeftSideBearing(int32_t glyphIndex, int16_t bearing);
    // Shares both arrays with this table.
    [[nodiscard]] Ref<HorizontalMetrics> Clone() const {
        return MakeRef<HorizontalMetrics>(pairs_, bearings_);
    }

private:
    Array<HorizontalMetric> pairs_;
    Array<int16_t> bearings_;
};

class VerticalMetrics : public TTTable {
public:
    // More long metrics than glyphs are cut to the glyph count.
    VerticalMetrics(IO::BigEndianBinaryReader& reader, int32_t numOfLongVerMetrics, int32_t numGlyphs);
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    [[nodiscard]] VerticalMetric GetVMetric(int32_t glyphIndex) const;
    [[nodiscard]] const Array<VerticalMetric>& HeightPairs() const noexcept { return pairs_; }
    [[nodiscard]] const Array<int16_t>& TopSideBearings() const noexcept { return bearings_; }
    // Writable views for varying the metrics in place; the counts stay.
    [[nodiscard]] Array<VerticalMetric>& HeightPairs() noexcept { return pairs_; }
    [[nodiscard]] Array<int16_t>& TopSideBearings() noexcept { return bearings_; }

private:
    Array<VerticalMetric> pairs_;
    Array<int16_t> bearings_;
};

}  // namespace Quiren::Fonts
