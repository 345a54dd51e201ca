#include "drawing/shapes/VmlNode.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "drawing/shapes/FlipOrientation.h"
#include "drawing/shapes/ImageData.h"
#include "drawing/shapes/LayoutFlow.h"
#include "drawing/shapes/ShapeBase.h"
#include "drawing/shapes/TextBoxAnchor.h"
#include "drawing/shapes/TextBoxWrapMode.h"

namespace Quiren::Tarnel::Drawing {

namespace {

// The alternative text that marks a decorative shape: two quotation marks.
constexpr std::u16string_view kDecorativeText = u"\"\"";
// A stored shadow opacity of this value is fully opaque.
constexpr double kFullShadowOpacity = 65535;

bool IsWordArtType(ShapeType type) noexcept {
    const auto value = static_cast<int32_t>(type);
    return value == 0 || (value >= 24 && value <= 31) || (value >= 136 && value <= 175);
}

}  // namespace

// Declared with the graphic, whose folder knows shapes only by name.
void Graphic::SetHRef(const String& value) {
    if (String::IsNullOrEmpty(value))
        Owner()->RemoveShapeAttrInternal(ShapePr::kHRef);
    else
        Owner()->SetShapeAttrInternal(ShapePr::kHRef, AttrValue::FromString(value));
}

void VmlNode::SetCoordSizeWidthSafe(int32_t value) {
    SetCoordSizeSafeCore(ShapePr::kCoordSizeWidth, value);
}

void VmlNode::SetCoordSizeHeightSafe(int32_t value) {
    SetCoordSizeSafeCore(ShapePr::kCoordSizeHeight, value);
}

void VmlNode::SetCoordSizeSafeCore(int32_t key, int32_t value) {
    if (value < 0)
        value = Owner()->FetchInheritedShapeAttr(key).AsInt32();
    Owner()->SetShapeAttrInternal(key, AttrValue::FromInt32(value));
}

int32_t VmlNode::CoordSizeWidth() const {
    return Owner()->FetchShapeAttr(ShapePr::kCoordSizeWidth).AsInt32();
}

int32_t VmlNode::CoordSizeHeight() const {
    return Owner()->FetchShapeAttr(ShapePr::kCoordSizeHeight).AsInt32();
}

int32_t VmlNode::CoordOriginX() const {
    return Owner()->FetchShapeAttr(ShapePr::kCoordOriginX).AsInt32();
}

void VmlNode::SetCoordOriginX(int32_t value) {
    Owner()->SetShapeAttrInternal(ShapePr::kCoordOriginX, AttrValue::FromInt32(value));
}

int32_t VmlNode::CoordOriginY() const {
    return Owner()->FetchShapeAttr(ShapePr::kCoordOriginY).AsInt32();
}

void VmlNode::SetCoordOriginY(int32_t value) {
    Owner()->SetShapeAttrInternal(ShapePr::kCoordOriginY, AttrValue::FromInt32(value));
}

bool VmlNode::IsHorizontalRule() const {
    return Owner()->FetchShapeAttr(ShapePr::kIsHorizontalRule).AsBool();
}

bool VmlNode::IsWordArt() const {
    return IsWordArtType(ShapeType()) && Owner()->FetchShapeAttr(ShapePr::kWordArtOn).AsBool();
}

Drawing::ShapeType VmlNode::ShapeType() const {
    return Owner()->ShapePr().FetchAttr(ShapePr::kShapeType).AsEnum<Drawing::ShapeType>();
}

Drawing::FlipOrientation VmlNode::FlipOrientation() const {
    return Owner()->FetchShapeAttr(ShapePr::kFlipOrientation).AsEnum<Drawing::FlipOrientation>();
}

void VmlNode::SetFlipOrientation(Drawing::FlipOrientation value) {
    Owner()->SetShapeAttrInternal(ShapePr::kFlipOrientation, AttrValue::FromEnum(value));
}

double VmlNode::ReadFixed(int32_t key) const {
    return ConvertUtilCore::FixedToDouble(Owner()->FetchShapeAttr(key).AsInt32());
}

double VmlNode::Rotation() const {
    return ReadFixed(ShapePr::kRotation);
}

void VmlNode::SetRotation(double value) {
    Owner()->SetShapeAttrInternal(ShapePr::kRotation,
                                  AttrValue::FromInt32(ConvertUtilCore::DoubleToFixed(value)));
}

bool VmlNode::ExtrusionEnabled() const {
    return Owner()->FetchShapeAttr(ShapePr::kExtrusionOn).AsBool();
}

String VmlNode::Name() const {
    return Owner()->ShapePr().FetchAttr(ShapePr::kName).AsString();
}

void VmlNode::SetName(const String& value) {
    Owner()->ShapePr().SetAttr(ShapePr::kName, AttrValue::FromString(value));
}

String VmlNode::AlternativeText() const {
    return Owner()->ShapePr().FetchAttr(ShapePr::kAlternativeText).AsString();
}

void VmlNode::SetAlternativeText(const String& value) {
    Owner()->ShapePr().SetAttr(ShapePr::kAlternativeText, AttrValue::FromString(value));
}

bool VmlNode::Decorative() const {
    return AlternativeText().View() == kDecorativeText;
}

void VmlNode::SetDecorative(bool value) {
    if (value)
        Owner()->ShapePr().SetAttr(ShapePr::kAlternativeText, AttrValue::FromString(String(kDecorativeText)));
    else if (Decorative())
        Owner()->ShapePr().Remove(ShapePr::kAlternativeText);
}

String VmlNode::Title() const {
    return Owner()->ShapePr().FetchAttr(ShapePr::kTitle).AsString();
}

void VmlNode::SetTitle(const String& value) {
    Owner()->ShapePr().SetAttr(ShapePr::kTitle, AttrValue::FromString(value));
}

bool VmlNode::Hidden() const {
    return Owner()->ShapePr().FetchAttr(ShapePr::kHidden).AsBool();
}

void VmlNode::SetHidden(bool value) {
    Owner()->ShapePr().SetAttr(ShapePr::kHidden, AttrValue::FromBool(value));
}

bool VmlNode::ShadowEnabled() const {
    return Owner()->FetchShapeAttr(ShapePr::kShadowOn).AsBool();
}

bool VmlNode::AspectRatioLocked() const {
    // The lock of a group member is its top-level group's; the walk is bounded by the tree depth.
    const ShapeBase* top = Owner();
    while (!top->IsTopLevel())
        top = static_cast<const ShapeBase*>(top->ParentNode());
    return top->FetchShapeAttr(ShapePr::kAspectRatioLocked).AsBool();
}

void VmlNode::SetAspectRatioLocked(bool value) {
    Owner()->SetShapeAttrInternal(ShapePr::kAspectRatioLocked, AttrValue::FromBool(value));
}

double VmlNode::Brightness() const {
    return ImageData::BrightnessToPercent(ReadFixed(ShapePr::kBrightness));
}

void VmlNode::SetBrightness(double value) {
    const int32_t fixed = ConvertUtilCore::DoubleToFixed(ImageData::PercentToBrightness(value));
    Owner()->SetShapeAttrInternal(ShapePr::kBrightness, AttrValue::FromInt32(fixed));
}

double VmlNode::Contrast() const {
    return ImageData::ContrastToPercent(ReadFixed(ShapePr::kContrast));
}

void VmlNode::SetContrast(double value) {
    const int32_t fixed = ConvertUtilCore::DoubleToFixed(ImageData::PercentToContrast(value));
    Owner()->SetShapeAttrInternal(ShapePr::kContrast, AttrValue::FromInt32(fixed));
}

bool VmlNode::BiLevel() const {
    return Owner()->FetchShapeAttr(ShapePr::kBiLevel).AsBool();
}

void VmlNode::SetBiLevel(bool value) {
    Owner()->SetShapeAttrInternal(ShapePr::kBiLevel, AttrValue::FromBool(value));
}

bool VmlNode::GrayScale() const {
    return Owner()->FetchShapeAttr(ShapePr::kGrayScale).AsBool();
}

void VmlNode::SetGrayScale(bool value) {
    Owner()->SetShapeAttrInternal(ShapePr::kGrayScale, AttrValue::FromBool(value));
}

void VmlNode::SetCropCoefficient(int32_t key, double value) {
    if (!(value >= -1 && value <= 1))
        throw ArgumentOutOfRangeException(u"value");
    Owner()->SetShapeAttrInternal(key, AttrValue::FromInt32(ConvertUtilCore::DoubleToFixed(value)));
}

double VmlNode::CropTop() const {
    return ReadFixed(ShapePr::kCropTop);
}

void VmlNode::SetCropTop(double value) {
    SetCropCoefficient(ShapePr::kCropTop, value);
}

double VmlNode::CropBottom() const {
    return ReadFixed(ShapePr::kCropBottom);
}

void VmlNode::SetCropBottom(double value) {
    SetCropCoefficient(ShapePr::kCropBottom, value);
}

double VmlNode::CropLeft() const {
    return ReadFixed(ShapePr::kCropLeft);
}

void VmlNode::SetCropLeft(double value) {
    SetCropCoefficient(ShapePr::kCropLeft, value);
}

double VmlNode::CropRight() const {
    return ReadFixed(ShapePr::kCropRight);
}

void VmlNode::SetCropRight(double value) {
    SetCropCoefficient(ShapePr::kCropRight, value);
}

double VmlNode::ReadEmuAsPoints(int32_t key) const {
    return ConvertUtilCore::EmuToPoint(Owner()->FetchShapeAttr(key).AsInt32());
}

void VmlNode::WriteEmuFromPoints(int32_t key, double points) {
    Owner()->SetShapeAttrInternal(key, AttrValue::FromInt32(ConvertUtilCore::PointToEmu(points)));
}

double VmlNode::InternalMarginLeft() const {
    return ReadEmuAsPoints(ShapePr::kInternalMarginLeft);
}

void VmlNode::SetInternalMarginLeft(double value) {
    WriteEmuFromPoints(ShapePr::kInternalMarginLeft, value);
}

double VmlNode::InternalMarginRight() const {
    return ReadEmuAsPoints(ShapePr::kInternalMarginRight);
}

void VmlNode::SetInternalMarginRight(double value) {
    WriteEmuFromPoints(ShapePr::kInternalMarginRight, value);
}

double VmlNode::InternalMarginTop() const {
    return ReadEmuAsPoints(ShapePr::kInternalMarginTop);
}

void VmlNode::SetInternalMarginTop(double value) {
    WriteEmuFromPoints(ShapePr::kInternalMarginTop, value);
}

double VmlNode::InternalMarginBottom() const {
    return ReadEmuAsPoints(ShapePr::kInternalMarginBottom);
}

void VmlNode::SetInternalMarginBottom(double value) {
    WriteEmuFromPoints(ShapePr::kInternalMarginBottom, value);
}

bool VmlNode::FitShapeToText() const {
    return Owner()->FetchShapeAttr(ShapePr::kFitShapeToText).AsBool();
}

void VmlNode::SetFitShapeToText(bool value) {
    Owner()->SetShapeAttrInternal(ShapePr::kFitShapeToText, AttrValue::FromBool(value));
}

Drawing::LayoutFlow VmlNode::LayoutFlow() const {
    return Owner()->FetchShapeAttr(ShapePr::kLayoutFlow).AsEnum<Drawing::LayoutFlow>();
}

void VmlNode::SetLayoutFlow(Drawing::LayoutFlow value) {
    Owner()->SetShapeAttrInternal(ShapePr::kLayoutFlow, AttrValue::FromEnum(value));
}

Drawing::TextBoxWrapMode VmlNode::TextBoxWrapMode() const {
    return Owner()->FetchShapeAttr(ShapePr::kTextBoxWrapMode).AsEnum<Drawing::TextBoxWrapMode>();
}

void VmlNode::SetTextBoxWrapMode(Drawing::TextBoxWrapMode value) {
    Owner()->SetShapeAttrInternal(ShapePr::kTextBoxWrapMode, AttrValue::FromEnum(value));
}

Drawing::TextBoxAnchor VmlNode::TextBoxAnchor() const {
    return Owner()->FetchShapeAttr(ShapePr::kTextBoxAnchor).AsEnum<Drawing::TextBoxAnchor>();
}

void VmlNode::SetTextBoxAnchor(Drawing::TextBoxAnchor value) {
    Owner()->SetShapeAttrInternal(ShapePr::kTextBoxAnchor, AttrValue::FromEnum(value));
}

bool VmlNode::TextBoxNoTextRotation() const {
    return Owner()->FetchShapeAttr(ShapePr::kTextBoxNoTextRotation).AsBool();
}

void VmlNode::SetTextBoxNoTextRotation(bool value) {
    Owner()->SetShapeAttrInternal(ShapePr::kTextBoxNoTextRotation, AttrValue::FromBool(value));
}

Quiren::Drawing::Color VmlNode::ShadowColor() const {
    const AttrValue color = Owner()->GetDirectShapeAttr(ShapePr::kShadowColor);
    if (color.IsNull())
        return Quiren::Drawing::Color::FromArgb(0xFF000000u);
    uint32_t argb = color.AsColor();
    const AttrValue opacity = Owner()->GetDirectShapeAttr(ShapePr::kShadowOpacity);
    if (!opacity.IsNull()) {
        const int32_t alpha = MathUtil::DoubleToInt(opacity.AsInt32() * 255.0 / kFullShadowOpacity);
        argb = (argb & 0x00FFFFFFu) | (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24);
    }
    return Quiren::Drawing::Color::FromArgb(argb);
}

void VmlNode::SetShadowColor(Quiren::Drawing::Color value) {
    Owner()->SetShapeAttrInternal(ShapePr::kShadowColor, AttrValue::FromColor(value.ToArgb()));
}

double VmlNode::ShadowTransparency() const {
    const AttrValue opacity = Owner()->GetDirectShapeAttr(ShapePr::kShadowOpacity);
    return opacity.IsNull() ? 0 : 1 - opacity.AsInt32() / kFullShadowOpacity;
}

void VmlNode::SetShadowTransparency(double value) {
    if (!(value >= 0 && value <= 1))
        throw ArgumentOutOfRangeException(u"Shadow.Transparency",
                                          Format(u"Expected a value between {0} and {1}.", 0, 1));
    const int32_t opacity = MathUtil::DoubleToInt((1 - value) * kFullShadowOpacity);
    Owner()->SetShapeAttrInternal(ShapePr::kShadowOpacity, AttrValue::FromInt32(opacity));
}

}  // namespace Quiren::Tarnel::Drawing
