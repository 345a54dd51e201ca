#include "text/fonts/sfnt/GlyphVariation.h"

#include <algorithm>
#include <cmath>

#include "base/core/Exceptions.h"

namespace Quiren::Fonts {

SimpleGlyphVariationBuilder::ContourInferredDeltas::ContourInferredDeltas(int32_t startIndex,
                                                                          int32_t endIndex)
    : start_(startIndex),
      end_(endIndex),
      calculated_(static_cast<size_t>(endIndex - startIndex + 1), false),
      dx_(calculated_.size(), 0.0),
      dy_(calculated_.size(), 0.0) {}

size_t SimpleGlyphVariationBuilder::ContourInferredDeltas::Slot(int32_t point) const {
    if (point < start_ || point > end_)
        throw IndexOutOfRangeException();
    return static_cast<size_t>(point - start_);
}

bool SimpleGlyphVariationBuilder::ContourInferredDeltas::IsDeltaCalculated(int32_t point) const {
    return calculated_[Slot(point)];
}

void SimpleGlyphVariationBuilder::ContourInferredDeltas::SetDelta(int32_t point, double dx, double dy) {
    const size_t slot = Slot(point);
    dx_[slot] = dx;
    dy_[slot] = dy;
    calculated_[slot] = true;
}

void SimpleGlyphVariationBuilder::ContourInferredDeltas::SetDeltaX(int32_t point, double dx) {
    const size_t slot = Slot(point);
    dx_[slot] = dx;
    calculated_[slot] = true;
}

void SimpleGlyphVariationBuilder::ContourInferredDeltas::SetDeltaY(int32_t point, double dy) {
    const size_t slot = Slot(point);
    dy_[slot] = dy;
    calculated_[slot] = true;
}

double SimpleGlyphVariationBuilder::ContourInferredDeltas::GetDeltaX(int32_t point) const {
    return dx_[Slot(point)];
}

double SimpleGlyphVariationBuilder::ContourInferredDeltas::GetDeltaY(int32_t point) const {
    return dy_[Slot(point)];
}

SimpleGlyphVariationBuilder::SimpleGlyphVariationBuilder(SimpleGlyfTableRecord& glyph,
                                                         const GlyphVariationData& variationData)
    : glyph_(glyph), data_(variationData) {}

void SimpleGlyphVariationBuilder::VariateGlyph(SimpleGlyfTableRecord& glyph,
                                               const GlyphVariationData& variationData) {
    SimpleGlyphVariationBuilder builder(glyph, variationData);
    builder.Init();
    builder.PerformVariation();
    builder.UpdateBbox();
}

void SimpleGlyphVariationBuilder::Init() {
    const std::vector<SimpleGlyfPoint>* points = glyph_.Points ? &*glyph_.Points : nullptr;
    pointCount_ = points ? static_cast<int32_t>(points->size()) : 0;
    const auto slots = static_cast<size_t>(pointCount_) + 4;
    x_.assign(slots, 0);
    y_.assign(slots, 0);
    deltaX_.assign(slots, 0.0);
    deltaY_.assign(slots, 0.0);
    int32_t x = 0;
    int32_t y = 0;
    for (int32_t i = 0; i < pointCount_; ++i) {
        x += (*points)[static_cast<size_t>(i)].DX;
        y += (*points)[static_cast<size_t>(i)].DY;
        x_[static_cast<size_t>(i)] = x;
        y_[static_cast<size_t>(i)] = y;
    }
    x_[static_cast<size_t>(pointCount_)] = glyph_.PhantomPoint1X;
    x_[static_cast<size_t>(pointCount_) + 1] = glyph_.PhantomPoint2X;
}

void SimpleGlyphVariationBuilder::PerformVariation() {
    for (const Ref<PerTupleVariationData>& tuple : data_.Data())
        ComputeInferredDeltas(*tuple);
    if (glyph_.Points) {
        int16_t previousX = 0;
        int16_t previousY = 0;
        for (int32_t i = 0; i < pointCount_; ++i) {
            const auto slot = static_cast<size_t>(i);
            const int16_t x = OtfvUtils::RoundToInt16(x_[slot] + deltaX_[slot]);
            const int16_t y = OtfvUtils::RoundToInt16(y_[slot] + deltaY_[slot]);
            SimpleGlyfPoint& point = (*glyph_.Points)[slot];
            point.DX = static_cast<int16_t>(x - previousX);
            point.DY = static_cast<int16_t>(y - previousY);
            previousX = x;
            previousY = y;
        }
    }
    const auto n = static_cast<size_t>(pointCount_);
    glyph_.PhantomPoint1X = OtfvUtils::RoundToInt16(glyph_.PhantomPoint1X + deltaX_[n]);
    glyph_.PhantomPoint2X = OtfvUtils::RoundToInt16(glyph_.PhantomPoint2X + deltaX_[n + 1]);
}

void SimpleGlyphVariationBuilder::ComputeInferredDeltas(const PerTupleVariationData& tuple) {
    // One pass over the tuple's point numbers instead of a search per point; the first entry of
    // a point number is the one that counts.
    const auto slots = static_cast<size_t>(pointCount_) + 4;
    named_.assign(slots, -1);
    if (tuple.PointNumbers) {
        const std::vector<int16_t>& numbers = *tuple.PointNumbers;
        for (size_t i = 0; i < numbers.size(); ++i) {
            const auto point = static_cast<uint16_t>(numbers[i]);
            if (point >= slots)
                throw IndexOutOfRangeException();
            if (named_[point] < 0)
                named_[point] = static_cast<int32_t>(i);
        }
    } else {
        for (size_t i = 0; i < slots; ++i)
            named_[i] = static_cast<int32_t>(i);
    }
    int32_t start = 0;
    for (int32_t i = 0; i < pointCount_; ++i) {
        if ((*glyph_.Points)[static_cast<size_t>(i)].IsEndOfContour() || i == pointCount_ - 1) {
            ComputeInferredDeltasForContour(tuple, start, i);
            start = i + 1;
        }
    }
    for (size_t phantom = static_cast<size_t>(pointCount_); phantom < slots; ++phantom) {
        if (named_[phantom] < 0)
            continue;
        deltaX_[phantom] += tuple.GetDelta(static_cast<int32_t>(phantom), true);
        deltaY_[phantom] += tuple.GetDelta(static_cast<int32_t>(phantom), false);
    }
}

namespace {

double ExplicitDelta(const PerTupleVariationData& tuple, int32_t position, bool isX) {
    const std::vector<int16_t>& deltas = isX ? tuple.Deltas1 : tuple.Deltas2;
    return position >= 0 && static_cast<size_t>(position) < deltas.size()
               ? deltas[static_cast<size_t>(position)]
               : 0.0;
}

}  // namespace

void SimpleGlyphVariationBuilder::ComputeInferredDeltasForContour(const PerTupleVariationData& tuple,
                                                                  int32_t start, int32_t end) {
    ContourInferredDeltas contour(start, end);
    for (int32_t p = start; p <= end; ++p) {
        if (contour.IsDeltaCalculated(p))
            continue;
        const int32_t position = named_[static_cast<size_t>(p)];
        if (position >= 0) {
            contour.SetDelta(p, ExplicitDelta(tuple, position, true), ExplicitDelta(tuple, position, false));
            continue;
        }
        const int32_t prev = FindNextIndex(start, end, p, -1);
        const int32_t next = FindNextIndex(start, end, p, 1);
        InterpolateDeltas(tuple, contour, prev, next);
    }
    for (int32_t p = start; p <= end; ++p) {
        deltaX_[static_cast<size_t>(p)] += contour.GetDeltaX(p) * tuple.Scalar;
        deltaY_[static_cast<size_t>(p)] += contour.GetDeltaY(p) * tuple.Scalar;
    }
}

int32_t SimpleGlyphVariationBuilder::FindNextIndex(int32_t start, int32_t end, int32_t from,
                                                   int32_t direction) const {
    int32_t at = from;
    while (true) {
        at += direction;
        if (at > end)
            at = start;
        else if (at < start)
            at = end;
        if (at == from)
            return -1;
        if (named_[static_cast<size_t>(at)] >= 0)
            return at;
    }
}

void SimpleGlyphVariationBuilder::InterpolateDeltas(const PerTupleVariationData& tuple,
                                                    ContourInferredDeltas& contour, int32_t prev,
                                                    int32_t next) {
    if (prev < 0 || next < 0) {
        for (int32_t p = contour.StartIndex(); p <= contour.EndIndex(); ++p)
            contour.SetDelta(p, 0, 0);
        return;
    }
    const int32_t prevPosition = named_[static_cast<size_t>(prev)];
    const int32_t nextPosition = named_[static_cast<size_t>(next)];
    contour.SetDelta(prev, ExplicitDelta(tuple, prevPosition, true),
                     ExplicitDelta(tuple, prevPosition, false));
    contour.SetDelta(next, ExplicitDelta(tuple, nextPosition, true),
                     ExplicitDelta(tuple, nextPosition, false));
    InterpolateCoordinateDeltas(contour, prev, next, contour.GetDeltaX(prev), contour.GetDeltaX(next), true);
    InterpolateCoordinateDeltas(contour, prev, next, contour.GetDeltaY(prev), contour.GetDeltaY(next), false);
}

void SimpleGlyphVariationBuilder::InterpolateCoordinateDeltas(ContourInferredDeltas& contour, int32_t prev,
                                                              int32_t next, double dPrev, double dNext,
                                                              bool isX) {
    const std::vector<int32_t>& coordinates = isX ? x_ : y_;
    const double cPrev = coordinates[static_cast<size_t>(prev)];
    const double cNext = coordinates[static_cast<size_t>(next)];
    const int32_t start = contour.StartIndex();
    const int32_t end = contour.EndIndex();
    auto step = [&](int32_t q) { return q == end ? start : q + 1; };
    // With one named point, prev and next coincide and the walk covers the rest of the contour.
    for (int32_t q = step(prev); q != next; q = step(q)) {
        const double h = coordinates[static_cast<size_t>(q)];
        double delta;
        if (cPrev == cNext)
            delta = std::fabs(dPrev - dNext) < 1e-10 ? dPrev : 0.0;
        else if (h < std::min(cPrev, cNext))
            delta = cPrev < cNext ? dPrev : dNext;
        else if (h >= std::max(cPrev, cNext))
            delta = cPrev > cNext ? dPrev : dNext;
        else {
            const double t = (h - cPrev) / (cNext - cPrev);
            delta = (1 - t) * dPrev + t * dNext;
        }
        if (isX)
            contour.SetDeltaX(q, delta);
        else
            contour.SetDeltaY(q, delta);
    }
}

void SimpleGlyphVariationBuilder::UpdateBbox() {
    if (!glyph_.Points || glyph_.Points->empty())
        return;
    int16_t x = 0;
    int16_t y = 0;
    int16_t minX = 32767;
    int16_t minY = 32767;
    int16_t maxX = -32768;
    int16_t maxY = -32768;
    for (const SimpleGlyfPoint& point : *glyph_.Points) {
        x = static_cast<int16_t>(x + point.DX);
        y = static_cast<int16_t>(y + point.DY);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    glyph_.XMin = minX;
    glyph_.YMin = minY;
    glyph_.XMax = maxX;
    glyph_.YMax = maxY;
}

void CompositeGlyphVariation::AdjustComponentArgs(ComponentGlyphRecord& component, int32_t componentIndex,
                                                  const GlyphVariationData& variationData) {
    if (!component.ArgsAreXYValues())
        return;
    const double dx = variationData.GetNetValueAdjust(componentIndex, true);
    const double dy = variationData.GetNetValueAdjust(componentIndex, false);
    if (dx == 0 && dy == 0)
        return;
    component.Arg1 = OtfvUtils::ApplyAdjustInt32(component.Arg1, dx);
    component.Arg2 = OtfvUtils::ApplyAdjustInt32(component.Arg2, dy);
    component.UpdateXYSizeFlag();
}

void CompositeGlyphVariation::AdjustCompositePhantomPoints(CompositeGlyfTableRecord& glyph,
                                                           const GlyphVariationData& variationData) {
    const auto count = static_cast<int32_t>(glyph.Components.size());
    glyph.PhantomPoint1X =
        OtfvUtils::ApplyAdjustInt32(glyph.PhantomPoint1X, variationData.GetNetValueAdjust(count, true));
    glyph.PhantomPoint2X =
        OtfvUtils::ApplyAdjustInt32(glyph.PhantomPoint2X, variationData.GetNetValueAdjust(count + 1, true));
}

}  // namespace Quiren::Fonts
