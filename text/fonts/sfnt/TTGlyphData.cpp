#include "text/fonts/sfnt/TTGlyphData.h"

#include <algorithm>

namespace Quiren::Fonts {

void TTGlyphPointCollection::Add(int32_t x, int32_t y, bool onCurve, bool endOfContour) {
    if (!points_.empty() && points_.back().IsEndOfContour() && endOfContour)
        return;
    points_.emplace_back(x, y, onCurve, endOfContour);
    XMin = std::min(x, XMin);
    XMax = std::max(x, XMax);
    YMin = std::min(y, YMin);
    YMax = std::max(y, YMax);
}

void TTGlyphPointCollection::TranslatePoints(int32_t dx, int32_t dy) noexcept {
    for (TTGlyphPoint& point : points_)
        point.Translate(dx, dy);
}

}  // namespace Quiren::Fonts
