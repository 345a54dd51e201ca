// Brushes: how an area is filled, independent of any device. Mutable shared objects; Clone copies
// a brush sharing its fields (the transform and the gradient arrays are copied), so callers clone
// before a colour effect changes a brush they must keep. Colours are plain DrColor values: a
// colour that may be absent (a path gradient's centre colour) is an optional.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/drawing/Color.h"
#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"
#include "drawing/DrColor.h"
#include "drawing/DrColorMatrix.h"
#include "drawing/geometry/DrCoord.h"
#include "drawing/geometry/DrMatrix.h"

namespace Quiren::Drawing {

class DrPath;
class DrBrushVisitor;

#define QUIREN_DR_BRUSH_TYPE(X) \
    X(Solid, 0) X(Hatch, 1) X(Texture, 2) X(LinearGradient, 3) X(RadialGradient, 4) X(PathGradient, 5)
QUIREN_ENUM(DrBrushType, QUIREN_DR_BRUSH_TYPE)
#define QUIREN_WRAP_MODE(X) X(Tile, 0) X(TileFlipX, 1) X(TileFlipY, 2) X(TileFlipXY, 3) X(Clamp, 4)
QUIREN_ENUM(WrapMode, QUIREN_WRAP_MODE)
#define QUIREN_HATCH_STYLE(X)                                                                               \
    X(Horizontal, 0)                                                                                        \
    X(Vertical, 1) X(ForwardDiagonal, 2) X(BackwardDiagonal, 3) X(Cross, 4) X(DiagonalCross, 5)             \
        X(Percent05, 6) X(Percent10, 7) X(Percent20, 8) X(Percent25, 9) X(Percent30, 10) X(Percent40, 11)   \
            X(Percent50, 12) X(Percent60, 13) X(Percent70, 14) X(Percent75, 15) X(Percent80, 16)            \
                X(Percent90, 17) X(LightDownwardDiagonal, 18) X(LightUpwardDiagonal, 19)                    \
                    X(DarkDownwardDiagonal, 20) X(DarkUpwardDiagonal, 21) X(WideDownwardDiagonal, 22)       \
                        X(WideUpwardDiagonal, 23) X(LightVertical, 24) X(LightHorizontal, 25) X(            \
                            NarrowVertical, 26) X(NarrowHorizontal, 27) X(DarkVertical, 28)                 \
                            X(DarkHorizontal, 29) X(DashedDownwardDiagonal, 30) X(DashedUpwardDiagonal, 31) \
                                X(DashedHorizontal, 32) X(DashedVertical, 33) X(SmallConfetti, 34)          \
                                    X(LargeConfetti, 35) X(ZigZag, 36) X(Wave, 37) X(DiagonalBrick, 38)     \
                                        X(HorizontalBrick, 39) X(Weave, 40) X(Plaid, 41) X(Divot, 42)       \
                                            X(DottedGrid, 43) X(DottedDiamond, 44) X(Shingle, 45)           \
                                                X(Trellis, 46) X(Sphere, 47) X(SmallGrid, 48)               \
                                                    X(SmallCheckerBoard, 49) X(LargeCheckerBoard, 50)       \
                                                        X(OutlinedDiamond, 51) X(SolidDiamond, 52)          \
                                                            X(LargeGrid, 4) X(Min, 0) X(Max, 4)
QUIREN_ENUM(HatchStyle, QUIREN_HATCH_STYLE)

// A gradient stop.
class DrInterpolationColor final : public Object {
public:
    [[nodiscard]] static Ref<DrInterpolationColor> Create(DrColor color = DrColor::Empty(),
                                                          float position = 0) {
        return Ref<DrInterpolationColor>(new DrInterpolationColor(color, position));
    }
    [[nodiscard]] DrColor Color() const noexcept { return color_; }
    void SetColor(DrColor value) noexcept { color_ = value; }
    [[nodiscard]] float Position() const noexcept { return position_; }
    void SetPosition(float value) noexcept { position_ = value; }
    // Equal colours and positions within 1e-10.
    [[nodiscard]] static bool Equals(const DrInterpolationColor* a, const DrInterpolationColor* b) noexcept;
    [[nodiscard]] Ref<DrInterpolationColor> Clone() const { return Create(color_, position_); }

private:
    DrInterpolationColor(DrColor color, float position) noexcept : color_(color), position_(position) {}

    DrColor color_;
    float position_ = 0;
};

using InterpolationColors = std::vector<Ref<DrInterpolationColor>>;

class DrBrush : public Object {
public:
    // An empty solid brush.
    [[nodiscard]] static Ref<DrBrush> CreateEmpty();

    [[nodiscard]] DrBrushType BrushType() const noexcept { return type_; }
    [[nodiscard]] virtual Ref<DrBrush> Clone() = 0;
    [[nodiscard]] virtual bool IsEmpty() const { return false; }
    virtual void Accept(DrBrushVisitor& visitor) = 0;
    virtual void ApplyColorEffect(IDrColorEffect& effect) = 0;

protected:
    explicit DrBrush(DrBrushType type) noexcept : type_(type) {}

private:
    DrBrushType type_;
};

class DrSolidBrush final : public DrBrush {
public:
    [[nodiscard]] static Ref<DrSolidBrush> Create(DrColor color) {
        return Ref<DrSolidBrush>(new DrSolidBrush(color));
    }
    [[nodiscard]] DrColor Color() const noexcept { return color_; }
    void SetColor(DrColor value) noexcept { color_ = value; }

    // DrBrush:
    [[nodiscard]] Ref<DrBrush> Clone() override { return Create(color_); }
    // Any fully transparent colour.
    [[nodiscard]] bool IsEmpty() const override { return color_.A() == 0; }
    void Accept(DrBrushVisitor& visitor) override;
    void ApplyColorEffect(IDrColorEffect& effect) override { color_ = effect.Apply(color_); }

private:
    explicit DrSolidBrush(DrColor color) noexcept : DrBrush(DrBrushType::Solid), color_(color) {}

    DrColor color_;
};

class DrHatchBrush final : public DrBrush {
public:
    [[nodiscard]] static Ref<DrHatchBrush> Create(HatchStyle style, DrColor foreground, DrColor background) {
        return Ref<DrHatchBrush>(new DrHatchBrush(style, foreground, background));
    }
    [[nodiscard]] Drawing::HatchStyle HatchStyle() const noexcept { return style_; }
    [[nodiscard]] DrColor ForegroundColor() const noexcept { return foreground_; }
    void SetForegroundColor(DrColor value) noexcept { foreground_ = value; }
    [[nodiscard]] DrColor BackgroundColor() const noexcept { return background_; }
    void SetBackgroundColor(DrColor value) noexcept { background_ = value; }

    // DrBrush:
    [[nodiscard]] Ref<DrBrush> Clone() override { return Create(style_, foreground_, background_); }
    void Accept(DrBrushVisitor& visitor) override;
    void ApplyColorEffect(IDrColorEffect& effect) override;

private:
    DrHatchBrush(Drawing::HatchStyle style, DrColor foreground, DrColor background) noexcept
        : DrBrush(DrBrushType::Hatch), style_(style), foreground_(foreground), background_(background) {}

    Drawing::HatchStyle style_;
    DrColor foreground_;
    DrColor background_;
};

class DrTransformableBrush : public DrBrush {
public:
    // An identity matrix is created and kept on first read.
    [[nodiscard]] const Ref<DrMatrix>& Transform();
    void SetTransform(Ref<DrMatrix> value) { transform_ = std::move(value); }
    [[nodiscard]] bool HasTransform() const noexcept { return static_cast<bool>(transform_); }
    [[nodiscard]] Drawing::WrapMode WrapMode() const noexcept { return wrapMode_; }
    void SetWrapMode(Drawing::WrapMode value) noexcept { wrapMode_ = value; }

protected:
    DrTransformableBrush(DrBrushType type, Drawing::WrapMode wrapMode) noexcept
        : DrBrush(type), wrapMode_(wrapMode) {}
    // The shared copy with the transform copied (an identity is created first when absent).
    void CopyTransformableInto(DrTransformableBrush& copy);

private:
    Ref<DrMatrix> transform_;
    Drawing::WrapMode wrapMode_;
};

class DrTextureBrush final : public DrTransformableBrush {
public:
    // The lowest float: no opacity set.
    static constexpr float kNoOpacity = -3.4028235e38f;

    [[nodiscard]] static Ref<DrTextureBrush> Create(Array<uint8_t> imageBytes,
                                                    Drawing::WrapMode wrapMode = WrapMode::Tile);
    [[nodiscard]] static Ref<DrTextureBrush> CreatePattern(Array<uint8_t> imageBytes, bool isPatternBrush);

    [[nodiscard]] const Array<uint8_t>& ImageBytes() const noexcept { return imageBytes_; }
    void SetImageBytes(Array<uint8_t> value) { imageBytes_ = std::move(value); }
    [[nodiscard]] float Opacity() const noexcept { return opacity_; }
    void SetOpacity(float value) noexcept { opacity_ = value; }
    [[nodiscard]] const Array<DrColorMap>& ColorMap() const noexcept { return colorMap_; }
    void SetColorMap(Array<DrColorMap> value) { colorMap_ = std::move(value); }
    [[nodiscard]] RectangleF ImageArea() const noexcept { return imageArea_; }
    void SetImageArea(RectangleF value) noexcept { imageArea_ = value; }
    [[nodiscard]] bool IsPatternBrush() const noexcept { return isPattern_; }

    // DrBrush:
    [[nodiscard]] Ref<DrBrush> Clone() override;
    void Accept(DrBrushVisitor& visitor) override;
    void ApplyColorEffect(IDrColorEffect& effect) override { imageBytes_ = effect.Apply(imageBytes_); }

private:
    DrTextureBrush(Array<uint8_t> bytes, Drawing::WrapMode wrapMode)
        : DrTransformableBrush(DrBrushType::Texture, wrapMode), imageBytes_(std::move(bytes)) {}

    Array<uint8_t> imageBytes_;
    float opacity_ = kNoOpacity;
    Array<DrColorMap> colorMap_;
    RectangleF imageArea_;
    bool isPattern_ = false;
};

class DrGradientBrushBase : public DrTransformableBrush {
public:
    // Absent (null) unless set.
    [[nodiscard]] const std::optional<InterpolationColors>& GetInterpolationColors() const noexcept {
        return stops_;
    }
    void SetInterpolationColors(std::optional<InterpolationColors> value) { stops_ = std::move(value); }
    [[nodiscard]] const std::optional<std::vector<float>>& BlendPositions() const noexcept {
        return blendPositions_;
    }
    void SetBlendPositions(std::optional<std::vector<float>> value) { blendPositions_ = std::move(value); }
    [[nodiscard]] const std::optional<std::vector<float>>& BlendFactors() const noexcept {
        return blendFactors_;
    }
    void SetBlendFactors(std::optional<std::vector<float>> value) { blendFactors_ = std::move(value); }

protected:
    using DrTransformableBrush::DrTransformableBrush;
    // The transformable copy plus copies of the blend arrays and clones of the stops.
    void CopyGradientInto(DrGradientBrushBase& copy);
    // Recolours the stops in place.
    void ApplyToStops(IDrColorEffect& effect);

private:
    std::optional<InterpolationColors> stops_;
    std::optional<std::vector<float>> blendPositions_;
    std::optional<std::vector<float>> blendFactors_;
};

class DrLinearGradientBrush final : public DrGradientBrushBase {
public:
    // A rectangle of zero width or height fails "Rectangle '{0}' cannot have a width or height
    // equal to 0.".
    [[nodiscard]] static Ref<DrLinearGradientBrush> Create(const RectangleF& rect,
                                                           DrColor start = DrColor::Empty(),
                                                           DrColor end = DrColor::Empty());

    [[nodiscard]] RectangleF Rectangle() const noexcept { return rect_; }
    [[nodiscard]] DrColor StartColor() const noexcept { return start_; }
    void SetStartColor(DrColor value) noexcept { start_ = value; }
    [[nodiscard]] DrColor EndColor() const noexcept { return end_; }
    void SetEndColor(DrColor value) noexcept { end_ = value; }

    // DrBrush:
    [[nodiscard]] Ref<DrBrush> Clone() override;
    void Accept(DrBrushVisitor& visitor) override;
    void ApplyColorEffect(IDrColorEffect& effect) override;

private:
    DrLinearGradientBrush(const RectangleF& rect, DrColor start, DrColor end) noexcept
        : DrGradientBrushBase(DrBrushType::LinearGradient, WrapMode::Tile),
          rect_(rect),
          start_(start),
          end_(end) {}

    RectangleF rect_;
    DrColor start_;
    DrColor end_;
};

class DrRadialGradientBrush final : public DrGradientBrushBase {
public:
    // Focal point the centre, start radius a fraction 0, absolute coordinates, wrap mode Clamp.
    [[nodiscard]] static Ref<DrRadialGradientBrush> Create(Ref<DrCoordPoint> center, Ref<DrCoord> endRadius);
    [[nodiscard]] static Ref<DrRadialGradientBrush> Create(Ref<DrCoordPoint> center, Ref<DrCoord> endRadius,
                                                           Ref<DrCoordPoint> focalPoint,
                                                           Ref<DrCoord> startRadius);

    [[nodiscard]] const Ref<DrCoordPoint>& CenterPoint() const noexcept { return center_; }
    void SetCenterPoint(Ref<DrCoordPoint> value) { center_ = std::move(value); }
    [[nodiscard]] const Ref<DrCoordPoint>& FocalPoint() const noexcept { return focal_; }
    void SetFocalPoint(Ref<DrCoordPoint> value) { focal_ = std::move(value); }
    [[nodiscard]] const Ref<DrCoord>& StartRadius() const noexcept { return startRadius_; }
    void SetStartRadius(Ref<DrCoord> value) { startRadius_ = std::move(value); }
    [[nodiscard]] const Ref<DrCoord>& EndRadius() const noexcept { return endRadius_; }
    void SetEndRadius(Ref<DrCoord> value) { endRadius_ = std::move(value); }
    [[nodiscard]] bool IsAbsoluteCoords() const noexcept { return isAbsolute_; }
    void SetIsAbsoluteCoords(bool value) noexcept { isAbsolute_ = value; }
    [[nodiscard]] RectangleF Bounds() const noexcept { return bounds_; }
    void SetBounds(RectangleF value) noexcept { bounds_ = value; }

    [[nodiscard]] bool HasRelativeCoords() const noexcept;
    // A new brush with every coordinate absolute, resolved against the rectangle (or Bounds when
    // it has no area); bounding-box units become a scale of the transform.
    [[nodiscard]] Ref<DrRadialGradientBrush> ToAbsoluteCoords(const RectangleF& rect);

    // DrBrush:
    [[nodiscard]] Ref<DrBrush> Clone() override;
    void Accept(DrBrushVisitor& visitor) override;
    void ApplyColorEffect(IDrColorEffect& effect) override { ApplyToStops(effect); }

private:
    DrRadialGradientBrush(Ref<DrCoordPoint> center, Ref<DrCoord> endRadius) noexcept;

    Ref<DrCoordPoint> center_;
    Ref<DrCoordPoint> focal_;
    Ref<DrCoord> startRadius_;
    Ref<DrCoord> endRadius_;
    bool isAbsolute_ = true;
    RectangleF bounds_;
};

class DrPathGradientBrush final : public DrGradientBrushBase {
public:
    [[nodiscard]] static Ref<DrPathGradientBrush> Create(Ref<DrPath> path, PointF centerPoint);
    ~DrPathGradientBrush() override;

    [[nodiscard]] const Ref<DrPath>& Path() const noexcept { return path_; }
    void SetPath(Ref<DrPath> value);
    [[nodiscard]] PointF CenterPoint() const noexcept { return center_; }
    void SetCenterPoint(PointF value) noexcept { center_ = value; }
    [[nodiscard]] const std::optional<std::vector<DrColor>>& SurroundingColors() const noexcept {
        return surrounding_;
    }
    void SetSurroundingColors(std::optional<std::vector<DrColor>> value) { surrounding_ = std::move(value); }
    [[nodiscard]] const std::optional<DrColor>& CenterColor() const noexcept { return centerColor_; }
    void SetCenterColor(std::optional<DrColor> value) noexcept { centerColor_ = value; }
    // No path, a path without figures, or a bounding box with both sides non-zero.
    [[nodiscard]] bool IsValidForGdi() const;

    // DrBrush:
    [[nodiscard]] Ref<DrBrush> Clone() override;
    void Accept(DrBrushVisitor& visitor) override;
    void ApplyColorEffect(IDrColorEffect& effect) override;

private:
    DrPathGradientBrush(Ref<DrPath> path, PointF center);

    Ref<DrPath> path_;
    PointF center_;
    std::optional<std::vector<DrColor>> surrounding_;
    std::optional<DrColor> centerColor_;
};

// Visits do nothing unless overridden.
class DrBrushVisitor {
public:
    virtual ~DrBrushVisitor() = default;
    virtual void VisitSolidBrush(DrSolidBrush&) {}
    virtual void VisitHatchBrush(DrHatchBrush&) {}
    virtual void VisitTextureBrush(DrTextureBrush&) {}
    virtual void VisitLinearGradientBrush(DrLinearGradientBrush&) {}
    virtual void VisitRadialGradientBrush(DrRadialGradientBrush&) {}
    virtual void VisitPathGradientBrush(DrPathGradientBrush&) {}
};

// Colour stops for the bitmap layer's shaders: always from position 0 to position 1.
class ColorBlend {
public:
    // Fails "Colors and positions must have equal size", "User must specify at least 2 colors" or
    // "Fraction values must be in the range 0 to 1: " with the position, in that order; a missing
    // first or last stop is added repeating the nearest colour.
    ColorBlend(std::span<const float> positions, std::span<const Color> colors);

    [[nodiscard]] const std::vector<float>& Positions() const noexcept { return positions_; }
    [[nodiscard]] const std::vector<Color>& Colors() const noexcept { return colors_; }

private:
    std::vector<float> positions_;
    std::vector<Color> colors_;
};

}  // namespace Quiren::Drawing
