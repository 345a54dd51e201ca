#include "drawing/paths/PathPal.h"

#include <cmath>

#include "base/util/MathUtil.h"
#include "drawing/geometry/GeometryUtil.h"

namespace Quiren::Drawing {

namespace {

class PathBuilder final : public IDrPathVisitor {
public:
    NativePath native;

    bool VisitFigureStart(DrPathFigure&) override {
        atFigureStart_ = true;
        return true;
    }
    bool VisitFigureEnd(DrPathFigure& figure) override {
        if (!atFigureStart_ && figure.IsClosed())
            native.Close();
        return true;
    }
    bool VisitPolyLineSegment(DrPolyLineSegment& segment) override {
        for (PointF p : segment.Points()->Span())
            Emit(p);
        return true;
    }
    bool VisitBezierSegment(DrBezierSegment& segment) override {
        Emit(segment.StartPoint());
        native.CubicTo(segment.ControlPoint1(), segment.ControlPoint2(), segment.EndPoint());
        return true;
    }

private:
    void Emit(PointF p) {
        if (atFigureStart_) {
            native.MoveTo(p);
            atFigureStart_ = false;
        } else {
            native.LineTo(p);
        }
    }

    bool atFigureStart_ = true;
};

}  // namespace

NativePath PathPal::ToNative(DrPath& path) {
    PathBuilder builder;
    builder.native.SetFillType(path.FillMode() == DrPath::kWinding ? PathFillType::Winding
                                                                   : PathFillType::EvenOdd);
    path.Accept(builder);
    return std::move(builder.native);
}

Ref<DrPath> PathPal::FromNative(const NativePath& native) {
    auto path = DrPath::Create();
    auto figure = DrPathFigure::Create();
    path->AddFigure(figure);
    NativePath::Iterator it(native, true);
    std::array<PointF, 4> pts;
    for (PathVerb verb = it.Next(pts); verb != PathVerb::Done; verb = it.Next(pts)) {
        switch (verb) {
            case PathVerb::Move:
                if (figure->Count() > 0) {
                    figure = DrPathFigure::Create();
                    path->AddFigure(figure);
                }
                break;
            case PathVerb::Line:
                figure->AddLine(pts[0], pts[1]);
                break;
            case PathVerb::Quad:
                figure->AddSegment(DrBezierSegment::CreateQuadratic(pts[0], pts[1], pts[2]));
                break;
            case PathVerb::Cubic:
                figure->AddPolyBezier(pts);
                break;
            case PathVerb::Close:
                figure->SetIsClosed(true);
                break;
            case PathVerb::Conic:
            case PathVerb::Done:
                break;
        }
    }
    return path;
}

std::vector<PointF> PathPal::GetPathVertices(const NativePath& path, bool allowComplex) {
    std::vector<PointF> result;
    if (!allowComplex && IsComplexPath(path))
        return result;
    const uint32_t curves = NativePath::kQuadMask | NativePath::kConicMask | NativePath::kCubicMask;
    if ((path.SegmentMasks() & curves) == 0) {
        for (PointF p : path.Points()) {
            if (result.empty() || !GeometryUtil::ArePointsEqual(result.back(), p))
                result.push_back(p);
        }
        return result;
    }
    const NativeContourMeasure measure(path);
    const double length = measure.Length();
    if (!std::isfinite(length))
        return result;
    const double samples = std::min(std::floor(length) + 1, double{kMaxVertexSamples});
    const int32_t n = MathUtil::DoubleToInt(samples);
    PointF previousTangent;
    for (int32_t j = 0; j < n; ++j) {
        // One sample (a contour under one unit) is its start.
        const double distance = n > 1 ? j * length / (n - 1) : 0;
        PointF position, tangent;
        if (!measure.GetPosTan(distance, position, tangent)) {
            if (j == 0 && n == 1 && !path.Points().empty())
                result.push_back(path.Points()[0]);
            break;
        }
        if (j == 0 ||
            !MathUtil::AreEqual(static_cast<double>(tangent.X), static_cast<double>(previousTangent.X)) ||
            !MathUtil::AreEqual(static_cast<double>(tangent.Y), static_cast<double>(previousTangent.Y)))
            result.push_back(position);
        previousTangent = tangent;
    }
    return result;
}

bool PathPal::IsComplexPath(const NativePath& path) {
    NativePath::Iterator it(path, true);
    std::array<PointF, 4> pts;
    PathVerb verb = it.Next(pts);
    if (verb == PathVerb::Move)
        verb = it.Next(pts);
    for (; verb != PathVerb::Done; verb = it.Next(pts)) {
        if (verb == PathVerb::Move)
            return true;
    }
    return false;
}

}  // namespace Quiren::Drawing
