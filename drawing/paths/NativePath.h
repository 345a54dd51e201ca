// The raster side's own path: verbs (move, line, quadratic, conic, cubic, close) over a point
// array with a fill type, a verb iterator that can force every contour closed, and a contour
// measure (length, and position and tangent at a distance) over the first contour. This is what the
// bitmap layer replays onto its canvas and what regions turn into polygons.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/drawing/PointF.h"

namespace Quiren::Drawing {

enum class PathVerb : uint8_t { Move, Line, Quad, Conic, Cubic, Close, Done };
enum class PathFillType : uint8_t { Winding, EvenOdd };

class NativePath {
public:
    // Segment kinds present, as bits.
    static constexpr uint32_t kLineMask = 1, kQuadMask = 2, kConicMask = 4, kCubicMask = 8;

    [[nodiscard]] PathFillType FillType() const noexcept { return fillType_; }
    void SetFillType(PathFillType value) noexcept { fillType_ = value; }

    void MoveTo(PointF p);
    // A segment without a preceding move starts at the last move point, or (0, 0).
    void LineTo(PointF p);
    void QuadTo(PointF control, PointF end);
    void ConicTo(PointF control, PointF end, float weight);
    void CubicTo(PointF c1, PointF c2, PointF end);
    void Close();

    [[nodiscard]] bool IsEmpty() const noexcept { return verbs_.empty(); }
    [[nodiscard]] uint32_t SegmentMasks() const noexcept { return masks_; }
    [[nodiscard]] std::span<const PointF> Points() const noexcept { return points_; }
    [[nodiscard]] std::span<const PathVerb> Verbs() const noexcept { return verbs_; }
    [[nodiscard]] int32_t CountContours() const noexcept;

    // Walks the verbs. Each call fills `pts` (the segment's start first) and answers the verb;
    // with forced closing every contour ends with a line back to its start (when not there
    // already) and a Close.
    class Iterator {
    public:
        Iterator(const NativePath& path, bool forceClose) noexcept : path_(path), forceClose_(forceClose) {}
        PathVerb Next(std::array<PointF, 4>& pts);
        [[nodiscard]] float ConicWeight() const noexcept { return conicWeight_; }

    private:
        PathVerb CloseContour(std::array<PointF, 4>& pts);

        const NativePath& path_;  // Not owned; outlives the iterator.
        bool forceClose_;
        size_t verb_ = 0;
        size_t point_ = 0;
        size_t weight_ = 0;
        float conicWeight_ = 1;
        PointF moveTo_;
        PointF last_;
        bool contourOpen_ = false;
        bool closeLinePending_ = false;
    };

private:
    void EnsureMove();

    std::vector<PathVerb> verbs_;
    std::vector<PointF> points_;
    std::vector<float> conicWeights_;
    PathFillType fillType_ = PathFillType::Winding;
    uint32_t masks_ = 0;
    bool needsMove_ = true;
    PointF lastMove_;
};

// Length, positions and tangents along the first contour of a path (not forced closed). Curves are
// flattened into chords of at most a quarter unit, with at most kMaxChordsPerCurve per curve;
// non-finite points end the contour.
class NativeContourMeasure {
public:
    static constexpr int32_t kMaxChordsPerCurve = 4096;

    explicit NativeContourMeasure(const NativePath& path);
    [[nodiscard]] double Length() const noexcept { return length_; }
    // False when the contour is empty; distances are clamped onto the contour.
    bool GetPosTan(double distance, PointF& position, PointF& tangent) const;

private:
    void AddPoint(PointF p);

    std::vector<PointF> points_;
    std::vector<double> distances_;
    double length_ = 0;
};

}  // namespace Quiren::Drawing
