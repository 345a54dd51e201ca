// The graphic of a shape: the one object through which a shape's model-dependent properties
// (geometry, picture adjustments, text box, alternative text, shadow) are read and written. A VML
// shape's graphic is a VmlNode over the shape's property store; a DrawingML shape's is the root of
// its DrawingML node tree, which derives from this class. This folder includes no node header, so
// the DrawingML tree can derive from it without the node tree.
//
// The graphic holds its owner shape without owning it (the shape owns its graphic). Setters
// validate first and change nothing on a bad value; the errors are stated per member.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/drawing/Color.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBase;
enum class ShapeType : int32_t;
enum class FlipOrientation : int32_t;
enum class LayoutFlow : int32_t;
enum class TextBoxWrapMode : int32_t;
enum class TextBoxAnchor : int32_t;
namespace Core::Dml {
enum class DmlNodeType : int32_t;
}

class Graphic : public Object {
public:
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    // The shape whose graphic this is.
    [[nodiscard]] ShapeBase* Owner() const noexcept { return owner_; }

    // Coordinate space. A negative size pins the inherited value as a stored value.
    virtual void SetCoordSizeWidthSafe(int32_t value) = 0;
    virtual void SetCoordSizeHeightSafe(int32_t value) = 0;
    void SetCoordSizeSafe(int32_t width, int32_t height) {
        SetCoordSizeWidthSafe(width);
        SetCoordSizeHeightSafe(height);
    }
    [[nodiscard]] virtual int32_t CoordSizeWidth() const = 0;
    [[nodiscard]] virtual int32_t CoordSizeHeight() const = 0;
    [[nodiscard]] virtual int32_t CoordOriginX() const = 0;
    virtual void SetCoordOriginX(int32_t value) = 0;
    [[nodiscard]] virtual int32_t CoordOriginY() const = 0;
    virtual void SetCoordOriginY(int32_t value) = 0;

    // Classification.
    [[nodiscard]] virtual bool IsHorizontalRule() const = 0;
    [[nodiscard]] virtual bool IsWordArt() const = 0;
    [[nodiscard]] virtual Drawing::ShapeType ShapeType() const = 0;

    // Orientation, in degrees for the rotation.
    [[nodiscard]] virtual Drawing::FlipOrientation FlipOrientation() const = 0;
    virtual void SetFlipOrientation(Drawing::FlipOrientation value) = 0;
    [[nodiscard]] virtual double Rotation() const = 0;
    virtual void SetRotation(double value) = 0;
    [[nodiscard]] virtual bool ExtrusionEnabled() const = 0;

    // Alternative text and visibility. Decorative is the alternative text of two quotation marks.
    [[nodiscard]] virtual String Name() const = 0;
    virtual void SetName(const String& value) = 0;
    [[nodiscard]] virtual String AlternativeText() const = 0;
    virtual void SetAlternativeText(const String& value) = 0;
    [[nodiscard]] virtual bool Decorative() const = 0;
    virtual void SetDecorative(bool value) = 0;
    [[nodiscard]] virtual String Title() const = 0;
    virtual void SetTitle(const String& value) = 0;
    [[nodiscard]] virtual bool Hidden() const = 0;
    virtual void SetHidden(bool value) = 0;
    [[nodiscard]] virtual bool ShadowEnabled() const = 0;
    // A top-level shape's own lock; a member of a group reports its top-level group's.
    [[nodiscard]] virtual bool AspectRatioLocked() const = 0;
    virtual void SetAspectRatioLocked(bool value) = 0;

    // Picture adjustments: brightness and contrast 0..1, 0.5 neutral (outside raises
    // ArgumentOutOfRangeException "percent"); crops are fractions -1..1 (outside raises
    // ArgumentOutOfRangeException "value").
    [[nodiscard]] virtual double Brightness() const = 0;
    virtual void SetBrightness(double value) = 0;
    [[nodiscard]] virtual double Contrast() const = 0;
    virtual void SetContrast(double value) = 0;
    [[nodiscard]] virtual bool BiLevel() const = 0;
    virtual void SetBiLevel(bool value) = 0;
    [[nodiscard]] virtual bool GrayScale() const = 0;
    virtual void SetGrayScale(bool value) = 0;
    [[nodiscard]] virtual double CropTop() const = 0;
    virtual void SetCropTop(double value) = 0;
    [[nodiscard]] virtual double CropBottom() const = 0;
    virtual void SetCropBottom(double value) = 0;
    [[nodiscard]] virtual double CropLeft() const = 0;
    virtual void SetCropLeft(double value) = 0;
    [[nodiscard]] virtual double CropRight() const = 0;
    virtual void SetCropRight(double value) = 0;

    // Text box, margins in points.
    [[nodiscard]] virtual double InternalMarginLeft() const = 0;
    virtual void SetInternalMarginLeft(double value) = 0;
    [[nodiscard]] virtual double InternalMarginRight() const = 0;
    virtual void SetInternalMarginRight(double value) = 0;
    [[nodiscard]] virtual double InternalMarginTop() const = 0;
    virtual void SetInternalMarginTop(double value) = 0;
    [[nodiscard]] virtual double InternalMarginBottom() const = 0;
    virtual void SetInternalMarginBottom(double value) = 0;
    [[nodiscard]] virtual bool FitShapeToText() const = 0;
    virtual void SetFitShapeToText(bool value) = 0;
    [[nodiscard]] virtual Drawing::LayoutFlow LayoutFlow() const = 0;
    virtual void SetLayoutFlow(Drawing::LayoutFlow value) = 0;
    [[nodiscard]] virtual Drawing::TextBoxWrapMode TextBoxWrapMode() const = 0;
    virtual void SetTextBoxWrapMode(Drawing::TextBoxWrapMode value) = 0;
    [[nodiscard]] virtual Drawing::TextBoxAnchor TextBoxAnchor() const = 0;
    virtual void SetTextBoxAnchor(Drawing::TextBoxAnchor value) = 0;
    [[nodiscard]] virtual bool TextBoxNoTextRotation() const = 0;
    virtual void SetTextBoxNoTextRotation(bool value) = 0;

    // The hyperlink: a text with characters is stored, null or "" removes it. Defined with the
    // shapes, which this folder knows only by name.
    virtual void SetHRef(const String& value);

    // Shadow: the colour with the stored opacity as its alpha; the transparency 0..1 (outside, or
    // NaN, raises ArgumentOutOfRangeException "Shadow.Transparency").
    [[nodiscard]] virtual Quiren::Drawing::Color ShadowColor() const = 0;
    virtual void SetShadowColor(Quiren::Drawing::Color value) = 0;
    [[nodiscard]] virtual double ShadowTransparency() const = 0;
    virtual void SetShadowTransparency(double value) = 0;

    // The kind of a DrawingML node; false for a graphic that is none (a VML graphic).
    // FIXME: the DrawingML tree overrides it when it lands.
    [[nodiscard]] virtual bool TryGetDmlNodeType(Core::Dml::DmlNodeType& type) const {
        (void)type;
        return false;
    }

    // FIXME: OleFormat, Adjustments, TextPath, HorizontalRule, ShadowType, RemoveShadow and the
    // checked width and height setters come with their views and the size limits.

protected:
    explicit Graphic(ShapeBase* owner) noexcept : owner_(owner) {}

private:
    ShapeBase* owner_ = nullptr;  // not owned: the shape owns its graphic
};

}  // namespace Quiren::Tarnel::Drawing
