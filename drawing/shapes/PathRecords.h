// The records a custom geometry keeps in its ShapePr: coordinates that are constants or guide
// formula results, path vertices, segment descriptions, text rectangles and guide formulas. The
// coordinates are in the shape's own coordinate space.
#pragma once

#include <cstdint>

#include "base/collections/TypedList.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

// A path command; the values are those of the binary drawing records.
#define QUIREN_PATH_TYPE(X)     \
    X(Unknown, -1)              \
    X(LineTo, 0)                \
    X(CurveTo, 1)               \
    X(MoveTo, 2)                \
    X(Close, 3)                 \
    X(End, 4)                   \
    X(EscapeBase, 160)          \
    X(EscapeExtension, 160)     \
    X(AngleEllipseTo, 161)      \
    X(AngleEllipse, 162)        \
    X(ArcTo, 163)               \
    X(Arc, 164)                 \
    X(ClockwiseArcTo, 165)      \
    X(ClockwiseArc, 166)        \
    X(EllipticalQuadrantX, 167) \
    X(EllipticalQuadrantY, 168) \
    X(QuadraticBezier, 169)     \
    X(NoFill, 170)              \
    X(NoLine, 171)              \
    X(EscapeAutoLine, 172)      \
    X(EscapeAutoCurve, 173)     \
    X(EscapeCornerLine, 174)    \
    X(EscapeCornerCurve, 175)   \
    X(EscapeSmoothLine, 176)    \
    X(EscapeSmoothCurve, 177)   \
    X(EscapeSymmetricLine, 178) \
    X(EscapeSymmetricCurve, 179) X(EscapeFreeForm, 180) X(FillColor, 181) X(LineColor, 182)
QUIREN_ENUM(PathType, QUIREN_PATH_TYPE)

// One coordinate: a constant, or the number of a guide formula whose result it is.
class PathValue final : public Object {
public:
    PathValue() = default;
    explicit PathValue(int32_t value, bool isFormula = false) noexcept
        : value_(value), isFormula_(isFormula) {}

    [[nodiscard]] int32_t Value() const noexcept { return value_; }
    void SetValue(int32_t value) noexcept { value_ = value; }
    [[nodiscard]] bool IsFormula() const noexcept { return isFormula_; }
    void SetIsFormula(bool value) noexcept { isFormula_ = value; }

    // Same value and kind; null is never equal.
    [[nodiscard]] bool Equals(const Object* other) const override;
    [[nodiscard]] int32_t GetHashCode() const override { return value_ ^ (isFormula_ ? 0x40000000 : 0); }
    [[nodiscard]] Ref<PathValue> Clone() const { return MakeRef<PathValue>(value_, isFormula_); }
    // "@3" for formula 3, "21600" for a constant.
    [[nodiscard]] String ToString() const override;

private:
    int32_t value_ = 0;
    bool isFormula_ = false;
};

// A path vertex. It holds the two values it was given, without copying them.
class PathPoint final : public Object {
public:
    PathPoint() : PathPoint(0, 0) {}
    PathPoint(int32_t x, int32_t y) : x_(MakeRef<PathValue>(x)), y_(MakeRef<PathValue>(y)) {}
    PathPoint(Ref<PathValue> x, Ref<PathValue> y) noexcept : x_(std::move(x)), y_(std::move(y)) {}

    [[nodiscard]] PathValue* X() const noexcept { return x_.Get(); }
    void SetX(Ref<PathValue> value) noexcept { x_ = std::move(value); }
    [[nodiscard]] PathValue* Y() const noexcept { return y_.Get(); }
    void SetY(Ref<PathValue> value) noexcept { y_ = std::move(value); }
    // "X:@2, Y:21600".
    [[nodiscard]] String ToString() const override;

private:
    Ref<PathValue> x_;
    Ref<PathValue> y_;
};

// The vertices of a path, as a shape stores them.
using PathPointList = Quiren::Collections::TypedList<Ref<PathPoint>>;

// A text rectangle, in the order of the four numbers of a VML text rectangle.
class PathRectangle final : public Object {
public:
    PathRectangle() : PathRectangle(0, 0, 0, 0) {}
    PathRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : left_(MakeRef<PathValue>(left)),
          top_(MakeRef<PathValue>(top)),
          right_(MakeRef<PathValue>(right)),
          bottom_(MakeRef<PathValue>(bottom)) {}

    [[nodiscard]] PathValue* Left() const noexcept { return left_.Get(); }
    void SetLeft(Ref<PathValue> value) noexcept { left_ = std::move(value); }
    [[nodiscard]] PathValue* Top() const noexcept { return top_.Get(); }
    void SetTop(Ref<PathValue> value) noexcept { top_ = std::move(value); }
    [[nodiscard]] PathValue* Right() const noexcept { return right_.Get(); }
    void SetRight(Ref<PathValue> value) noexcept { right_ = std::move(value); }
    [[nodiscard]] PathValue* Bottom() const noexcept { return bottom_.Get(); }
    void SetBottom(Ref<PathValue> value) noexcept { bottom_ = std::move(value); }

    // The four values equal pairwise; null is never equal.
    [[nodiscard]] bool Equals(const Object* other) const override;
    [[nodiscard]] int32_t GetHashCode() const override;
    [[nodiscard]] Ref<PathRectangle> Clone() const;

    // The text rectangle a shape without any has: 3163, 3163, 18437, 18437. Shared: clone it
    // before storing or changing it.
    [[nodiscard]] static const PathRectangle& DefaultTextRectangle();

private:
    Ref<PathValue> left_;
    Ref<PathValue> top_;
    Ref<PathValue> right_;
    Ref<PathValue> bottom_;
};

// One segment description of a path: a command and how often it repeats.
class PathInfo final : public Object {
public:
    PathInfo() = default;
    PathInfo(Drawing::PathType type, int32_t segmentCount) noexcept
        : type_(type), segmentCount_(segmentCount) {}

    [[nodiscard]] Drawing::PathType PathType() const noexcept { return type_; }
    void SetPathType(Drawing::PathType value) noexcept { type_ = value; }
    [[nodiscard]] int32_t SegmentCount() const noexcept { return segmentCount_; }
    void SetSegmentCount(int32_t value) noexcept { segmentCount_ = value; }

    // 1 for MoveTo, else 0.
    [[nodiscard]] int32_t GetPointsAlways() const noexcept {
        return type_ == Drawing::PathType::MoveTo ? 1 : 0;
    }
    // Points one segment consumes; InvalidOperationException for a command that is none.
    [[nodiscard]] int32_t GetPointsPerSegment() const;
    // The points the description consumes. 64-bit, so that a hostile count cannot wrap.
    [[nodiscard]] int64_t GetPointCount() const;
    // "PathType: CurveTo, Count: 2".
    [[nodiscard]] String ToString() const override;

private:
    Drawing::PathType type_ = Drawing::PathType::Unknown;
    int32_t segmentCount_ = 0;
};

// One guide formula: an operation over three parameters, each a constant or a reference code.
class Formula final : public Object {
public:
    // Flag bits telling that a parameter is a reference code rather than a constant.
    static constexpr int32_t kParam1Calculated = 0x20;
    static constexpr int32_t kParam2Calculated = 0x40;
    static constexpr int32_t kParam3Calculated = 0x80;
    // Reference codes of parameters.
    static constexpr int32_t kRefXCenter = 320;
    static constexpr int32_t kRefYCenter = 321;
    static constexpr int32_t kRefWidth = 322;
    static constexpr int32_t kRefHeight = 323;
    static constexpr int32_t kRefAdjust = 327;  // + n: adjust value n + 1, n from 0 to 9
    static constexpr int32_t kRefXLimo = 339;
    static constexpr int32_t kRefYLimo = 340;
    static constexpr int32_t kRefLineDrawn = 508;
    static constexpr int32_t kRefFormula = 1024;  // + n: the result of formula n
    static constexpr int32_t kRefPixelLineWidth = 1271;
    static constexpr int32_t kRefPixelWidth = 1272;
    static constexpr int32_t kRefPixelHeight = 1273;
    static constexpr int32_t kRefEmuWidth = 1276;
    static constexpr int32_t kRefEmuHeight = 1277;
    static constexpr int32_t kRefEmuWidth2 = 1278;
    static constexpr int32_t kRefEmuHeight2 = 1279;

    int32_t Operation = 0;  // sum 0, prod 1, mid 2, abs 3, min 4, max 5, if 6, mod 7, atan2 8, sin 9,
                            // cos 10, cosatan2 11, sinatan2 12, sqrt 13, sumangle 14, ellipse 15, tan 16
    int32_t Flags = 0;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    int32_t Param3 = 0;

    [[nodiscard]] bool IsParam1Calculated() const noexcept { return (Flags & kParam1Calculated) != 0; }
    [[nodiscard]] bool IsParam2Calculated() const noexcept { return (Flags & kParam2Calculated) != 0; }
    [[nodiscard]] bool IsParam3Calculated() const noexcept { return (Flags & kParam3Calculated) != 0; }
};

}  // namespace Quiren::Tarnel::Drawing
