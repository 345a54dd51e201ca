// Paths and regions built from fuzzed floats: bounds, lengths, outlines, the native path and its
// vertices, and region trees turned into polygons. The first byte picks the fill mode and the
// region operators; then each 9-byte record is one segment: a kind byte and two floats (a curve
// takes three records' points).
#include <cstring>
#include <vector>

#include "drawing/DrPathOutlineBuilder.h"
#include "drawing/DrPen.h"
#include "drawing/paths/DrArc.h"
#include "drawing/paths/DrPathMeasure.h"
#include "drawing/paths/PathPal.h"
#include "drawing/region/RegionPal.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;
using namespace Quiren::Drawing;

namespace {

// Records read at most: paths of this size already cover every join and turn.
constexpr size_t kMaxRecords = 64;

float ReadFloat(const uint8_t* p) {
    float value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

Ref<DrPath> BuildPath(Fuzz::Input input, uint8_t mode) {
    auto path = DrPath::Create();
    path->SetFillMode(mode & 1);
    auto figure = DrPathFigure::Create();
    std::vector<PointF> points;
    for (size_t i = 0; i + 9 <= input.size() && i / 9 < kMaxRecords; i += 9) {
        const uint8_t kind = input[i];
        const PointF p{ReadFloat(&input[i + 1]), ReadFloat(&input[i + 5])};
        points.push_back(p);
        switch (kind % 6) {
            case 0:
                figure->AddPolyLine(points);
                points.clear();
                break;
            case 1:
                if (points.size() >= 4) {
                    figure->AddPolyBezier(points);
                    points.clear();
                }
                break;
            case 2:
                figure->AddArc(*DrArc::Create({p.X, p.Y, points.front().X, points.front().Y}, kind, p.X));
                points.clear();
                break;
            case 3:
                figure->SetIsClosed(true);
                path->AddFigure(figure);
                figure = DrPathFigure::Create();
                break;
            default:
                break;
        }
    }
    path->AddFigure(figure);
    return path;
}

}  // namespace

QUIREN_FUZZ_TARGET(drawing_geometry) {
    if (input.empty())
        return;
    const uint8_t mode = input[0];
    auto path = BuildPath(input.subspan(1), mode);
    (void)DrPathBoundingBoxCalculator::Calculate(*path, 1);
    for (const auto& figure : path->Figures()) {
        (void)DrPathFigureLengthCalculator::Calculate(*figure);
        (void)DrPathFigurePointFinder::GetPoint(*figure, 10);
    }
    auto pen = DrPen::Create(DrColor::Black(), 3);
    (void)DrPathOutlineBuilder::Build(path, pen.Get());
    NativePath native = PathPal::ToNative(*path);
    (void)PathPal::GetPathVertices(native, true);
    (void)PathPal::FromNative(native);

    Ref<DrRegion> region = DrPathRegion::Create(path);
    const auto& figures = path->Figures();
    for (size_t i = 0; i < figures.size(); ++i) {
        const auto op = static_cast<DrRegionOperator>(((mode >> 1) + i) % 6);
        const auto bounds = DrPathBoundingBoxCalculator::Calculate(*figures[i]);
        region = DrRegionComposite::Create(region, DrRegionRectangle::Create(bounds), op);
    }
    (void)region->ConvertToPath();
}
