#include "drawing/DrBrush.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "drawing/paths/DrPath.h"
#include "drawing/paths/DrPathMeasure.h"

namespace Quiren::Drawing {

bool DrInterpolationColor::Equals(const DrInterpolationColor* a, const DrInterpolationColor* b) noexcept {
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    return a->color_ == b->color_ && std::fabs(a->position_ - b->position_) < 1e-10;
}

Ref<DrBrush> DrBrush::CreateEmpty() {
    return DrSolidBrush::Create(DrColor::Empty());
}

void DrSolidBrush::Accept(DrBrushVisitor& visitor) {
    visitor.VisitSolidBrush(*this);
}

void DrHatchBrush::Accept(DrBrushVisitor& visitor) {
    visitor.VisitHatchBrush(*this);
}

void DrHatchBrush::ApplyColorEffect(IDrColorEffect& effect) {
    foreground_ = effect.Apply(foreground_);
    background_ = effect.Apply(background_);
}

const Ref<DrMatrix>& DrTransformableBrush::Transform() {
    if (!transform_)
        transform_ = DrMatrix::Create();
    return transform_;
}

void DrTransformableBrush::CopyTransformableInto(DrTransformableBrush& copy) {
    copy.transform_ = Transform()->Clone();
    copy.wrapMode_ = wrapMode_;
}

Ref<DrTextureBrush> DrTextureBrush::Create(Array<uint8_t> imageBytes, Drawing::WrapMode wrapMode) {
    Ref<DrTextureBrush> brush(new DrTextureBrush(std::move(imageBytes), wrapMode));
    brush->SetTransform(DrMatrix::Create());
    return brush;
}

Ref<DrTextureBrush> DrTextureBrush::CreatePattern(Array<uint8_t> imageBytes, bool isPatternBrush) {
    auto brush = Create(std::move(imageBytes));
    brush->isPattern_ = isPatternBrush;
    return brush;
}

Ref<DrBrush> DrTextureBrush::Clone() {
    Ref<DrTextureBrush> copy(new DrTextureBrush(imageBytes_, WrapMode()));
    CopyTransformableInto(*copy);
    copy->opacity_ = opacity_;
    copy->colorMap_ = colorMap_;
    copy->imageArea_ = imageArea_;
    copy->isPattern_ = isPattern_;
    return copy;
}

void DrTextureBrush::Accept(DrBrushVisitor& visitor) {
    visitor.VisitTextureBrush(*this);
}

void DrGradientBrushBase::CopyGradientInto(DrGradientBrushBase& copy) {
    CopyTransformableInto(copy);
    copy.blendPositions_ = blendPositions_;
    copy.blendFactors_ = blendFactors_;
    if (stops_) {
        InterpolationColors clones;
        clones.reserve(stops_->size());
        for (const auto& stop : *stops_)
            clones.push_back(stop ? stop->Clone() : nullptr);
        copy.stops_ = std::move(clones);
    }
}

void DrGradientBrushBase::ApplyToStops(IDrColorEffect& effect) {
    if (!stops_)
        return;
    for (const auto& stop : *stops_) {
        if (stop)
            stop->SetColor(effect.Apply(stop->Color()));
    }
}

Ref<DrLinearGradientBrush> DrLinearGradientBrush::Create(const RectangleF& rect, DrColor start, DrColor end) {
    if (rect.Width == 0 || rect.Height == 0) {
        const String text =
            Format(u"{{X={0},Y={1},Width={2},Height={3}}}", rect.X, rect.Y, rect.Width, rect.Height);
        throw ArgumentException(Format(u"Rectangle '{0}' cannot have a width or height equal to 0.", text));
    }
    return Ref<DrLinearGradientBrush>(new DrLinearGradientBrush(rect, start, end));
}

Ref<DrBrush> DrLinearGradientBrush::Clone() {
    Ref<DrLinearGradientBrush> copy(new DrLinearGradientBrush(rect_, start_, end_));
    CopyGradientInto(*copy);
    return copy;
}

void DrLinearGradientBrush::Accept(DrBrushVisitor& visitor) {
    visitor.VisitLinearGradientBrush(*this);
}

void DrLinearGradientBrush::ApplyColorEffect(IDrColorEffect& effect) {
    start_ = effect.Apply(start_);
    end_ = effect.Apply(end_);
    ApplyToStops(effect);
}

DrRadialGradientBrush::DrRadialGradientBrush(Ref<DrCoordPoint> center, Ref<DrCoord> endRadius) noexcept
    : DrGradientBrushBase(DrBrushType::RadialGradient, WrapMode::Clamp),
      center_(center),
      focal_(center),
      startRadius_(DrCoord::Create(0, true)),
      endRadius_(std::move(endRadius)) {}

Ref<DrRadialGradientBrush> DrRadialGradientBrush::Create(Ref<DrCoordPoint> center, Ref<DrCoord> endRadius) {
    return Ref<DrRadialGradientBrush>(new DrRadialGradientBrush(std::move(center), std::move(endRadius)));
}

Ref<DrRadialGradientBrush> DrRadialGradientBrush::Create(Ref<DrCoordPoint> center, Ref<DrCoord> endRadius,
                                                         Ref<DrCoordPoint> focalPoint,
                                                         Ref<DrCoord> startRadius) {
    auto brush = Create(std::move(center), std::move(endRadius));
    brush->focal_ = std::move(focalPoint);
    brush->startRadius_ = std::move(startRadius);
    return brush;
}

bool DrRadialGradientBrush::HasRelativeCoords() const noexcept {
    return center_->X()->IsFraction() || center_->Y()->IsFraction() || focal_->X()->IsFraction() ||
           focal_->Y()->IsFraction() || endRadius_->IsFraction() || startRadius_->IsFraction() ||
           !isAbsolute_;
}

Ref<DrRadialGradientBrush> DrRadialGradientBrush::ToAbsoluteCoords(const RectangleF& rect) {
    const RectangleF r = rect.Width > 0 && rect.Height > 0 ? rect : bounds_;
    auto copy = StaticCast<DrRadialGradientBrush>(Clone());
    if (!HasRelativeCoords())
        return copy;
    float cx = center_->X()->Value(), cy = center_->Y()->Value();
    float fx = focal_->X()->Value(), fy = focal_->Y()->Value();
    float re = endRadius_->Value(), rs = startRadius_->Value();
    const float k = r.Height / r.Width;
    if (!isAbsolute_) {
        cx = cx * r.Width + r.X;
        cy = (cy * r.Height + r.Y) / k;
        fx = fx * r.Width + r.X;
        fy = (fy * r.Height + r.Y) / k;
        re *= r.Width;
        rs *= r.Width;
    } else {
        auto x = [&](const Ref<DrCoord>& c, float v) { return c->IsFraction() ? v * r.Width + r.X : v; };
        auto y = [&](const Ref<DrCoord>& c, float v) { return c->IsFraction() ? v * r.Height + r.Y : v; };
        cx = x(center_->X(), cx), cy = y(center_->Y(), cy);
        fx = x(focal_->X(), fx), fy = y(focal_->Y(), fy);
        re = endRadius_->IsFraction() ? re * r.Width : re;
        rs = startRadius_->IsFraction() ? rs * r.Width : rs;
    }
    if (rs > re)
        rs = re;
    copy->center_ = DrCoordPoint::Create(PointF{cx, cy});
    copy->focal_ = DrCoordPoint::Create(PointF{fx, fy});
    copy->endRadius_ = DrCoord::Create(re, false);
    copy->startRadius_ = DrCoord::Create(rs, false);
    if (!isAbsolute_) {
        const auto& t = copy->Transform();
        if (!t->IsIdentity())
            copy->SetTransform(DrMatrix::Create(t->M11(), t->M12(), t->M21(), t->M22(), t->M31() * r.Width,
                                                t->M32() * r.Height));
        if (k != 1)
            copy->Transform()->Scale(1, k, MatrixOrder::Append);
    }
    copy->isAbsolute_ = true;
    return copy;
}

Ref<DrBrush> DrRadialGradientBrush::Clone() {
    Ref<DrRadialGradientBrush> copy(new DrRadialGradientBrush(center_, endRadius_));
    CopyGradientInto(*copy);
    copy->focal_ = focal_;
    copy->startRadius_ = startRadius_;
    copy->isAbsolute_ = isAbsolute_;
    copy->bounds_ = bounds_;
    return copy;
}

void DrRadialGradientBrush::Accept(DrBrushVisitor& visitor) {
    visitor.VisitRadialGradientBrush(*this);
}

DrPathGradientBrush::DrPathGradientBrush(Ref<DrPath> path, PointF center)
    : DrGradientBrushBase(DrBrushType::PathGradient, WrapMode::Clamp),
      path_(std::move(path)),
      center_(center) {}

DrPathGradientBrush::~DrPathGradientBrush() = default;

Ref<DrPathGradientBrush> DrPathGradientBrush::Create(Ref<DrPath> path, PointF centerPoint) {
    return Ref<DrPathGradientBrush>(new DrPathGradientBrush(std::move(path), centerPoint));
}

void DrPathGradientBrush::SetPath(Ref<DrPath> value) {
    path_ = std::move(value);
}

bool DrPathGradientBrush::IsValidForGdi() const {
    if (!path_ || path_->Count() == 0)
        return true;
    const RectangleF box = DrPathBoundingBoxCalculator::Calculate(*path_);
    return box.Width != 0 && box.Height != 0;
}

Ref<DrBrush> DrPathGradientBrush::Clone() {
    Ref<DrPathGradientBrush> copy(new DrPathGradientBrush(path_ ? path_->Clone() : nullptr, center_));
    CopyGradientInto(*copy);
    copy->surrounding_ = surrounding_;
    copy->centerColor_ = centerColor_;
    return copy;
}

void DrPathGradientBrush::Accept(DrBrushVisitor& visitor) {
    visitor.VisitPathGradientBrush(*this);
}

void DrPathGradientBrush::ApplyColorEffect(IDrColorEffect& effect) {
    if (surrounding_) {
        for (DrColor& color : *surrounding_)
            color = effect.Apply(color);
    }
    if (centerColor_)
        centerColor_ = effect.Apply(*centerColor_);
    ApplyToStops(effect);
}

ColorBlend::ColorBlend(std::span<const float> positions, std::span<const Color> colors) {
    if (positions.size() != colors.size())
        throw ArgumentException(u"Colors and positions must have equal size");
    if (positions.size() < 2)
        throw ArgumentException(u"User must specify at least 2 colors");
    for (float p : positions) {
        if (p < 0 || p > 1)
            throw ArgumentException(Format(u"Fraction values must be in the range 0 to 1: {0}", p));
    }
    if (positions.front() != 0) {
        positions_.push_back(0);
        colors_.push_back(colors.front());
    }
    positions_.insert(positions_.end(), positions.begin(), positions.end());
    colors_.insert(colors_.end(), colors.begin(), colors.end());
    if (positions.back() != 1) {
        positions_.push_back(1);
        colors_.push_back(colors.back());
    }
}

}  // namespace Quiren::Drawing
