// The graphic of a VML shape: every property read from and written to the owner's ShapePr, by the
// resolved path (own value, shape-type template, default), the own path (own value, default) or the
// direct path (own value only), as each member says. Holds no values of its own.
#pragma once

#include "drawing/graphic/Graphic.h"

namespace Quiren::Tarnel::Drawing {

class VmlNode final : public Graphic {
public:
    // Made by the owner's graphic accessor; `owner` outlives it.
    static Ref<VmlNode> Create(ShapeBase* owner) { return Ref<VmlNode>(new VmlNode(owner)); }

    // Graphic:
    void SetCoordSizeWidthSafe(int32_t value) override;
    void SetCoordSizeHeightSafe(int32_t value) override;
    [[nodiscard]] int32_t CoordSizeWidth() const override;
    [[nodiscard]] int32_t CoordSizeHeight() const override;
    [[nodiscard]] int32_t CoordOriginX() const override;
    void SetCoordOriginX(int32_t value) override;
    [[nodiscard]] int32_t CoordOriginY() const override;
    void SetCoordOriginY(int32_t value) override;
    [[nodiscard]] bool IsHorizontalRule() const override;
    [[nodiscard]] bool IsWordArt() const override;
    [[nodiscard]] Drawing::ShapeType ShapeType() const override;
    [[nodiscard]] Drawing::FlipOrientation FlipOrientation() const override;
    void SetFlipOrientation(Drawing::FlipOrientation value) override;
    [[nodiscard]] double Rotation() const override;
    void SetRotation(double value) override;
    [[nodiscard]] bool ExtrusionEnabled() const override;
    [[nodiscard]] String Name() const override;
    void SetName(const String& value) override;
    [[nodiscard]] String AlternativeText() const override;
    void SetAlternativeText(const String& value) override;
    [[nodiscard]] bool Decorative() const override;
    void SetDecorative(bool value) override;
    [[nodiscard]] String Title() const override;
    void SetTitle(const String& value) override;
    [[nodiscard]] bool Hidden() const override;
    void SetHidden(bool value) override;
    [[nodiscard]] bool ShadowEnabled() const override;
    [[nodiscard]] bool AspectRatioLocked() const override;
    void SetAspectRatioLocked(bool value) override;
    [[nodiscard]] double Brightness() const override;
    void SetBrightness(double value) override;
    [[nodiscard]] double Contrast() const override;
    void SetContrast(double value) override;
    [[nodiscard]] bool BiLevel() const override;
    void SetBiLevel(bool value) override;
    [[nodiscard]] bool GrayScale() const override;
    void SetGrayScale(bool value) override;
    [[nodiscard]] double CropTop() const override;
    void SetCropTop(double value) override;
    [[nodiscard]] double CropBottom() const override;
    void SetCropBottom(double value) override;
    [[nodiscard]] double CropLeft() const override;
    void SetCropLeft(double value) override;
    [[nodiscard]] double CropRight() const override;
    void SetCropRight(double value) override;
    [[nodiscard]] double InternalMarginLeft() const override;
    void SetInternalMarginLeft(double value) override;
    [[nodiscard]] double InternalMarginRight() const override;
    void SetInternalMarginRight(double value) override;
    [[nodiscard]] double InternalMarginTop() const override;
    void SetInternalMarginTop(double value) override;
    [[nodiscard]] double InternalMarginBottom() const override;
    void SetInternalMarginBottom(double value) override;
    [[nodiscard]] bool FitShapeToText() const override;
    void SetFitShapeToText(bool value) override;
    [[nodiscard]] Drawing::LayoutFlow LayoutFlow() const override;
    void SetLayoutFlow(Drawing::LayoutFlow value) override;
    [[nodiscard]] Drawing::TextBoxWrapMode TextBoxWrapMode() const override;
    void SetTextBoxWrapMode(Drawing::TextBoxWrapMode value) override;
    [[nodiscard]] Drawing::TextBoxAnchor TextBoxAnchor() const override;
    void SetTextBoxAnchor(Drawing::TextBoxAnchor value) override;
    [[nodiscard]] bool TextBoxNoTextRotation() const override;
    void SetTextBoxNoTextRotation(bool value) override;
    [[nodiscard]] Quiren::Drawing::Color ShadowColor() const override;
    void SetShadowColor(Quiren::Drawing::Color value) override;
    [[nodiscard]] double ShadowTransparency() const override;
    void SetShadowTransparency(double value) override;

private:
    explicit VmlNode(ShapeBase* owner) noexcept : Graphic(owner) {}
    // A negative value stores the inherited one.
    void SetCoordSizeSafeCore(int32_t key, int32_t value);
    // -1..1, stored as 16.16 fixed point; outside raises ArgumentOutOfRangeException "value".
    void SetCropCoefficient(int32_t key, double value);
    [[nodiscard]] double ReadFixed(int32_t key) const;
    [[nodiscard]] double ReadEmuAsPoints(int32_t key) const;
    void WriteEmuFromPoints(int32_t key, double points);
};

}  // namespace Quiren::Tarnel::Drawing
