// Turns the outline points of one TrueType glyph into a path: one closed figure per contour,
// edges as one-point polylines, quadratic pieces raised to cubic. Font units, y down.
#pragma once

#include <cstdint>

#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrPath.h"
#include "text/fonts/sfnt/TTGlyphData.h"

namespace Quiren::Fonts {

// The first point of a contour starts it, on or off the curve.
class TTGlyphToPath {
public:
    // Borrows the data; marks contour start points on it while converting.
    explicit TTGlyphToPath(TTGlyphData& data) : data_(&data) {}

    [[nodiscard]] static Ref<Drawing::DrPath> CreatePath(TTGlyphData& data) {
        return TTGlyphToPath(data).GetPath();
    }
    [[nodiscard]] Ref<Drawing::DrPath> GetPath();
    // The current reference point; `next`, when given, becomes the new one.
    TTGlyphPoint* GetReferencePoint(TTGlyphPoint* next);
    static void CloseContour(Drawing::DrPathFigure& figure, Drawing::DrPath& path);
    // Scales a path in font units to points at the size.
    [[nodiscard]] static Ref<Drawing::DrMatrix> GetPathScaleMatrix(float sizePoints, int32_t emHeight);

private:
    TTGlyphData* data_ = nullptr;        // borrowed
    TTGlyphPoint* reference_ = nullptr;  // a point of data_
};

}  // namespace Quiren::Fonts
