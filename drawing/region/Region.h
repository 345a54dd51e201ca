// The geometric form of a region: polygons with integer coordinates (drawing units × 10000, so
// 1/10000 of a unit is kept), combined by the polygon clipper with the non-zero rule. Coordinates
// that are NaN become 0 and those beyond the clipper's range are clamped to it; a clipper failure
// leaves the region with no polygons. Holds no native resources.
#pragma once

#include <cstdint>
#include <vector>

#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"

namespace Quiren::Drawing {

class NativePath;

class Region {
public:
    struct IntPoint {
        int64_t X = 0;
        int64_t Y = 0;
        friend bool operator==(const IntPoint&, const IntPoint&) = default;
    };
    using Polygon = std::vector<IntPoint>;

    static constexpr float kScale = 10000;
    static constexpr float kInfiniteMin = -4194304;
    static constexpr float kInfiniteMax = 8388608;

    // The infinite region.
    Region();
    explicit Region(const RectangleF& rect);
    // One polygon through the vertices of all figures; the fill mode plays no part.
    explicit Region(const NativePath& path);
    // One polygon per contour, merged by the non-zero rule: overlaps join, holes wound the other
    // way stay holes.
    [[nodiscard]] static Region FromContours(const std::vector<std::vector<PointF>>& contours);

    void MakeEmpty();
    void MakeInfinite();
    void Intersect(const Region& other);
    void Union(const Region& other);
    void Xor(const Region& other);
    // This minus the other.
    void Exclude(const Region& other);
    // The other minus this.
    void Complement(const Region& other);
    [[nodiscard]] Region Clone() const { return *this; }

    // One array per polygon in drawing units, closed by the first point again.
    [[nodiscard]] std::vector<std::vector<PointF>> GetRegionPathPoints() const;
    [[nodiscard]] const std::vector<Polygon>& Polygons() const noexcept { return polygons_; }
    // The integer form of a drawing coordinate: scaled in single precision, truncated toward zero.
    [[nodiscard]] static int64_t ToInteger(float value) noexcept;

private:
    enum class ClipOperation { Intersection, Union, Difference, Xor };
    void Combine(const Region& other, ClipOperation operation);
    void SetRectangle(const RectangleF& rect);

    std::vector<Polygon> polygons_;
};

}  // namespace Quiren::Drawing
