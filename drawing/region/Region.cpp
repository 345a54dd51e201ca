#include "drawing/region/Region.h"

#include <clipper.hpp>

#include <cmath>

#include "base/util/MathUtil.h"
#include "drawing/paths/NativePath.h"
#include "drawing/paths/PathPal.h"

namespace Quiren::Drawing {

namespace {

// The largest coordinate the clipper accepts in its full 64-bit mode.
constexpr double kClipperRange = 4611686018427387903.0;  // 0x3FFFFFFFFFFFFFFF

ClipperLib::Paths ToClipper(const std::vector<Region::Polygon>& polygons) {
    ClipperLib::Paths paths;
    paths.reserve(polygons.size());
    for (const auto& polygon : polygons) {
        ClipperLib::Path path;
        path.reserve(polygon.size());
        for (const auto& p : polygon)
            path.emplace_back(p.X, p.Y);
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Region::Polygon> FromClipper(const ClipperLib::Paths& paths) {
    std::vector<Region::Polygon> polygons;
    polygons.reserve(paths.size());
    for (const auto& path : paths) {
        Region::Polygon polygon;
        polygon.reserve(path.size());
        for (const auto& p : path)
            polygon.push_back({p.X, p.Y});
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

}  // namespace

int64_t Region::ToInteger(float value) noexcept {
    const float scaled = value * kScale;
    if (std::isnan(scaled))
        return 0;
    const double clamped = std::min(std::max(static_cast<double>(scaled), -kClipperRange), kClipperRange);
    return MathUtil::CastDoubleToInt(clamped);
}

Region::Region() {
    MakeInfinite();
}

Region::Region(const RectangleF& rect) {
    SetRectangle(rect);
}

Region::Region(const NativePath& path) {
    Polygon polygon;
    for (PointF p : PathPal::GetPathVertices(path, true))
        polygon.push_back({ToInteger(p.X), ToInteger(p.Y)});
    polygons_.push_back(std::move(polygon));
}

Region Region::FromContours(const std::vector<std::vector<PointF>>& contours) {
    Region region;
    region.polygons_.clear();
    for (const auto& contour : contours) {
        Polygon polygon;
        polygon.reserve(contour.size());
        for (PointF p : contour)
            polygon.push_back({ToInteger(p.X), ToInteger(p.Y)});
        region.polygons_.push_back(std::move(polygon));
    }
    // A union with nothing resolves the contours' own overlaps.
    Region nothing;
    nothing.polygons_.clear();
    region.Union(nothing);
    return region;
}

void Region::SetRectangle(const RectangleF& r) {
    const int64_t left = ToInteger(r.X), top = ToInteger(r.Y), right = ToInteger(r.X + r.Width),
                  bottom = ToInteger(r.Y + r.Height);
    polygons_.assign(1, Polygon{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

void Region::MakeEmpty() {
    SetRectangle({});
}

void Region::MakeInfinite() {
    SetRectangle(RectangleF::FromLTRB(kInfiniteMin, kInfiniteMin, kInfiniteMax, kInfiniteMax));
}

void Region::Combine(const Region& other, ClipOperation operation) {
    // The other's polygons are read before this region's list is emptied, so a region combined
    // with itself is well-defined.
    const ClipperLib::Paths clip = ToClipper(other.polygons_);
    const ClipperLib::Paths subject = ToClipper(polygons_);
    polygons_.clear();
    static constexpr ClipperLib::ClipType kTypes[] = {ClipperLib::ctIntersection, ClipperLib::ctUnion,
                                                      ClipperLib::ctDifference, ClipperLib::ctXor};
    ClipperLib::Paths solution;
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
        if (!clipper.Execute(kTypes[static_cast<int>(operation)], solution, ClipperLib::pftNonZero,
                             ClipperLib::pftNonZero))
            return;
    } catch (const ClipperLib::clipperException&) {
        // A failure of the clipper leaves the region without polygons, as a reported failure does.
        return;
    }
    polygons_ = FromClipper(solution);
}

void Region::Intersect(const Region& other) {
    Combine(other, ClipOperation::Intersection);
}

void Region::Union(const Region& other) {
    Combine(other, ClipOperation::Union);
}

void Region::Xor(const Region& other) {
    Combine(other, ClipOperation::Xor);
}

void Region::Exclude(const Region& other) {
    Combine(other, ClipOperation::Difference);
}

void Region::Complement(const Region& other) {
    Region copy = other.Clone();
    copy.Exclude(*this);
    polygons_ = std::move(copy.polygons_);
}

std::vector<std::vector<PointF>> Region::GetRegionPathPoints() const {
    std::vector<std::vector<PointF>> result;
    result.reserve(polygons_.size());
    for (const auto& polygon : polygons_) {
        std::vector<PointF> points;
        points.reserve(polygon.size() + 1);
        for (const auto& p : polygon)
            points.push_back({static_cast<float>(p.X) / kScale, static_cast<float>(p.Y) / kScale});
        if (!polygon.empty())
            points.push_back(points.front());
        result.push_back(std::move(points));
    }
    return result;
}

}  // namespace Quiren::Drawing
