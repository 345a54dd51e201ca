#include "text/fonts/sfnt/GlyphMetrics.h"

#include "base/util/MathUtil.h"

namespace Quiren::Fonts {

int32_t GlyphMetrics::PointsToDesignUnits(int32_t unitsPerEm, float fontSize, float value) {
    return MathUtil::Truncate(static_cast<double>(value / fontSize * static_cast<float>(unitsPerEm)));
}

Ref<GlyphMetrics> GlyphMetrics::FromPoints(float fontSize, const Drawing::RectangleF& box, int32_t unitsPerEm,
                                           int32_t advanceWidth, int32_t leftSideBearing) {
    auto units = [&](float value) { return PointsToDesignUnits(unitsPerEm, fontSize, value); };
    Ref<GlyphMetrics> metrics = MakeRef<GlyphMetrics>(unitsPerEm, advanceWidth, leftSideBearing, units(box.X),
                                                      units(box.Right()), units(box.Y), units(box.Bottom()));
    metrics->SetFontSize(fontSize);
    return metrics;
}

}  // namespace Quiren::Fonts
