#include "drawing/paths/NativePath.h"

#include <algorithm>
#include <cmath>

namespace Quiren::Drawing {

namespace {

bool IsFinite(PointF p) noexcept {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// The longest chord a flattened curve keeps: short enough that samples one unit apart never
// share a chord.
constexpr double kMaxChordLength = 0.25;

double PolygonLength(std::span<const PointF> pts) noexcept {
    double total = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        total += std::hypot(double{pts[i].X} - pts[i - 1].X, double{pts[i].Y} - pts[i - 1].Y);
    return total;
}

int32_t ChordCount(std::span<const PointF> pts) noexcept {
    const double pieces = std::ceil(PolygonLength(pts) / kMaxChordLength);
    if (!(pieces >= 1))
        return 1;
    return static_cast<int32_t>(std::min(pieces, double{NativeContourMeasure::kMaxChordsPerCurve}));
}

PointF Conic(const std::array<PointF, 4>& p, float w, double t) noexcept {
    const double u = 1 - t;
    const double a = u * u, b = 2 * w * t * u, c = t * t, d = a + b + c;
    return {static_cast<float>((a * p[0].X + b * p[1].X + c * p[2].X) / d),
            static_cast<float>((a * p[0].Y + b * p[1].Y + c * p[2].Y) / d)};
}

PointF Cubic(const std::array<PointF, 4>& p, double t) noexcept {
    const double u = 1 - t;
    const double k0 = u * u * u, k1 = 3 * t * u * u, k2 = 3 * t * t * u, k3 = t * t * t;
    return {static_cast<float>(k0 * p[0].X + k1 * p[1].X + k2 * p[2].X + k3 * p[3].X),
            static_cast<float>(k0 * p[0].Y + k1 * p[1].Y + k2 * p[2].Y + k3 * p[3].Y)};
}

}  // namespace

void NativePath::EnsureMove() {
    if (needsMove_)
        MoveTo(lastMove_);
}

void NativePath::MoveTo(PointF p) {
    verbs_.push_back(PathVerb::Move);
    points_.push_back(p);
    lastMove_ = p;
    needsMove_ = false;
}

void NativePath::LineTo(PointF p) {
    EnsureMove();
    verbs_.push_back(PathVerb::Line);
    points_.push_back(p);
    masks_ |= kLineMask;
}

void NativePath::QuadTo(PointF control, PointF end) {
    EnsureMove();
    verbs_.push_back(PathVerb::Quad);
    points_.insert(points_.end(), {control, end});
    masks_ |= kQuadMask;
}

void NativePath::ConicTo(PointF control, PointF end, float weight) {
    EnsureMove();
    verbs_.push_back(PathVerb::Conic);
    points_.insert(points_.end(), {control, end});
    conicWeights_.push_back(weight);
    masks_ |= kConicMask;
}

void NativePath::CubicTo(PointF c1, PointF c2, PointF end) {
    EnsureMove();
    verbs_.push_back(PathVerb::Cubic);
    points_.insert(points_.end(), {c1, c2, end});
    masks_ |= kCubicMask;
}

void NativePath::Close() {
    if (!verbs_.empty() && verbs_.back() != PathVerb::Close)
        verbs_.push_back(PathVerb::Close);
    needsMove_ = true;
}

int32_t NativePath::CountContours() const noexcept {
    return static_cast<int32_t>(std::count(verbs_.begin(), verbs_.end(), PathVerb::Move));
}

PathVerb NativePath::Iterator::CloseContour(std::array<PointF, 4>& pts) {
    if (!(last_ == moveTo_) && !closeLinePending_) {
        closeLinePending_ = true;
        pts[0] = last_;
        pts[1] = moveTo_;
        last_ = moveTo_;
        return PathVerb::Line;
    }
    closeLinePending_ = false;
    contourOpen_ = false;
    pts[0] = moveTo_;
    return PathVerb::Close;
}

PathVerb NativePath::Iterator::Next(std::array<PointF, 4>& pts) {
    const auto& verbs = path_.verbs_;
    const auto& points = path_.points_;
    // A contour ends at the next move or at the end: forced closing adds its line and close.
    const bool atContourEnd = verb_ >= verbs.size() || verbs[verb_] == PathVerb::Move;
    if (forceClose_ && contourOpen_ && atContourEnd)
        return CloseContour(pts);
    if (verb_ >= verbs.size())
        return PathVerb::Done;
    const PathVerb verb = verbs[verb_];
    switch (verb) {
        case PathVerb::Move:
            ++verb_;
            moveTo_ = last_ = pts[0] = points[point_++];
            contourOpen_ = true;
            return verb;
        case PathVerb::Line:
            ++verb_;
            pts[0] = last_;
            last_ = pts[1] = points[point_++];
            return verb;
        case PathVerb::Quad:
        case PathVerb::Conic:
            ++verb_;
            pts[0] = last_;
            pts[1] = points[point_++];
            last_ = pts[2] = points[point_++];
            conicWeight_ = verb == PathVerb::Conic ? path_.conicWeights_[weight_++] : 1;
            return verb;
        case PathVerb::Cubic:
            ++verb_;
            pts[0] = last_;
            pts[1] = points[point_++];
            pts[2] = points[point_++];
            last_ = pts[3] = points[point_++];
            return verb;
        case PathVerb::Close:
            if (forceClose_ && contourOpen_) {
                const PathVerb closing = CloseContour(pts);
                if (closing == PathVerb::Close)
                    ++verb_;
                return closing;
            }
            ++verb_;
            contourOpen_ = false;
            last_ = moveTo_;
            pts[0] = moveTo_;
            return PathVerb::Close;
        case PathVerb::Done:
            break;
    }
    return PathVerb::Done;
}

NativeContourMeasure::NativeContourMeasure(const NativePath& path) {
    NativePath::Iterator it(path, false);
    std::array<PointF, 4> pts;
    bool started = false;
    for (PathVerb verb = it.Next(pts); verb != PathVerb::Done; verb = it.Next(pts)) {
        if (verb == PathVerb::Move) {
            if (started)
                break;
            started = true;
            AddPoint(pts[0]);
            continue;
        }
        if (verb == PathVerb::Close)
            break;
        if (verb == PathVerb::Line) {
            AddPoint(pts[1]);
            continue;
        }
        const size_t count = verb == PathVerb::Cubic ? 4 : 3;
        const int32_t chords = ChordCount(std::span(pts).first(count));
        const float weight = verb == PathVerb::Conic ? it.ConicWeight() : 1;
        for (int32_t k = 1; k <= chords; ++k) {
            const double t = static_cast<double>(k) / chords;
            AddPoint(verb == PathVerb::Cubic ? Cubic(pts, t) : Conic(pts, weight, t));
        }
    }
}

void NativeContourMeasure::AddPoint(PointF p) {
    if (!IsFinite(p))
        return;
    if (!points_.empty())
        length_ += std::hypot(double{p.X} - points_.back().X, double{p.Y} - points_.back().Y);
    points_.push_back(p);
    distances_.push_back(length_);
}

bool NativeContourMeasure::GetPosTan(double distance, PointF& position, PointF& tangent) const {
    if (points_.size() < 2 || !(length_ > 0))
        return false;
    distance = std::clamp(std::isnan(distance) ? 0.0 : distance, 0.0, length_);
    // The chord holding the distance: the first whose end reaches it and that has a length.
    auto it = std::lower_bound(distances_.begin() + 1, distances_.end(), distance);
    if (it == distances_.end())
        --it;
    size_t i = static_cast<size_t>(it - distances_.begin());
    while (i + 1 < distances_.size() && distances_[i] == distances_[i - 1])
        ++i;
    const PointF a = points_[i - 1], b = points_[i];
    const double chord = distances_[i] - distances_[i - 1];
    const double t = chord > 0 ? (distance - distances_[i - 1]) / chord : 0;
    position = {static_cast<float>(a.X + (b.X - a.X) * t), static_cast<float>(a.Y + (b.Y - a.Y) * t)};
    tangent = chord > 0
                  ? PointF{static_cast<float>((b.X - a.X) / chord), static_cast<float>((b.Y - a.Y) / chord)}
                  : PointF{};
    return true;
}

}  // namespace Quiren::Drawing
