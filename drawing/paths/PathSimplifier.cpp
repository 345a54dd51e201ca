#include "drawing/paths/PathSimplifier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/paths/DrPathSegment.h"

namespace Quiren::Drawing {

namespace {

// The two flattening steps of each setting, each kept within [0.01, 0.5]; curves are sampled at
// the smaller, so both are honoured.
double ParameterStep(bool fine) {
    const double first = fine ? 0.025 : 0.15;
    const double second = fine ? 0.025 : 0.1;
    return std::clamp(std::min(first, second), 0.01, 0.5);
}

PointF BezierPoint(const std::array<PointF, 4>& p, double t) {
    const double u = 1 - t;
    const double a = u * u * u;
    const double b = 3 * u * u * t;
    const double c = 3 * u * t * t;
    const double d = t * t * t;
    return PointF{static_cast<float>(a * p[0].X + b * p[1].X + c * p[2].X + d * p[3].X),
                  static_cast<float>(a * p[0].Y + b * p[1].Y + c * p[2].Y + d * p[3].Y)};
}

void AddPoint(std::vector<PointF>& points, PointF point) {
    if (points.empty() || points.back().X != point.X || points.back().Y != point.Y)
        points.push_back(point);
}

PointF Middle(PointF a, PointF b) {
    return PointF{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

Ref<DrBezierSegment> StraightCurve(PointF from, PointF to) {
    const PointF middle = Middle(from, to);
    return DrBezierSegment::Create(from, middle, middle, to);
}

}  // namespace

Ref<DrPath> PathSimplifier::Simplify(const DrPath& path, bool fine) {
    const double step = ParameterStep(fine);
    const auto samples = static_cast<int32_t>(std::ceil(1.0 / step));
    Ref<DrPath> result = DrPath::Create(path.Count());
    result->SetFillMode(path.FillMode());
    for (const Ref<DrPathFigure>& figure : path.Figures()) {
        std::vector<PointF> points;
        for (const Ref<DrPathSegmentBase>& segment : figure->Segments()) {
            if (auto* line = dynamic_cast<DrPolyLineSegment*>(segment.Get())) {
                const PointFList& list = *line->Points();
                for (int32_t i = 0; i < list.Count(); ++i)
                    AddPoint(points, list[i]);
            } else if (auto* curve = dynamic_cast<DrBezierSegment*>(segment.Get())) {
                AddPoint(points, curve->Points()[0]);
                for (int32_t i = 1; i <= samples; ++i)
                    AddPoint(points, BezierPoint(curve->Points(), std::min(1.0, i * step)));
            }
        }
        Ref<DrPathFigure> flat = DrPathFigure::Create(1);
        flat->SetIsClosed(figure->IsClosed());
        if (!points.empty())
            flat->AddSegment(DrPolyLineSegment::Create(std::span<const PointF>(points)));
        result->AddFigure(flat);
    }
    return result;
}

Ref<DrPath> PathSmoother::Smooth(const DrPath& path) {
    Ref<DrPath> result = DrPath::Create(path.Count());
    result->SetFillMode(path.FillMode());
    for (const Ref<DrPathFigure>& figure : path.Figures()) {
        Ref<DrPathFigure> smooth = DrPathFigure::Create(figure->Count());
        smooth->SetIsClosed(figure->IsClosed());
        bool started = false;
        PointF first{};
        PointF last{};
        for (const Ref<DrPathSegmentBase>& segment : figure->Segments()) {
            if (auto* line = dynamic_cast<DrPolyLineSegment*>(segment.Get())) {
                const PointFList& list = *line->Points();
                for (int32_t i = 0; i + 1 < list.Count(); ++i)
                    smooth->AddSegment(StraightCurve(list[i], list[i + 1]));
                if (list.Count() > 0) {
                    if (!started)
                        first = list[0];
                    last = list[list.Count() - 1];
                    started = true;
                }
            } else if (auto* curve = dynamic_cast<DrBezierSegment*>(segment.Get())) {
                smooth->AddSegment(segment);
                if (!started)
                    first = curve->Points()[0];
                last = curve->Points()[3];
                started = true;
            }
        }
        if (figure->IsClosed() && started)
            smooth->AddSegment(StraightCurve(last, first));
        result->AddFigure(smooth);
    }
    return result;
}

}  // namespace Quiren::Drawing
