// One glyph's box, advance and bearing in design units, with conversions to points.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/drawing/RectangleF.h"

namespace Quiren::Fonts {

// Single-precision throughout. A units-per-em of 0 gives non-finite point values.
class GlyphMetrics : public Object {
public:
    GlyphMetrics(int32_t unitsPerEm, int32_t advanceWidth, int32_t leftSideBearing, int32_t xMin,
                 int32_t xMax, int32_t yMin, int32_t yMax) noexcept
        : unitsPerEm_(unitsPerEm),
          xMin_(xMin),
          xMax_(xMax),
          yMin_(yMin),
          yMax_(yMax),
          advanceWidth_(advanceWidth),
          leftSideBearing_(leftSideBearing) {}
    // The box in points (its top gives yMin); advance and bearing already in design units.
    [[nodiscard]] static Ref<GlyphMetrics> FromPoints(float fontSize, const Drawing::RectangleF& box,
                                                      int32_t unitsPerEm, int32_t advanceWidth,
                                                      int32_t leftSideBearing);
    // (value / fontSize) * unitsPerEm, truncated toward zero.
    [[nodiscard]] static int32_t PointsToDesignUnits(int32_t unitsPerEm, float fontSize, float value);
    [[nodiscard]] float DesignUnitsToPoints(int32_t value) const noexcept {
        return static_cast<float>(value) / static_cast<float>(unitsPerEm_) * fontSize_;
    }

    [[nodiscard]] int32_t UnitsPerEm() const noexcept { return unitsPerEm_; }
    [[nodiscard]] int32_t XMin() const noexcept { return xMin_; }
    [[nodiscard]] int32_t XMax() const noexcept { return xMax_; }
    [[nodiscard]] int32_t YMin() const noexcept { return yMin_; }
    [[nodiscard]] int32_t YMax() const noexcept { return yMax_; }
    [[nodiscard]] int32_t AdvanceWidth() const noexcept { return advanceWidth_; }
    [[nodiscard]] int32_t LeftSideBearing() const noexcept { return leftSideBearing_; }
    [[nodiscard]] float FontSize() const noexcept { return fontSize_; }
    void SetFontSize(float value) noexcept { fontSize_ = value; }

    [[nodiscard]] float XMinPoints() const noexcept { return DesignUnitsToPoints(xMin_); }
    [[nodiscard]] float XMaxPoints() const noexcept { return DesignUnitsToPoints(xMax_); }
    [[nodiscard]] float YMinPoints() const noexcept { return DesignUnitsToPoints(yMin_); }
    [[nodiscard]] float YMaxPoints() const noexcept { return DesignUnitsToPoints(yMax_); }
    [[nodiscard]] float AdvanceWidthPoints() const noexcept { return DesignUnitsToPoints(advanceWidth_); }
    [[nodiscard]] float LeftSideBearingPoints() const noexcept {
        return DesignUnitsToPoints(leftSideBearing_);
    }
    [[nodiscard]] Drawing::RectangleF GlyphBoxWithoutOffsets() const noexcept {
        return Drawing::RectangleF::FromLTRB(XMinPoints(), YMinPoints(), XMaxPoints(), YMaxPoints());
    }
    // The advance box moved by the bearing, with the glyph's vertical extent.
    [[nodiscard]] Drawing::RectangleF GlyphBoxPoints() const noexcept {
        return Drawing::RectangleF::FromLTRB(LeftSideBearingPoints(), YMinPoints(),
                                             AdvanceWidthPoints() + LeftSideBearingPoints(), YMaxPoints());
    }

private:
    int32_t unitsPerEm_ = 0;
    int32_t xMin_ = 0;
    int32_t xMax_ = 0;
    int32_t yMin_ = 0;
    int32_t yMax_ = 0;
    int32_t advanceWidth_ = 0;
    int32_t leftSideBearing_ = 0;
    float fontSize_ = 0;
};

}  // namespace Quiren::Fonts
