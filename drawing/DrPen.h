// How the outline of a path is stroked: brush, width, caps, joins, dashes, compound lines and the
// line-end decorations. Enumerations store any integer (metafiles hand their values through).
// Standard dash patterns are shared immutable arrays; a pen refers to patterns and compound
// arrays without copying them, and nothing in the drawing model changes them.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "drawing/DrBrush.h"

namespace Quiren::Drawing {

class DrPath;

#define QUIREN_LINE_CAP(X)                                                                               \
    X(Flat, 0)                                                                                           \
    X(Square, 1) X(Round, 2) X(Triangle, 3) X(NoAnchor, 0x10) X(SquareAnchor, 0x11) X(RoundAnchor, 0x12) \
        X(DiamondAnchor, 0x13) X(ArrowAnchor, 0x14) X(AnchorMask, 0xF0) X(Custom, 0xFF)
QUIREN_ENUM(LineCap, QUIREN_LINE_CAP)
#define QUIREN_LINE_JOIN(X) X(Miter, 0) X(Bevel, 1) X(Round, 2) X(MiterClipped, 3)
QUIREN_ENUM(LineJoin, QUIREN_LINE_JOIN)
#define QUIREN_DR_DASH_STYLE(X) X(Solid, 0) X(Dash, 1) X(Dot, 2) X(DashDot, 3) X(DashDotDot, 4) X(Custom, 5)
QUIREN_ENUM(DrDashStyle, QUIREN_DR_DASH_STYLE)
#define QUIREN_DASH_CAP(X) X(Flat, 0) X(Round, 2) X(Triangle, 3)
QUIREN_ENUM(DashCap, QUIREN_DASH_CAP)
#define QUIREN_DR_PEN_ALIGNMENT(X) X(Center, 0) X(Inset, 1)
QUIREN_ENUM(DrPenAlignment, QUIREN_DR_PEN_ALIGNMENT)
#define QUIREN_DR_LINE_ENDING_CAP_TYPE(X) X(Square, 0) X(Flat, 1) X(Round, 2)
QUIREN_ENUM(DrLineEndingCapType, QUIREN_DR_LINE_ENDING_CAP_TYPE)
#define QUIREN_DR_LINE_END_TYPE(X) \
    X(None, 0) X(Arrow, 1) X(Stealth, 2) X(Diamond, 3) X(Oval, 4) X(Open, 5) X(Custom, 6)
QUIREN_ENUM(DrLineEndType, QUIREN_DR_LINE_END_TYPE)
#define QUIREN_DR_LINE_END_SIZE(X) X(Small, 0) X(Medium, 1) X(Large, 2)
QUIREN_ENUM(DrLineEndSize, QUIREN_DR_LINE_END_SIZE)
#define QUIREN_DR_CUSTOM_LINE_CAP_TYPE(X) X(Default, 0) X(AdjustableArrow, 1)
QUIREN_ENUM(DrCustomLineCapType, QUIREN_DR_CUSTOM_LINE_CAP_TYPE)

class DrCustomLineCap : public Object {
public:
    [[nodiscard]] DrCustomLineCapType CustomLineCapType() const noexcept { return type_; }
    [[nodiscard]] float WidthScale() const noexcept { return widthScale_; }
    void SetWidthScale(float value) noexcept { widthScale_ = value; }

protected:
    explicit DrCustomLineCap(DrCustomLineCapType type) noexcept : type_(type) {}

private:
    DrCustomLineCapType type_;
    float widthScale_ = 1;
};

// A cap drawn from a path, filled or stroked.
class DrPathBasedLineCap final : public DrCustomLineCap {
public:
    [[nodiscard]] static Ref<DrPathBasedLineCap> Create(Ref<DrPath> path, bool isFillPath);
    ~DrPathBasedLineCap() override;

    [[nodiscard]] const Ref<DrPath>& Path() const noexcept { return path_; }
    [[nodiscard]] bool IsFillPath() const noexcept { return isFillPath_; }
    [[nodiscard]] float BaseInset() const noexcept { return baseInset_; }
    void SetBaseInset(float value) noexcept { baseInset_ = value; }
    [[nodiscard]] LineCap StrokeStartCap() const noexcept { return strokeStartCap_; }
    void SetStrokeStartCap(LineCap value) noexcept { strokeStartCap_ = value; }
    [[nodiscard]] LineCap StrokeEndCap() const noexcept { return strokeEndCap_; }
    void SetStrokeEndCap(LineCap value) noexcept { strokeEndCap_ = value; }
    [[nodiscard]] Drawing::LineJoin StrokeJoin() const noexcept { return strokeJoin_; }
    void SetStrokeJoin(Drawing::LineJoin value) noexcept { strokeJoin_ = value; }
    [[nodiscard]] float StrokeMiterLimit() const noexcept { return strokeMiterLimit_; }
    void SetStrokeMiterLimit(float value) noexcept { strokeMiterLimit_ = value; }

private:
    DrPathBasedLineCap(Ref<DrPath> path, bool isFillPath);

    Ref<DrPath> path_;
    bool isFillPath_ = false;
    float baseInset_ = 0;
    LineCap strokeStartCap_ = LineCap::Flat;
    LineCap strokeEndCap_ = LineCap::Flat;
    Drawing::LineJoin strokeJoin_ = Drawing::LineJoin::Miter;
    float strokeMiterLimit_ = 10;
};

class DrLineEndStyle final : public Object {
public:
    [[nodiscard]] static Ref<DrLineEndStyle> Create() { return Ref<DrLineEndStyle>(new DrLineEndStyle()); }
    [[nodiscard]] DrLineEndType Type() const noexcept { return type_; }
    void SetType(DrLineEndType value) noexcept { type_ = value; }
    [[nodiscard]] DrLineEndSize Length() const noexcept { return length_; }
    void SetLength(DrLineEndSize value) noexcept { length_ = value; }
    [[nodiscard]] DrLineEndSize Width() const noexcept { return width_; }
    void SetWidth(DrLineEndSize value) noexcept { width_ = value; }
    [[nodiscard]] const Ref<DrCustomLineCap>& CustomLineCap() const noexcept { return customCap_; }
    void SetCustomLineCap(Ref<DrCustomLineCap> value) { customCap_ = std::move(value); }
    // The same custom cap instance.
    [[nodiscard]] Ref<DrLineEndStyle> DeepCopy() const;
    // "Type:{0} Length:{1} Width:{2}" with member names, numbers for values without one.
    String ToString() const override;

private:
    DrLineEndStyle() noexcept = default;

    DrLineEndType type_ = DrLineEndType::None;
    DrLineEndSize length_ = DrLineEndSize::Small;
    DrLineEndSize width_ = DrLineEndSize::Small;
    Ref<DrCustomLineCap> customCap_;
};

class DrLineCapsStyle final : public Object {
public:
    [[nodiscard]] static Ref<DrLineCapsStyle> Create();
    [[nodiscard]] static Ref<DrLineCapsStyle> Create(Ref<DrLineEndStyle> start, Ref<DrLineEndStyle> end,
                                                     DrLineEndingCapType type, float width);
    [[nodiscard]] const Ref<DrLineEndStyle>& StartCapStyle() const noexcept { return start_; }
    [[nodiscard]] const Ref<DrLineEndStyle>& EndCapStyle() const noexcept { return end_; }
    [[nodiscard]] DrLineEndingCapType LineEndingCapType() const noexcept { return type_; }
    void SetLineEndingCapType(DrLineEndingCapType value) noexcept { type_ = value; }
    [[nodiscard]] float Width() const noexcept { return width_; }
    void SetWidth(float value) noexcept { width_ = value; }
    [[nodiscard]] Ref<DrLineCapsStyle> DeepCopy() const;

private:
    DrLineCapsStyle() noexcept = default;

    Ref<DrLineEndStyle> start_;
    Ref<DrLineEndStyle> end_;
    DrLineEndingCapType type_ = DrLineEndingCapType::Flat;
    float width_ = 0.75f;
};

class DrPen final : public Object {
public:
    // No brush, width 1.
    [[nodiscard]] static Ref<DrPen> Create();
    // A new solid brush of the colour.
    [[nodiscard]] static Ref<DrPen> Create(DrColor color, float width = 1);
    // The brush itself, not a copy; null names "brush".
    [[nodiscard]] static Ref<DrPen> Create(Ref<DrBrush> brush, float width = 1);

    [[nodiscard]] const Ref<DrBrush>& Brush() const noexcept { return brush_; }
    void SetBrush(Ref<DrBrush> value) { brush_ = std::move(value); }
    [[nodiscard]] float Width() const noexcept { return width_; }
    void SetWidth(float value) noexcept { width_ = value; }
    [[nodiscard]] DrPenAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(DrPenAlignment value) noexcept { alignment_ = value; }
    [[nodiscard]] LineCap StartCap() const noexcept { return startCap_; }
    void SetStartCap(LineCap value) noexcept { startCap_ = value; }
    [[nodiscard]] LineCap EndCap() const noexcept { return endCap_; }
    void SetEndCap(LineCap value) noexcept { endCap_ = value; }
    [[nodiscard]] Drawing::LineJoin LineJoin() const noexcept { return lineJoin_; }
    void SetLineJoin(Drawing::LineJoin value) noexcept { lineJoin_ = value; }
    [[nodiscard]] float MiterLimit() const noexcept { return miterLimit_; }
    void SetMiterLimit(float value) noexcept { miterLimit_ = value; }
    [[nodiscard]] DrDashStyle DashStyle() const noexcept { return dashStyle_; }
    // A standard style brings its pattern, Custom keeps the pattern; any other value is stored
    // and then fails "Unknown dash style." with the pattern unchanged.
    void SetDashStyle(DrDashStyle value);
    [[nodiscard]] const Array<float>& DashPattern() const noexcept { return dashPattern_; }
    // The array itself; the style becomes Custom. Null names "value".
    void SetDashPattern(Array<float> value);
    [[nodiscard]] float DashOffset() const noexcept { return dashOffset_; }
    void SetDashOffset(float value) noexcept { dashOffset_ = value; }
    [[nodiscard]] Drawing::DashCap DashCap() const noexcept { return dashCap_; }
    void SetDashCap(Drawing::DashCap value) noexcept { dashCap_ = value; }
    [[nodiscard]] const Array<float>& CompoundArray() const noexcept { return compoundArray_; }
    // Null names "value".
    void SetCompoundArray(Array<float> value);
    [[nodiscard]] int32_t DrawMode() const noexcept { return drawMode_; }
    void SetDrawMode(int32_t value) noexcept { drawMode_ = value; }
    [[nodiscard]] const Ref<DrLineCapsStyle>& GetLineCapsStyle() const noexcept { return capsStyle_; }

    // Member-wise; the brush cloned, caps style and arrays shared.
    [[nodiscard]] Ref<DrPen> Clone() const;
    // Member-wise, the brush shared too.
    [[nodiscard]] Ref<DrPen> ShallowClone() const;
    // At least two entries, each above zero (a NaN entry passes).
    [[nodiscard]] static bool IsDashPatternValid(const Array<float>& pattern) noexcept;
    // The shared pattern of a standard style; the null array for others.
    [[nodiscard]] static Array<float> StandardDashPattern(DrDashStyle style);

private:
    DrPen();
    DrPen(const DrPen& other) = delete;
    void CopyFrom(const DrPen& other);

    Ref<DrBrush> brush_;
    float width_ = 1;
    DrPenAlignment alignment_ = DrPenAlignment::Center;
    LineCap startCap_ = LineCap::Flat;
    LineCap endCap_ = LineCap::Flat;
    Drawing::LineJoin lineJoin_ = Drawing::LineJoin::Miter;
    float miterLimit_ = 10;
    DrDashStyle dashStyle_ = DrDashStyle::Solid;
    Array<float> dashPattern_;
    float dashOffset_ = 0;
    Drawing::DashCap dashCap_ = Drawing::DashCap::Flat;
    Array<float> compoundArray_;
    int32_t drawMode_ = 0;
    Ref<DrLineCapsStyle> capsStyle_;
};

}  // namespace Quiren::Drawing
