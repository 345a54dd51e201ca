// The outline points of one glyph, between the glyph data filer that fills them and the path
// conversion that reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Fonts {

// Font units, y up.
class TTGlyphPoint {
public:
    TTGlyphPoint(int32_t x, int32_t y, bool onCurve, bool endOfContour) noexcept
        : X(x), Y(y), isOnCurve_(onCurve), isEndOfContour_(endOfContour) {}
    void Translate(int32_t dx, int32_t dy) noexcept {
        X += dx;
        Y += dy;
    }
    [[nodiscard]] bool IsOnCurve() const noexcept { return isOnCurve_; }
    [[nodiscard]] bool IsEndOfContour() const noexcept { return isEndOfContour_; }

    int32_t X = 0;
    int32_t Y = 0;
    // Marks a contour's start during path conversion.
    bool IsRefPoint = false;

private:
    bool isOnCurve_ = false;
    bool isEndOfContour_ = false;
};

// The bounds cover the points as added; translating the points leaves them.
class TTGlyphPointCollection {
public:
    // A second one-point contour right after a contour end is dropped.
    void Add(int32_t x, int32_t y, bool onCurve, bool endOfContour);
    // Null outside 0 .. Count - 1.
    [[nodiscard]] TTGlyphPoint* Item(int32_t index) noexcept {
        return index >= 0 && index < Count() ? &points_[static_cast<size_t>(index)] : nullptr;
    }
    [[nodiscard]] const TTGlyphPoint* Item(int32_t index) const noexcept {
        return index >= 0 && index < Count() ? &points_[static_cast<size_t>(index)] : nullptr;
    }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(points_.size()); }
    [[nodiscard]] TTGlyphPoint* LastPoint() noexcept { return Item(Count() - 1); }
    void TranslatePoints(int32_t dx, int32_t dy) noexcept;

    int32_t XMin = std::numeric_limits<int32_t>::max();
    int32_t YMin = std::numeric_limits<int32_t>::max();
    int32_t XMax = std::numeric_limits<int32_t>::min();
    int32_t YMax = std::numeric_limits<int32_t>::min();

private:
    std::vector<TTGlyphPoint> points_;
};

class TTGlyphData : public Object {
public:
    [[nodiscard]] TTGlyphPointCollection& Points() noexcept { return points_; }
    [[nodiscard]] const TTGlyphPointCollection& Points() const noexcept { return points_; }

private:
    TTGlyphPointCollection points_;
};

}  // namespace Quiren::Fonts
