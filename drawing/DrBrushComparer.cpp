#include "drawing/DrBrushComparer.h"

#include "drawing/paths/DrPath.h"

namespace Quiren::Drawing {

namespace {

bool SameFloats(const std::optional<std::vector<float>>& a, const std::optional<std::vector<float>>& b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool SameStops(const std::optional<InterpolationColors>& a, const std::optional<InterpolationColors>& b) {
    if (!a || !b)
        return !a && !b;
    if (a->size() != b->size())
        return false;
    for (size_t i = 0; i < a->size(); ++i) {
        if (!DrInterpolationColor::Equals((*a)[i].Get(), (*b)[i].Get()))
            return false;
    }
    return true;
}

bool SameGradient(DrGradientBrushBase& a, DrGradientBrushBase& b, bool compareTransforms) {
    if (compareTransforms && !(*a.Transform() == *b.Transform()))
        return false;
    return a.WrapMode() == b.WrapMode() && SameFloats(a.BlendFactors(), b.BlendFactors()) &&
           SameFloats(a.BlendPositions(), b.BlendPositions()) &&
           SameStops(a.GetInterpolationColors(), b.GetInterpolationColors());
}

bool SameLinear(DrLinearGradientBrush& a, DrLinearGradientBrush& b, bool compareTransforms) {
    return SameGradient(a, b, compareTransforms) && a.StartColor() == b.StartColor() &&
           a.EndColor() == b.EndColor() && a.Rectangle() == b.Rectangle();
}

bool SameRadial(DrRadialGradientBrush& a, DrRadialGradientBrush& b, bool compareTransforms) {
    return SameGradient(a, b, compareTransforms) && a.IsAbsoluteCoords() == b.IsAbsoluteCoords() &&
           a.Bounds() == b.Bounds() && DrCoordPoint::AreEqual(a.CenterPoint().Get(), b.CenterPoint().Get()) &&
           DrCoord::AreEqual(a.EndRadius().Get(), b.EndRadius().Get()) &&
           DrCoordPoint::AreEqual(a.FocalPoint().Get(), b.FocalPoint().Get()) &&
           DrCoord::AreEqual(a.StartRadius().Get(), b.StartRadius().Get());
}

bool SamePathGradient(DrPathGradientBrush& a, DrPathGradientBrush& b) {
    return SameGradient(a, b, true) && a.CenterColor() == b.CenterColor() &&
           a.CenterPoint() == b.CenterPoint() && a.SurroundingColors() == b.SurroundingColors() &&
           DrBrushComparer::IsDrPathEquals(a.Path().Get(), b.Path().Get());
}

}  // namespace

bool DrBrushComparer::CompareBrushes(DrBrush& first, DrBrush& second, bool compareTransforms) {
    if (first.BrushType() != second.BrushType())
        return false;
    switch (first.BrushType()) {
        case DrBrushType::LinearGradient:
            return SameLinear(static_cast<DrLinearGradientBrush&>(first),
                              static_cast<DrLinearGradientBrush&>(second), compareTransforms);
        case DrBrushType::RadialGradient:
            return SameRadial(static_cast<DrRadialGradientBrush&>(first),
                              static_cast<DrRadialGradientBrush&>(second), compareTransforms);
        case DrBrushType::PathGradient:
            return SamePathGradient(static_cast<DrPathGradientBrush&>(first),
                                    static_cast<DrPathGradientBrush&>(second));
        default:
            return false;
    }
}

bool DrBrushComparer::IsDrPathEquals(const DrPath* first, const DrPath* second) {
    if (first == second)
        return true;
    if (first == nullptr || second == nullptr)
        return false;
    if (first->FillMode() != second->FillMode() || first->Count() != second->Count())
        return false;
    for (size_t f = 0; f < first->Figures().size(); ++f) {
        const DrPathFigure& a = *first->Figures()[f];
        const DrPathFigure& b = *second->Figures()[f];
        if (a.Count() != b.Count() || a.IsClosed() != b.IsClosed())
            return false;
        for (size_t s = 0; s < a.Segments().size(); ++s) {
            if (!a.Segments()[s]->IsEqual(b.Segments()[s].Get()))
                return false;
        }
    }
    return true;
}

void TextureBytesCacheProvider::AddToCache(Ref<DrBrush> key, Array<uint8_t> value) {
    keys_.push_back(std::move(key));
    values_.push_back(std::move(value));
}

std::optional<Array<uint8_t>> TextureBytesCacheProvider::GetByKey(DrBrush& brush) const {
    for (size_t i = keys_.size(); i-- > 0;) {
        if (DrBrushComparer::CompareBrushes(*keys_[i], brush, true))
            return values_[i];
    }
    return std::nullopt;
}

}  // namespace Quiren::Drawing
