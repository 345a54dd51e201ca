#include "text/fonts/sfnt/TTGlyphToPath.h"

#include "base/util/MathUtil.h"

namespace Quiren::Fonts {

namespace {

using Drawing::DrBezierSegment;
using Drawing::DrPolyLineSegment;
using Drawing::PointF;

PointF Mapped(const TTGlyphPoint& p) {
    return PointF{static_cast<float>(p.X), static_cast<float>(-p.Y)};
}

Ref<DrPolyLineSegment> OnePoint(const TTGlyphPoint& p) {
    PointF point = Mapped(p);
    return DrPolyLineSegment::Create(std::span<const PointF>(&point, 1));
}

}  // namespace

TTGlyphPoint* TTGlyphToPath::GetReferencePoint(TTGlyphPoint* next) {
    TTGlyphPoint* current = reference_;
    if (next) {
        reference_ = next;
        next->IsRefPoint = true;
    }
    return current;
}

void TTGlyphToPath::CloseContour(Drawing::DrPathFigure& figure, Drawing::DrPath& path) {
    figure.SetIsClosed(true);
    path.AddFigure(Ref<Drawing::DrPathFigure>(&figure));
}

Ref<Drawing::DrMatrix> TTGlyphToPath::GetPathScaleMatrix(float sizePoints, int32_t emHeight) {
    Ref<Drawing::DrMatrix> matrix = Drawing::DrMatrix::Create();
    matrix->Scale(sizePoints / static_cast<float>(emHeight), Drawing::MatrixOrder::Prepend);
    return matrix;
}

Ref<Drawing::DrPath> TTGlyphToPath::GetPath() {
    TTGlyphPointCollection& points = data_->Points();
    int32_t n = points.Count();
    Ref<Drawing::DrPath> path = Drawing::DrPath::Create();
    if (n == 0)
        return path;
    Ref<Drawing::DrPathFigure> figure = Drawing::DrPathFigure::Create();
    reference_ = points.Item(0);
    reference_->IsRefPoint = true;
    figure->AddSegment(OnePoint(*reference_));
    // Implied on-curve points live here; a deque keeps their addresses stable.
    std::vector<std::unique_ptr<TTGlyphPoint>> implied;
    TTGlyphPoint* prev = points.Item(0);
    for (int32_t i = 1; i <= n; ++i) {
        TTGlyphPoint* cur =
            i < n && !prev->IsEndOfContour() ? points.Item(i) : GetReferencePoint(points.Item(i));
        if (cur->IsOnCurve() || cur->IsRefPoint) {
            figure->AddSegment(OnePoint(*cur));
        } else {
            TTGlyphPoint* next = i + 1 < n && !cur->IsEndOfContour() ? points.Item(i + 1)
                                                                     : GetReferencePoint(points.Item(i + 1));
            if (next->IsOnCurve()) {
                figure->AddSegment(
                    DrBezierSegment::CreateQuadratic(Mapped(*prev), Mapped(*cur), Mapped(*next)));
                prev = cur;
                cur = next;
                ++i;
            } else {
                int32_t mx = cur->X + MathUtil::DoubleToInt(static_cast<float>(next->X - cur->X) * 0.5f);
                int32_t my = cur->Y + MathUtil::DoubleToInt(static_cast<float>(next->Y - cur->Y) * 0.5f);
                implied.push_back(std::make_unique<TTGlyphPoint>(mx, my, true, false));
                TTGlyphPoint* mid = implied.back().get();
                figure->AddSegment(
                    DrBezierSegment::CreateQuadratic(Mapped(*prev), Mapped(*cur), Mapped(*mid)));
                prev = cur;
                cur = mid;
            }
        }
        if (prev->IsEndOfContour()) {
            CloseContour(*figure, *path);
            figure = Drawing::DrPathFigure::Create();
            if (i < n)
                cur = points.Item(i);
        }
        prev = cur;
    }
    if (reference_ && figure->Count() > 0)
        figure->AddSegment(OnePoint(*reference_));
    if (figure->Count() > 0)
        CloseContour(*figure, *path);
    return path;
}

}  // namespace Quiren::Fonts
