// A 'glyf' record moved to a variable font's instance: the tuple deltas of its points, the
// inferred deltas of the points a tuple leaves out, its phantom points and its bounding box.
// The record is changed in place.
#pragma once

#include <cstdint>
#include <vector>

#include "text/fonts/sfnt/GlyfTable.h"
#include "text/fonts/variations/TupleVariations.h"

namespace Quiren::Fonts {

class SimpleGlyphVariationBuilder {
public:
    // The inferred deltas of one contour for one tuple; points are outline point indices.
    class ContourInferredDeltas {
    public:
        ContourInferredDeltas(int32_t startIndex, int32_t endIndex);
        [[nodiscard]] int32_t StartIndex() const noexcept { return start_; }
        [[nodiscard]] int32_t EndIndex() const noexcept { return end_; }
        // A point outside the contour raises the index error.
        [[nodiscard]] bool IsDeltaCalculated(int32_t point) const;
        void SetDelta(int32_t point, double dx, double dy);
        void SetDeltaX(int32_t point, double dx);
        void SetDeltaY(int32_t point, double dy);
        [[nodiscard]] double GetDeltaX(int32_t point) const;
        [[nodiscard]] double GetDeltaY(int32_t point) const;

    private:
        [[nodiscard]] size_t Slot(int32_t point) const;
        int32_t start_;
        int32_t end_;
        std::vector<bool> calculated_;
        std::vector<double> dx_;
        std::vector<double> dy_;
    };

    // Every tuple's deltas summed, each coordinate rounded once. A tuple naming a point past the
    // four phantom points raises the index error.
    static void VariateGlyph(SimpleGlyfTableRecord& glyph, const GlyphVariationData& variationData);

private:
    SimpleGlyphVariationBuilder(SimpleGlyfTableRecord& glyph, const GlyphVariationData& variationData);
    void Init();
    void PerformVariation();
    void UpdateBbox();
    void ComputeInferredDeltas(const PerTupleVariationData& tuple);
    void ComputeInferredDeltasForContour(const PerTupleVariationData& tuple, int32_t start, int32_t end);
    [[nodiscard]] int32_t FindNextIndex(int32_t start, int32_t end, int32_t from, int32_t direction) const;
    void InterpolateDeltas(const PerTupleVariationData& tuple, ContourInferredDeltas& contour, int32_t prev,
                           int32_t next);
    void InterpolateCoordinateDeltas(ContourInferredDeltas& contour, int32_t prev, int32_t next, double dPrev,
                                     double dNext, bool isX);

    SimpleGlyfTableRecord& glyph_;
    const GlyphVariationData& data_;
    int32_t pointCount_ = 0;
    std::vector<int32_t> x_;
    std::vector<int32_t> y_;
    std::vector<double> deltaX_;
    std::vector<double> deltaY_;
    // For the tuple being applied: each point's position in its point numbers, or -1.
    std::vector<int32_t> named_;
};

// Composite records: component offsets and phantom points move by the summed deltas of their
// component (point) numbers, without interpolation. Anchor-point components stay.
class CompositeGlyphVariation {
public:
    CompositeGlyphVariation() = delete;
    static void AdjustComponentArgs(ComponentGlyphRecord& component, int32_t componentIndex,
                                    const GlyphVariationData& variationData);
    static void AdjustCompositePhantomPoints(CompositeGlyfTableRecord& glyph,
                                             const GlyphVariationData& variationData);
};

}  // namespace Quiren::Fonts
