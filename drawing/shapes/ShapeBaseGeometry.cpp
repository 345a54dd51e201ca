// ShapeBase: size and position, the coordinate space of a shape's children, rotation, effect
// extents and sizing from percentages.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "drawing/geometry/GeometryUtil.h"
#include "drawing/shapes/PathRecords.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeBase.h"
#include "drawing/shapes/ShapeSizeValidationHelper.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Drawing {

namespace {

using Quiren::Drawing::Point;
using Quiren::Drawing::PointF;
using Quiren::Drawing::RectangleF;
using Quiren::Drawing::SizeF;

// Keys of the shape store kept by this file.
constexpr int32_t kGeomPathVertices = 325;          // PathPointList
constexpr int32_t kGeomHorizontalRuleHeight = 917;  // twips
constexpr int32_t kGeomWidthPercent = 1984;         // tenths of a percent
constexpr int32_t kGeomHeightPercent = 1985;
constexpr int32_t kGeomLeftPercent = 1986;
constexpr int32_t kGeomTopPercent = 1987;
constexpr int32_t kGeomRelativeHorizontalSize = 1988;
constexpr int32_t kGeomRelativeVerticalSize = 1989;
constexpr int32_t kGeomEffectLeft = 4143;  // EMUs
constexpr int32_t kGeomEffectTop = 4144;
constexpr int32_t kGeomEffectRight = 4145;
constexpr int32_t kGeomEffectBottom = 4146;
// A stored left or top percentage that means "not set".
constexpr int32_t kGeomPercentNotSet = -10001;
// The ratio of the aspect-ratio lock for a shape with no usable size.
constexpr double kGeomFallbackSide = 216;

// The vertex array stored on the shape itself, or null.
PathPointList* OwnPathVertices(const ShapeBase& shape) {
    return shape.GetDirectShapeAttr(kGeomPathVertices).As<PathPointList>();
}

// v - origin, computed wide: absolute vertices span the whole int range, so the difference can
// leave it; such a vertex keeps the nearest value that fits.
int32_t ShiftPathCoordinate(int32_t v, int64_t origin) noexcept {
    const int64_t shifted = static_cast<int64_t>(v) - origin;
    return static_cast<int32_t>(std::clamp<int64_t>(shifted, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The rectangle turned a quarter about its centre.
RectangleF TurnQuarter(const RectangleF& r) noexcept {
    return {r.X + r.Width / 2 - r.Height / 2, r.Y + r.Height / 2 - r.Width / 2, r.Height, r.Width};
}

// The picture's size in pixels, when the shape holds one whose size is known.
Ref<ImageSize> ShapeImagePixels(const ShapeBase& shape) {
    if (shape.NodeType() != NodeType::Shape || !shape.HasImage())
        return nullptr;
    // FIXME: a linked picture is measured once the image data loads linked bytes.
    Ref<ImageSize> size = static_cast<const Shape&>(shape).ImageData()->ImageSize();
    return size && size->IsValid() ? size : nullptr;
}

}  // namespace

// Size and position.

RectangleF ShapeBase::Bounds() const {
    return {static_cast<float>(Left()), static_cast<float>(Top()), static_cast<float>(Width()),
            static_cast<float>(Height())};
}

void ShapeBase::SetBounds(const RectangleF& value) {
    SetLeft(value.X);
    SetTop(value.Y);
    SetWidthCore(value.Width, false);
    SetHeightCore(value.Height, false);
}

SizeF ShapeBase::Size() const {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void ShapeBase::SetWidthCore(double value, bool strict) {
    const double width = ShapeSizeValidationHelper::ValidateDimension(*this, value, strict, u"width");
    SetShapeAttrInternal(ShapePr::kWidth, AttrValue::FromDouble(width));
}

void ShapeBase::SetHeightCore(double value, bool strict) {
    const double height = ShapeSizeValidationHelper::ValidateDimension(*this, value, strict, u"height");
    SetShapeAttrInternal(ShapePr::kHeight, AttrValue::FromDouble(height));
}

void ShapeBase::SetWidth(double value) {
    const double width = ShapeSizeValidationHelper::ValidateDimension(*this, value, true, u"width");
    if (AspectRatioLocked()) {
        const SizeD ratio = CalculateNotZeroSize();
        // Checked before anything is written, so a refused height leaves both sides alone.
        const double height = ShapeSizeValidationHelper::ValidateDimension(
            *this, width / ratio.Width * ratio.Height, true, u"height");
        SetHeightCore(height, true);
    }
    SetWidthCore(width, true);
    if (!GetDirectShapeAttr(kGeomWidthPercent).IsNull())
        SetShapeAttrInternal(kGeomWidthPercent, AttrValue::FromInt32(0));
}

void ShapeBase::SetHeight(double value) {
    const double height = ShapeSizeValidationHelper::ValidateDimension(*this, value, true, u"height");
    if (AspectRatioLocked()) {
        const SizeD ratio = CalculateNotZeroSize();
        const double width = ShapeSizeValidationHelper::ValidateDimension(
            *this, height / ratio.Height * ratio.Width, true, u"width");
        SetWidthCore(width, true);
    }
    SetHeightCore(height, true);
    if (!GetDirectShapeAttr(kGeomHeightPercent).IsNull())
        SetShapeAttrInternal(kGeomHeightPercent, AttrValue::FromInt32(0));
}

void ShapeBase::SetSizeSafe(double width, double height, const SizeD* imageSize, double rotation) {
    const SizeD size =
        ShapeSizeValidationHelper::GetScaledImageSize(*this, width, height, imageSize, rotation);
    SetWidthSafe(size.Width);
    SetHeightSafe(size.Height);
}

void ShapeBase::MakeSizeValid() {
    ValidateZeroSizeShape();
    SetWidthSafe(Width());
    SetHeightSafe(Height());
}

void ShapeBase::ValidateZeroSizeShape() {
    if (Width() != 0 || Height() != 0)
        return;
    if (const std::optional<SizeD> size = GetShapeImageSize()) {
        SetWidthSafe(size->Width);
        SetHeightSafe(size->Height);
    }
}

std::optional<SizeD> ShapeBase::GetShapeImageSize() const {
    const Ref<ImageSize> pixels = ShapeImagePixels(*this);
    if (!pixels)
        return std::nullopt;
    return SizeD{pixels->WidthPoints(), pixels->HeightPoints()};
}

SizeD ShapeBase::CalculateNotZeroSize() const {
    const double width = Width();
    const double height = Height();
    if (width != 0 && height != 0)
        return {width, height};
    if (width == 0 && height == 0) {
        if (const Ref<ImageSize> pixels = ShapeImagePixels(*this))
            return {static_cast<double>(pixels->WidthPixels()), static_cast<double>(pixels->HeightPixels())};
    }
    return {kGeomFallbackSide, kGeomFallbackSide};
}

void ShapeBase::AdjustHorizontalRuleHeight() {
    if (!IsHorizontalRule())
        return;
    const AttrValue twips = GetDirectShapeAttr(kGeomHorizontalRuleHeight);
    if (twips.IsNull())
        return;
    SetHeightSafe(ConvertUtilCore::TwipToPoint(twips.AsInt32()));
    RemoveShapeAttrInternal(kGeomHorizontalRuleHeight);
}

bool ShapeBase::RequiresBoundsRecalculation() const {
    if (ShapeType() != Drawing::ShapeType::NonPrimitive || Width() != 0 || Height() != 0)
        return false;
    const PathPointList* vertices = OwnPathVertices(*this);
    return vertices && vertices->Count() > 0;
}

RectangleF ShapeBase::GetPathBoundingRect() const {
    const PathPointList* vertices = OwnPathVertices(*this);
    if (!vertices)
        return {};
    std::vector<PointF> points;
    points.reserve(static_cast<size_t>(vertices->Count()));
    for (int32_t i = 0; i < vertices->Count(); ++i) {
        const PathPoint* vertex = vertices->Item(i).Get();
        // A vertex missing a value has no place; it does not widen the bounds.
        if (vertex && vertex->X() && vertex->Y())
            points.push_back(
                {static_cast<float>(vertex->X()->Value()), static_cast<float>(vertex->Y()->Value())});
    }
    return Quiren::Drawing::GeometryUtil::GetBounds(points);
}

void ShapeBase::UpdateSizeAndPosition() {
    const RectangleF b = GetPathBoundingRect();
    if (Quiren::Drawing::GeometryUtil::IsRectangleEmpty(b))
        return;
    SetWidthSafe(ConvertUtilCore::TwipToPoint(static_cast<double>(b.Width)));
    SetHeightSafe(ConvertUtilCore::TwipToPoint(static_cast<double>(b.Height)));
    SetLeft(ConvertUtilCore::TwipToPoint(static_cast<double>(b.X)));
    SetTop(ConvertUtilCore::TwipToPoint(static_cast<double>(b.Y)));
    // The bounds come from int vertices, so their corner fits 64 bits exactly.
    const int64_t originX = MathUtil::CastDoubleToInt(b.X);
    const int64_t originY = MathUtil::CastDoubleToInt(b.Y);
    const Ref<PathPointList> vertices(OwnPathVertices(*this));
    for (int32_t i = 0; i < vertices->Count(); ++i) {
        const PathPoint* vertex = vertices->Item(i).Get();
        if (!vertex || !vertex->X() || !vertex->Y())
            continue;
        vertices->SetItem(i, MakeRef<PathPoint>(ShiftPathCoordinate(vertex->X()->Value(), originX),
                                                ShiftPathCoordinate(vertex->Y()->Value(), originY)));
    }
    SetShapeAttrInternal(kGeomPathVertices, AttrValue::FromObject(vertices));
}

// Coordinate space and rotation.

Point ShapeBase::CoordOrigin() const {
    return {CoordOriginX(), CoordOriginY()};
}

void ShapeBase::SetCoordOrigin(const Point& value) {
    SetCoordOriginX(value.X);
    SetCoordOriginY(value.Y);
}

Quiren::Drawing::Size ShapeBase::CoordSize() const {
    return {CoordSizeWidth(), CoordSizeHeight()};
}

Quiren::Drawing::Size ShapeBase::EffectiveCoordSize() {
    const int32_t coordWidth = CoordSizeWidth();
    const int32_t coordHeight = CoordSizeHeight();
    if (coordWidth > 0 && coordHeight > 0)
        return {coordWidth, coordHeight};
    if (effectiveCoordSize_.Width == 0 && effectiveCoordSize_.Height == 0) {
        RectangleF b = GetPathBoundingRect();
        if (Quiren::Drawing::GeometryUtil::IsRectangleEmpty(b))
            b = {0, 0, 1, 1};
        // The bounds of int vertices span up to 2^32 - 1: a wider side keeps the largest int
        // rather than turning negative.
        const auto side = [](float length) {
            return MathUtil::Truncate(std::min<double>(length, std::numeric_limits<int32_t>::max()));
        };
        effectiveCoordSize_ = {coordWidth > 0 ? coordWidth : side(b.Width),
                               coordHeight > 0 ? coordHeight : side(b.Height)};
    }
    return effectiveCoordSize_;
}

void ShapeBase::SetCoordSize(const Quiren::Drawing::Size& value) {
    if (value.Width < 0 || value.Height < 0)
        throw ArgumentOutOfRangeException(u"value", u"Local coordinate space size cannot be less than zero.");
    SetCoordSizeSafe(value);
}

double ShapeBase::TotalRotation() const {
    double total = Rotation();
    for (const CompositeNode* node = ParentNode(); node && node->NodeType() == NodeType::GroupShape;
         node = node->ParentNode())
        total += static_cast<const ShapeBase*>(node)->Rotation();
    return total;
}

PointF ShapeBase::LocalToParent(const PointF& point) const {
    const float dx = point.X - static_cast<float>(CoordOriginX());
    const float dy = point.Y - static_cast<float>(CoordOriginY());
    const int32_t coordWidth = CoordSizeWidth();
    const int32_t coordHeight = CoordSizeHeight();
    const double sx = coordWidth == 0 ? 1.0 : Width() / coordWidth;
    const double sy = coordHeight == 0 ? 1.0 : Height() / coordHeight;
    return {static_cast<float>(Left() + static_cast<float>(dx * sx)),
            static_cast<float>(Top() + static_cast<float>(dy * sy))};
}

RectangleF ShapeBase::BoundsInPoints() const {
    // A shape turned by an odd number of quarters lies across: measure it turned.
    const bool swap = (MathUtil::RoundAwayFromZero(Rotation() / 90) & 1) != 0;
    RectangleF r = Bounds();
    if (swap)
        r = TurnQuarter(r);
    PointF a{r.X, r.Y};
    PointF c{r.Right(), r.Bottom()};
    bool fx = false;
    bool fy = false;
    // The walk is bounded by the tree's depth; every level is one step, no recursion.
    for (const CompositeNode* node = ParentNode();
         node && (node->NodeType() == NodeType::Shape || node->NodeType() == NodeType::GroupShape);
         node = node->ParentNode()) {
        const auto* shape = static_cast<const ShapeBase*>(node);
        a = shape->LocalToParent(a);
        c = shape->LocalToParent(c);
        fx = shape->Width() == 0 || (shape->CoordSizeWidth() == 0 && c.X - a.X > shape->Width());
        fy = shape->Height() == 0 || (shape->CoordSizeHeight() == 0 && c.Y - a.Y > shape->Height());
    }
    float w = c.X - a.X;
    float h = c.Y - a.Y;
    // Against a parent without a usable space the child's units are its raw ones.
    const bool vml = MarkupLanguage() == ShapeMarkupLanguage::Vml;
    if (fx)
        w = static_cast<float>(vml ? ConvertUtilCore::TwipToPoint(static_cast<double>(w))
                                   : ConvertUtilCore::EmuToPoint(static_cast<double>(w)));
    if (fy)
        h = static_cast<float>(vml ? ConvertUtilCore::TwipToPoint(static_cast<double>(h))
                                   : ConvertUtilCore::EmuToPoint(static_cast<double>(h)));
    RectangleF result{a.X, a.Y, w, h};
    return swap ? TurnQuarter(result) : result;
}

SizeF ShapeBase::SizeInPoints() const {
    const RectangleF bounds = BoundsInPoints();
    return {bounds.Width, bounds.Height};
}

bool ShapeBase::IsEffectExtentEmpty() const {
    for (int32_t key : {kGeomEffectLeft, kGeomEffectTop, kGeomEffectRight, kGeomEffectBottom})
        if (FetchShapeAttr(key).AsInt32() != 0)
            return false;
    return true;
}

double ShapeBase::FetchEmuShapeAttrInPoints(int32_t key) const {
    return ConvertUtilCore::EmuToPoint(FetchShapeAttr(key).AsInt32());
}

RectangleF ShapeBase::AdjustWithEffects(const RectangleF& rect) const {
    const auto left = static_cast<float>(FetchEmuShapeAttrInPoints(kGeomEffectLeft));
    const auto top = static_cast<float>(FetchEmuShapeAttrInPoints(kGeomEffectTop));
    const auto right = static_cast<float>(FetchEmuShapeAttrInPoints(kGeomEffectRight));
    const auto bottom = static_cast<float>(FetchEmuShapeAttrInPoints(kGeomEffectBottom));
    return RectangleF::FromLTRB(rect.X - left, rect.Y - top, rect.Right() + right, rect.Bottom() + bottom);
}

// Relative position and size.

Drawing::RelativeHorizontalSize ShapeBase::RelativeHorizontalSize() const {
    return FetchShapeAttr(kGeomRelativeHorizontalSize).AsEnum<Drawing::RelativeHorizontalSize>();
}

void ShapeBase::SetRelativeHorizontalSize(Drawing::RelativeHorizontalSize value) {
    SetShapeAttrInternal(kGeomRelativeHorizontalSize, AttrValue::FromEnum(value));
}

Drawing::RelativeVerticalSize ShapeBase::RelativeVerticalSize() const {
    return FetchShapeAttr(kGeomRelativeVerticalSize).AsEnum<Drawing::RelativeVerticalSize>();
}

void ShapeBase::SetRelativeVerticalSize(Drawing::RelativeVerticalSize value) {
    SetShapeAttrInternal(kGeomRelativeVerticalSize, AttrValue::FromEnum(value));
}

namespace {

std::optional<int32_t> GeomDirectPercent(const ShapeBase& shape, int32_t key) {
    const AttrValue value = shape.GetDirectShapeAttr(key);
    return value.IsNull() ? std::nullopt : std::optional<int32_t>(value.AsInt32());
}

float GeomRelative(const ShapeBase& shape, int32_t key) {
    const std::optional<int32_t> tenths = GeomDirectPercent(shape, key);
    return tenths ? static_cast<float>(*tenths) / 10 : 0;
}

// Tenths of a percent, truncated toward zero (NaN and values out of range as MathUtil narrows).
AttrValue GeomTenths(float percent) {
    return AttrValue::FromInt32(MathUtil::Truncate(static_cast<double>(percent) * 10));
}

// A relative size: refused when negative; set, it measures against the margin area unless a frame
// is stored; 0 switches it off together with its frame.
void GeomSetSizePercent(ShapeBase& shape, float value, int32_t percentKey, int32_t frameKey,
                        const AttrValue& margin, std::u16string_view name) {
    if (value < 0)
        throw InvalidOperationException(String(name) + String(u" cannot be set to a negative value."));
    if (value != 0) {
        shape.SetShapeAttrInternal(percentKey, GeomTenths(value));
        if (shape.GetDirectShapeAttr(frameKey).IsNull())
            shape.SetShapeAttrInternal(frameKey, margin);
    } else {
        shape.RemoveShapeAttrInternal(frameKey);
        shape.RemoveShapeAttrInternal(percentKey);
    }
}

}  // namespace

std::optional<int32_t> ShapeBase::LeftPercent() const {
    return GeomDirectPercent(*this, kGeomLeftPercent);
}

std::optional<int32_t> ShapeBase::TopPercent() const {
    return GeomDirectPercent(*this, kGeomTopPercent);
}

std::optional<int32_t> ShapeBase::WidthPercent() const {
    return GeomDirectPercent(*this, kGeomWidthPercent);
}

std::optional<int32_t> ShapeBase::HeightPercent() const {
    return GeomDirectPercent(*this, kGeomHeightPercent);
}

float ShapeBase::LeftRelative() const {
    return GeomRelative(*this, kGeomLeftPercent);
}

void ShapeBase::SetLeftRelative(float value) {
    if (value != 0)
        SetShapeAttrInternal(kGeomLeftPercent, GeomTenths(value));
    else
        RemoveShapeAttrInternal(kGeomLeftPercent);
}

float ShapeBase::TopRelative() const {
    return GeomRelative(*this, kGeomTopPercent);
}

void ShapeBase::SetTopRelative(float value) {
    if (value != 0)
        SetShapeAttrInternal(kGeomTopPercent, GeomTenths(value));
    else
        RemoveShapeAttrInternal(kGeomTopPercent);
}

float ShapeBase::WidthRelative() const {
    return GeomRelative(*this, kGeomWidthPercent);
}

void ShapeBase::SetWidthRelative(float value) {
    GeomSetSizePercent(*this, value, kGeomWidthPercent, kGeomRelativeHorizontalSize,
                       AttrValue::FromEnum(Drawing::RelativeHorizontalSize::Margin), u"WidthRelative");
}

float ShapeBase::HeightRelative() const {
    return GeomRelative(*this, kGeomHeightPercent);
}

void ShapeBase::SetHeightRelative(float value) {
    GeomSetSizePercent(*this, value, kGeomHeightPercent, kGeomRelativeVerticalSize,
                       AttrValue::FromEnum(Drawing::RelativeVerticalSize::Margin), u"HeightRelative");
}

bool ShapeBase::HasDrawingExtensions() const {
    return !GetDirectShapeAttr(kGeomRelativeHorizontalSize).IsNull() ||
           !GetDirectShapeAttr(kGeomRelativeVerticalSize).IsNull();
}

bool ShapeBase::SwitchPercentDimensions() const {
    const double angle = MathUtil::NormalizeAngle(Rotation());
    return (angle >= 45 && angle < 135) || (angle >= 225 && angle < 315);
}

void ShapeBase::UpdateSizeAndPositionFromRelative(const ShapePageFrame& page) {
    if (!IsTopLevel())
        return;
    // FIXME: a DrawingML shape takes part only when its node asks for it, once that node exists;
    // until then DrawingML shapes are left alone.
    const bool dml = MarkupLanguage() == ShapeMarkupLanguage::Dml;
    if (dml)
        return;
    if (!GetAncestor(NodeType::Section))
        return;
    const ShapePageFrame* ps = &page;

    if (const std::optional<int32_t> left = LeftPercent(); left && *left != kGeomPercentNotSet) {
        const double f = *left / 1000.0;
        switch (RelativeHorizontalPosition()) {
            case Drawing::RelativeHorizontalPosition::Margin:
                SetLeft(ps->ContentWidth * f);
                break;
            case Drawing::RelativeHorizontalPosition::Page:
                SetLeft(ps->PageWidth * f);
                break;
            case Drawing::RelativeHorizontalPosition::LeftMargin:
            case Drawing::RelativeHorizontalPosition::OutsideMargin:
                SetLeft(ps->LeftMargin * f);
                break;
            case Drawing::RelativeHorizontalPosition::RightMargin:
            case Drawing::RelativeHorizontalPosition::InsideMargin:
                SetLeft(ps->RightMargin * f);
                break;
            default:
                break;
        }
    }
    if (!GetAncestor(NodeType::Table)) {
        if (const std::optional<int32_t> top = TopPercent(); top && *top != kGeomPercentNotSet) {
            const double f = *top / 1000.0;
            switch (RelativeVerticalPosition()) {
                case Drawing::RelativeVerticalPosition::Margin:
                    SetTop(ps->ContentHeight * f);
                    break;
                case Drawing::RelativeVerticalPosition::Page:
                    SetTop(ps->PageHeight * f);
                    break;
                case Drawing::RelativeVerticalPosition::TopMargin:
                case Drawing::RelativeVerticalPosition::InsideMargin:
                case Drawing::RelativeVerticalPosition::OutsideMargin:
                    SetTop(ps->TopMargin * f);
                    break;
                case Drawing::RelativeVerticalPosition::BottomMargin:
                    SetTop(ps->BottomMargin * f);
                    break;
                default:
                    break;
            }
        }
    }
    // FIXME: text boxes with a vertical flow and DrawingML groups in line are exempt once those
    // views answer IsPercentWidthInapplicable; inline shapes already are.
    const bool widthInapplicable = NodeType() == NodeType::Shape && IsInline();
    if (const std::optional<int32_t> width = WidthPercent(); width && !widthInapplicable) {
        const double f = *width / 1000.0;
        if (f > 0) {
            double w = Width();
            switch (RelativeHorizontalSize()) {
                case Drawing::RelativeHorizontalSize::Margin:
                    w = ps->ContentWidth * f;
                    break;
                case Drawing::RelativeHorizontalSize::Page:
                    w = ps->PageWidth * f;
                    break;
                case Drawing::RelativeHorizontalSize::RightMargin:
                case Drawing::RelativeHorizontalSize::InnerMargin:
                    w = ps->RightMargin * f;
                    break;
                case Drawing::RelativeHorizontalSize::LeftMargin:
                case Drawing::RelativeHorizontalSize::OuterMargin:
                    w = ps->LeftMargin * f;
                    break;
            }
            boundsForRelativeSize_.Width = static_cast<float>(w);
            if (SwitchPercentDimensions())
                SetHeightSafe(std::fabs(w));
            else
                SetWidthSafe(std::fabs(w));
        }
    }
    if (const std::optional<int32_t> height = HeightPercent()) {
        const double f = *height / 1000.0;
        if (f > 0) {
            double h = Height();
            switch (RelativeVerticalSize()) {
                case Drawing::RelativeVerticalSize::Margin:
                    h = ps->ContentHeight * f;
                    break;
                case Drawing::RelativeVerticalSize::Page:
                    h = ps->PageHeight * f;
                    break;
                case Drawing::RelativeVerticalSize::BottomMargin:
                    h = ps->BottomMargin * f;
                    break;
                case Drawing::RelativeVerticalSize::TopMargin:
                case Drawing::RelativeVerticalSize::InnerMargin:
                case Drawing::RelativeVerticalSize::OuterMargin:
                    h = ps->TopMargin * f;
                    break;
            }
            boundsForRelativeSize_.Height = static_cast<float>(h);
            if (SwitchPercentDimensions())
                SetWidthSafe(std::fabs(h));
            else
                SetHeightSafe(std::fabs(h));
        }
    }
}

}  // namespace Quiren::Tarnel::Drawing
