#include "drawing/DrPen.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "drawing/paths/DrPath.h"

namespace Quiren::Drawing {

namespace {

// The standard patterns, shared by every pen and never changed.
const Array<float>& SharedPattern(DrDashStyle style) {
    static const Array<float> solid(0), dash{3, 1}, dot{1, 1}, dashDot{3, 1, 1, 1},
        dashDotDot{3, 1, 1, 1, 1, 1};
    static const Array<float> none;
    switch (style) {
        case DrDashStyle::Solid:
            return solid;
        case DrDashStyle::Dash:
            return dash;
        case DrDashStyle::Dot:
            return dot;
        case DrDashStyle::DashDot:
            return dashDot;
        case DrDashStyle::DashDotDot:
            return dashDotDot;
        default:
            return none;
    }
}

template <typename E>
String NameOrNumber(E value) {
    String name = Enum::GetName(value);
    return name.IsNull() ? Format(u"{0}", static_cast<int32_t>(value)) : name;
}

}  // namespace

DrPathBasedLineCap::DrPathBasedLineCap(Ref<DrPath> path, bool isFillPath)
    : DrCustomLineCap(DrCustomLineCapType::Default), path_(std::move(path)), isFillPath_(isFillPath) {}

DrPathBasedLineCap::~DrPathBasedLineCap() = default;

Ref<DrPathBasedLineCap> DrPathBasedLineCap::Create(Ref<DrPath> path, bool isFillPath) {
    return Ref<DrPathBasedLineCap>(new DrPathBasedLineCap(std::move(path), isFillPath));
}

Ref<DrLineEndStyle> DrLineEndStyle::DeepCopy() const {
    auto copy = Create();
    copy->type_ = type_;
    copy->length_ = length_;
    copy->width_ = width_;
    copy->customCap_ = customCap_;
    return copy;
}

String DrLineEndStyle::ToString() const {
    return Format(u"Type:{0} Length:{1} Width:{2}", NameOrNumber(type_), NameOrNumber(length_),
                  NameOrNumber(width_));
}

Ref<DrLineCapsStyle> DrLineCapsStyle::Create() {
    return Create(DrLineEndStyle::Create(), DrLineEndStyle::Create(), DrLineEndingCapType::Flat, 0.75f);
}

Ref<DrLineCapsStyle> DrLineCapsStyle::Create(Ref<DrLineEndStyle> start, Ref<DrLineEndStyle> end,
                                             DrLineEndingCapType type, float width) {
    Ref<DrLineCapsStyle> style(new DrLineCapsStyle());
    style->start_ = std::move(start);
    style->end_ = std::move(end);
    style->type_ = type;
    style->width_ = width;
    return style;
}

Ref<DrLineCapsStyle> DrLineCapsStyle::DeepCopy() const {
    return Create(start_ ? start_->DeepCopy() : nullptr, end_ ? end_->DeepCopy() : nullptr, type_, width_);
}

DrPen::DrPen()
    : dashPattern_(SharedPattern(DrDashStyle::Solid)),
      compoundArray_(SharedPattern(DrDashStyle::Solid)),
      capsStyle_(DrLineCapsStyle::Create()) {}

Ref<DrPen> DrPen::Create() {
    return Ref<DrPen>(new DrPen());
}

Ref<DrPen> DrPen::Create(DrColor color, float width) {
    return Create(DrSolidBrush::Create(color), width);
}

Ref<DrPen> DrPen::Create(Ref<DrBrush> brush, float width) {
    if (!brush)
        throw ArgumentNullException(u"brush");
    auto pen = Create();
    pen->brush_ = std::move(brush);
    pen->width_ = width;
    return pen;
}

Array<float> DrPen::StandardDashPattern(DrDashStyle style) {
    return SharedPattern(style);
}

void DrPen::SetDashStyle(DrDashStyle value) {
    dashStyle_ = value;
    if (value == DrDashStyle::Custom)
        return;
    const Array<float>& pattern = SharedPattern(value);
    if (pattern.IsNull())
        throw ArgumentException(u"Unknown dash style.");
    dashPattern_ = pattern;
}

void DrPen::SetDashPattern(Array<float> value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    dashPattern_ = std::move(value);
    dashStyle_ = DrDashStyle::Custom;
}

void DrPen::SetCompoundArray(Array<float> value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    compoundArray_ = std::move(value);
}

void DrPen::CopyFrom(const DrPen& o) {
    brush_ = o.brush_;
    width_ = o.width_;
    alignment_ = o.alignment_;
    startCap_ = o.startCap_;
    endCap_ = o.endCap_;
    lineJoin_ = o.lineJoin_;
    miterLimit_ = o.miterLimit_;
    dashStyle_ = o.dashStyle_;
    dashPattern_ = o.dashPattern_;
    dashOffset_ = o.dashOffset_;
    dashCap_ = o.dashCap_;
    compoundArray_ = o.compoundArray_;
    drawMode_ = o.drawMode_;
    capsStyle_ = o.capsStyle_;
}

Ref<DrPen> DrPen::ShallowClone() const {
    auto copy = Create();
    copy->CopyFrom(*this);
    return copy;
}

Ref<DrPen> DrPen::Clone() const {
    auto copy = ShallowClone();
    if (brush_)
        copy->brush_ = brush_->Clone();
    return copy;
}

bool DrPen::IsDashPatternValid(const Array<float>& pattern) noexcept {
    if (pattern.IsNull() || pattern.Length() < 2)
        return false;
    for (float v : pattern) {
        if (v <= 0)
            return false;
    }
    return true;
}

}  // namespace Quiren::Drawing
