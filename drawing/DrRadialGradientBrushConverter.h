// Rewrites a radial gradient as a path gradient for outputs that only have path gradients: the end
// circle as boundary, the focal point (shifted to the apex of the cone of circles) as centre, the
// circle enlarged until it covers the area to fill, and the stops laid out again for that
// enlargement, the start radius and the wrap mode, counted from the boundary.
#pragma once

#include "drawing/DrBrush.h"

namespace Quiren::Drawing {

class DrRadialGradientBrushConverter {
public:
    DrRadialGradientBrushConverter() = delete;

    // Colour cycles laid out at most: a start radius very close to the end radius makes cycles so
    // thin that they could not be drawn apart anyway.
    static constexpr int32_t kMaxColorCycles = 4096;

    // A brush without stops, with an end radius of 0 or with equal radii fails with an argument
    // error: it describes no cycle that could be laid out.
    [[nodiscard]] static Ref<DrPathGradientBrush> Convert(DrRadialGradientBrush& brush,
                                                          const RectangleF& rect);
    // The focal point moved outward to the apex of the cone from the start circle to the end one.
    [[nodiscard]] static PointF CompensateFocalShift(PointF centre, PointF focal, float endRadius,
                                                     float startRadius);
    // Stops counted from the boundary for a covering scale, a radius ratio and a wrap mode.
    [[nodiscard]] static InterpolationColors GetInterpolationColors(const InterpolationColors& stops,
                                                                    float scale, float ratio,
                                                                    WrapMode wrapMode);
};

}  // namespace Quiren::Drawing
