#include "drawing/DrRadialGradientBrushConverter.h"

#include <cmath>
#include <deque>

#include "base/core/Exceptions.h"
#include "drawing/DrColorUtil.h"
#include "drawing/geometry/GeometryUtil.h"
#include "drawing/paths/DrArc.h"
#include "drawing/paths/DrPath.h"
#include "drawing/paths/DrPathMeasure.h"

namespace Quiren::Drawing {

namespace {

enum class Spread { Pad, Reflect, Repeat };

Spread SpreadOf(WrapMode mode) {
    if (mode == WrapMode::Tile)
        return Spread::Repeat;
    if (mode == WrapMode::TileFlipX || mode == WrapMode::TileFlipY || mode == WrapMode::TileFlipXY)
        return Spread::Reflect;
    return Spread::Pad;
}

// One copy of the stops between start and end (inward when start > end), cut at 0 and 1 with the
// colour interpolated towards the stop already at the cut.
void RenderColorCycle(std::deque<Ref<DrInterpolationColor>>& list, const InterpolationColors& stops,
                      bool reverse, float step, float start, float end) {
    const bool inward = start > end;
    const size_t count = stops.size();
    for (size_t i = 0; i < count; ++i) {
        auto stop = stops[reverse ? count - 1 - i : i]->Clone();
        const float t = (reverse ? 1 - stop->Position() : stop->Position()) * step;
        if (!inward) {
            float p = start + t;
            if (p > 1) {
                const auto& last = list.back();
                stop->SetColor(DrColorUtil::GetLerpColor(last->Color(), stop->Color(),
                                                         (1 - last->Position()) / (p - last->Position())));
                p = 1;
            }
            stop->SetPosition(p);
            list.push_back(std::move(stop));
        } else {
            float p = start - t;
            if (p < 0) {
                const auto& first = list.front();
                stop->SetColor(DrColorUtil::GetLerpColor(first->Color(), stop->Color(),
                                                         first->Position() / (first->Position() - p)));
                p = 0;
            }
            stop->SetPosition(p);
            list.push_front(std::move(stop));
        }
    }
}

float GetMinimumRadiusScale(DrPathGradientBrush& brush, PointF corner) {
    const PointF centre = brush.CenterPoint();
    const auto crossings = DrPathIntersectionFinder::GetIntersection(*brush.Path(), centre, corner);
    if (crossings.empty())
        return 1;
    float nearest = GeometryUtil::GetDistanceBetweenPoints(centre, crossings[0]);
    for (PointF p : crossings)
        nearest = std::min(nearest, GeometryUtil::GetDistanceBetweenPoints(centre, p));
    return GeometryUtil::GetDistanceBetweenPoints(centre, corner) / nearest;
}

}  // namespace

PointF DrRadialGradientBrushConverter::CompensateFocalShift(PointF c, PointF f, float re, float rs) {
    const float dx = f.X - c.X, dy = f.Y - c.Y;
    if (dx == 0 && dy == 0)
        return f;
    const auto d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    const float k = rs / re;
    const float shift = ((d + re) * k - rs) / (1 - k);
    return {f.X + dx / d * shift, f.Y + dy / d * shift};
}

InterpolationColors DrRadialGradientBrushConverter::GetInterpolationColors(const InterpolationColors& stops,
                                                                           float scale, float ratio,
                                                                           WrapMode wrapMode) {
    const Spread spread = SpreadOf(wrapMode);
    std::deque<Ref<DrInterpolationColor>> list;
    const float step = (1 - ratio) / scale;
    float pos = ratio / scale;
    bool reverse = false;
    if (spread == Spread::Pad) {
        RenderColorCycle(list, stops, reverse, step, pos, pos + step);
        pos += step;
    }
    for (int32_t cycles = 0; spread != Spread::Pad && pos < 1 && cycles < kMaxColorCycles; ++cycles) {
        RenderColorCycle(list, stops, reverse, step, pos, pos + step);
        pos += step;
        if (spread == Spread::Reflect)
            reverse = !reverse;
    }
    if (spread == Spread::Pad) {
        if (!list.empty() && list.back()->Position() < 1) {
            auto end = list.back()->Clone();
            end->SetPosition(1);
            list.push_back(std::move(end));
        }
        if (!list.empty() && list.front()->Position() > 0) {
            auto start = list.front()->Clone();
            start->SetPosition(0);
            list.push_front(std::move(start));
        }
    } else if (ratio > 0) {
        reverse = spread == Spread::Repeat;
        pos = ratio / scale;
        for (int32_t cycles = 0; pos > 0 && cycles < kMaxColorCycles; ++cycles) {
            RenderColorCycle(list, stops, reverse, step, pos, pos - step);
            pos -= step;
            if (spread == Spread::Reflect)
                reverse = !reverse;
        }
    }
    InterpolationColors result(list.rbegin(), list.rend());
    for (auto& stop : result)
        stop->SetPosition(1 - stop->Position());
    return result;
}

Ref<DrPathGradientBrush> DrRadialGradientBrushConverter::Convert(DrRadialGradientBrush& brush,
                                                                 const RectangleF& rect) {
    auto b = brush.ToAbsoluteCoords(rect);
    const PointF c = b->CenterPoint()->ToPointF();
    const float re = b->EndRadius()->Value(), rs = b->StartRadius()->Value();
    const auto& stops = b->GetInterpolationColors();
    // Refused: no cycle could be laid out, and the cycle loop would never end.
    if (!stops || stops->empty())
        throw ArgumentException(u"A radial gradient without colour stops cannot be converted.");
    if (!(re != 0) || !(rs != re) || !std::isfinite(re) || !std::isfinite(rs))
        throw ArgumentException(u"A radial gradient whose radii are zero or equal cannot be converted.");
    PointF f = CompensateFocalShift(c, b->FocalPoint()->ToPointF(), re, rs);
    f = GeometryUtil::MovePointInsideCircle(c, re, f, 1);
    b->SetFocalPoint(DrCoordPoint::Create(f));

    auto figure = DrPathFigure::Create();
    figure->AddArc(*DrArc::Create({c.X - re, c.Y - re, 2 * re, 2 * re}));
    figure->SetIsClosed(true);
    auto path = DrPath::Create();
    path->AddFigure(figure);

    auto result = DrPathGradientBrush::Create(path, f);
    result->SetBlendFactors(b->BlendFactors());
    result->SetBlendPositions(b->BlendPositions());
    const auto& transform = b->Transform();
    if (!transform->IsIdentity()) {
        path->Transform(transform.Get());
        result->SetCenterPoint(transform->TransformPoint(f));
        result->SetTransform(nullptr);
    }
    float scale = 1;
    for (PointF corner : GeometryUtil::GetRectPoints(rect))
        scale = std::max(scale, GetMinimumRadiusScale(*result, corner));
    const PointF centre = result->CenterPoint();
    auto scaling = DrMatrix::Create();
    scaling->Translate(-centre.X, -centre.Y, MatrixOrder::Append);
    scaling->Scale(scale, scale, MatrixOrder::Append);
    scaling->Translate(centre.X, centre.Y, MatrixOrder::Append);
    result->SetInterpolationColors(GetInterpolationColors(*stops, scale, rs / re, b->WrapMode()));
    path->Transform(scaling.Get());
    return result;
}

}  // namespace Quiren::Drawing
