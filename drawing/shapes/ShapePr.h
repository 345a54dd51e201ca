// The property store of a shape: every stored property of one shape under an integer key, with one
// shared, frozen table of defaults that answers the keys the shape does not set itself.
//
// Keys below 4096 are the OfficeArt shape property identifiers (a flag of a packed boolean set takes
// the set's identifier minus the flag's bit number); keys from 4096 up are the library's own.
// Lengths are EMUs, fractions, opacities and angles 16.16 fixed point, position and size doubles in
// points (see the table in ShapePr.cpp).
//
// Bad input: `FetchAttr` and `FetchDefaultAttr` of a key that is neither stored nor in the table
// raise InvalidOperationException "Requested default value for an unknown attribute {key}."; a key
// whose default is none answers null. Typed readers raise InvalidCastException for a stored value of
// another kind.
#pragma once

#include <cstdint>

#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "drawing/placement/WrapType.h"
#include "drawing/shapes/WrapSide.h"
#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel::Drawing {

class ShapePr final : public AttrCollection {
public:
    // Keys the library reads by name.
    static constexpr int32_t kRotation = 4;
    static constexpr int32_t kAspectRatioLocked = 120;
    static constexpr int32_t kTextboxNextShapeId = 138;  // `Id` of the next box of a chain; 0 ends it
    static constexpr int32_t kInternalMarginLeft = 129;
    static constexpr int32_t kInternalMarginTop = 130;
    static constexpr int32_t kInternalMarginRight = 131;
    static constexpr int32_t kInternalMarginBottom = 132;
    static constexpr int32_t kTextBoxWrapMode = 133;
    static constexpr int32_t kTextBoxAnchor = 135;
    static constexpr int32_t kLayoutFlow = 136;
    // The VML name of the next text box ("mso-next-textbox" without its '#'); no default.
    static constexpr int32_t kNextTextboxName = 142;
    static constexpr int32_t kTextBoxNoTextRotation = 189;
    static constexpr int32_t kFitShapeToText = 190;
    static constexpr int32_t kWordArtOn = 241;
    static constexpr int32_t kCropTop = 256;
    static constexpr int32_t kCropBottom = 257;
    static constexpr int32_t kCropLeft = 258;
    static constexpr int32_t kCropRight = 259;
    static constexpr int32_t kChromaKey = 263;
    static constexpr int32_t kContrast = 264;
    static constexpr int32_t kBrightness = 265;
    static constexpr int32_t kGrayScale = 317;
    static constexpr int32_t kBiLevel = 318;
    static constexpr int32_t kAdjustValue = 327;  // 327..336: adjust values 1 to 10
    static constexpr int32_t kFillColor = 385;
    static constexpr int32_t kShadowColor = 513;
    static constexpr int32_t kShadowOpacity = 516;
    static constexpr int32_t kShadowOn = 574;
    static constexpr int32_t kExtrusionOn = 700;
    static constexpr int32_t kConnectorType = 771;
    static constexpr int32_t kName = 896;  // the shape's name: its VML identifier
    static constexpr int32_t kAlternativeText = 897;
    static constexpr int32_t kHRef = 898;
    static constexpr int32_t kDistanceLeft = 900;
    static constexpr int32_t kDistanceTop = 901;
    static constexpr int32_t kDistanceRight = 902;
    static constexpr int32_t kDistanceBottom = 903;
    static constexpr int32_t kScreenTip = 909;
    static constexpr int32_t kHorizontalAlignment = 911;
    static constexpr int32_t kRelativeHorizontalPosition = 912;
    static constexpr int32_t kVerticalAlignment = 913;
    static constexpr int32_t kRelativeVerticalPosition = 914;
    static constexpr int32_t kAllowInCell = 944;
    static constexpr int32_t kIsPictureBullet = 945;
    static constexpr int32_t kIsStandardHorizontalRule = 946;
    static constexpr int32_t kIsHorizontalRule = 948;
    static constexpr int32_t kBehindText = 954;
    static constexpr int32_t kHidden = 958;
    static constexpr int32_t kSignatureLineProviderId = 1922;
    static constexpr int32_t kIsSignatureLine = 1983;
    static constexpr int32_t kFlipOrientation = 4096;
    static constexpr int32_t kWrapType = 4097;
    static constexpr int32_t kWrapSide = 4098;
    static constexpr int32_t kImageBytes = 4102;
    static constexpr int32_t kImageTitle = 4103;
    static constexpr int32_t kImageSourceFullName = 4104;
    static constexpr int32_t kImageBorderTop = 4106;
    static constexpr int32_t kImageBorderLeft = 4107;
    static constexpr int32_t kImageBorderBottom = 4108;
    static constexpr int32_t kImageBorderRight = 4109;
    static constexpr int32_t kEmbeddedObject = 4112;
    static constexpr int32_t kTarget = 4120;
    static constexpr int32_t kId = 4124;
    static constexpr int32_t kCoordOriginX = 4125;
    static constexpr int32_t kCoordOriginY = 4126;
    static constexpr int32_t kCoordSizeWidth = 4127;
    static constexpr int32_t kCoordSizeHeight = 4128;
    static constexpr int32_t kLeft = 4129;
    static constexpr int32_t kTop = 4130;
    static constexpr int32_t kWidth = 4131;
    static constexpr int32_t kHeight = 4132;
    // The theme colour name, shade and tint of a page background, as their texts; no default.
    static constexpr int32_t kThemeColor = 4147;
    static constexpr int32_t kThemeShade = 4148;
    static constexpr int32_t kThemeTint = 4149;
    static constexpr int32_t kZOrder = 4154;
    static constexpr int32_t kShapeType = 4155;
    // A connector's ConnectorRule; no default.
    static constexpr int32_t kConnectorRule = 4156;
    static constexpr int32_t kTitle = 4157;

    // Wrapping, text-box chains and groups.
    static constexpr int32_t kTxid = 128;  // the text's identifier in the DOC and VML forms
    static constexpr int32_t kWrapPolygon = 899;
    static constexpr int32_t kAllowOverlap = 950;
    static constexpr int32_t kEditAs = 1280;
    static constexpr int32_t kAnchorLocked = 4099;

    // An empty store.
    static Ref<ShapePr> Create() { return Ref<ShapePr>(new ShapePr()); }

    // The shared defaults (immortal and frozen), built once on first use.
    [[nodiscard]] static const ShapePr& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }
    // The default of the key; null for a key whose default is none; an unknown key raises.
    [[nodiscard]] static AttrValue FetchDefaultAttr(int32_t key) { return Defaults().FetchAttr(key); }

    // Typed readers over `FetchAttr` (own value, else the default; the shape type is not asked).
    [[nodiscard]] bool AllowInCell() const { return FetchAttr(kAllowInCell).AsBool(); }
    [[nodiscard]] bool BehindText() const { return FetchAttr(kBehindText).AsBool(); }
    [[nodiscard]] int32_t ZOrder() const { return FetchAttr(kZOrder).AsInt32(); }
    [[nodiscard]] Drawing::WrapType WrapType() const {
        return FetchAttr(kWrapType).AsEnum<Drawing::WrapType>();
    }
    [[nodiscard]] Drawing::WrapSide WrapSide() const {
        return FetchAttr(kWrapSide).AsEnum<Drawing::WrapSide>();
    }
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const {
        return FetchAttr(kHorizontalAlignment).AsEnum<Drawing::HorizontalAlignment>();
    }
    [[nodiscard]] Drawing::VerticalAlignment VerticalAlignment() const {
        return FetchAttr(kVerticalAlignment).AsEnum<Drawing::VerticalAlignment>();
    }
    [[nodiscard]] Drawing::RelativeHorizontalPosition RelativeHorizontalPosition() const {
        return FetchAttr(kRelativeHorizontalPosition).AsEnum<Drawing::RelativeHorizontalPosition>();
    }
    [[nodiscard]] Drawing::RelativeVerticalPosition RelativeVerticalPosition() const {
        return FetchAttr(kRelativeVerticalPosition).AsEnum<Drawing::RelativeVerticalPosition>();
    }
    [[nodiscard]] double Left() const { return FetchAttr(kLeft).AsDouble(); }
    [[nodiscard]] double Top() const { return FetchAttr(kTop).AsDouble(); }
    // The wrap type resolves to `Inline`; a store without one describes a floating shape.
    [[nodiscard]] bool IsInline() const { return WrapType() == Drawing::WrapType::Inline; }

protected:
    // SortedShortListIntegerFallbackT:
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new ShapePr(*this); }

private:
    ShapePr() noexcept = default;
    ShapePr(const ShapePr& other) = default;
};

}  // namespace Quiren::Tarnel::Drawing
