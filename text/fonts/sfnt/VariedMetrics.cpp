// The metric tables at a variable font's instance: defined here, beside the tables they change,
// so that the variation readers below stay free of the font-file tables.
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/variations/MetricVariations.h"

namespace Quiren::Fonts {

void HvarTable::UpdateHmtx(HorizontalMetrics& hmtx, HorizontalHeader& hhea,
                           const OtfvInstance& instance) const {
    const int32_t count = hmtx.WidthPairs().Length() + hmtx.LeftSideBearings().Length();
    Array<HorizontalMetric> varied(count);
    for (int32_t glyph = 0; glyph < count; ++glyph) {
        const HorizontalMetric metric = hmtx.GetHMetric(glyph);
        varied[glyph] = HorizontalMetric(
            OtfvUtils::ApplyAdjustInt16(metric.AdvanceWidth, GetAdvanceWidthAdjustment(glyph, instance)),
            OtfvUtils::ApplyAdjustInt16(metric.LeftSideBearing, GetLsbAdjustment(glyph, instance)));
    }
    hmtx.UpdateMetrics(std::move(varied));
    hhea.NumberOfMetrics = static_cast<uint16_t>(count);
}

void VvarTable::UpdateVmtx(VerticalMetrics& vmtx, const OtfvInstance& instance) const {
    Array<VerticalMetric>& pairs = vmtx.HeightPairs();
    for (int32_t j = 0; j < pairs.Length(); ++j) {
        pairs[j].AdvanceHeight =
            OtfvUtils::ApplyAdjustInt16(pairs[j].AdvanceHeight, GetAdvanceHeightAdjustment(j, instance));
        pairs[j].TopSideBearing =
            OtfvUtils::ApplyAdjustInt16(pairs[j].TopSideBearing, GetTsbAdjustment(j, instance));
    }
    Array<int16_t>& bearings = vmtx.TopSideBearings();
    for (int32_t i = 0; i < bearings.Length(); ++i)
        bearings[i] =
            OtfvUtils::ApplyAdjustInt16(bearings[i], GetTsbAdjustment(pairs.Length() + i, instance));
}

}  // namespace Quiren::Fonts
