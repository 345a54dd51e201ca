// Decoded bitmap samples in one of four colour models, and the colour box of a chroma-key effect.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "drawing/DrColor.h"

namespace Quiren::Drawing {

#define QUIREN_COLOR_MODEL(X) X(Rgb, 0) X(Indexed, 1) X(Gray, 2) X(Cmyk, 3)
QUIREN_ENUM(ColorModel, QUIREN_COLOR_MODEL)

// The samples row after row: three bytes per pixel for Rgb, four for Cmyk, one sample of
// BitsPerComponent bits for Gray, packed palette indexes for Indexed. The arrays are stored, not
// copied. Indexed data takes 1, 4 or 8 bits per component ("Wrong bitsPerComponent value with
// indexed color model" otherwise).
class DrPixels final : public Object {
public:
    [[nodiscard]] static Ref<DrPixels> Create(Array<uint8_t> colorValues, Array<uint8_t> alphaValues,
                                              bool hasTransparentPixels, ColorModel colorModel,
                                              int32_t bitsPerComponent, Array<DrColor> colorTable);

    [[nodiscard]] const Array<uint8_t>& ColorValues() const noexcept { return colorValues_; }
    [[nodiscard]] const Array<uint8_t>& AlphaValues() const noexcept { return alphaValues_; }
    void SetAlphaValues(Array<uint8_t> value) { alphaValues_ = std::move(value); }
    [[nodiscard]] bool HasTransparentPixels() const noexcept { return hasTransparentPixels_; }
    void SetHasTransparentPixels(bool value) noexcept { hasTransparentPixels_ = value; }
    [[nodiscard]] Drawing::ColorModel GetColorModel() const noexcept { return colorModel_; }
    [[nodiscard]] int32_t BitsPerComponent() const noexcept { return bitsPerComponent_; }
    [[nodiscard]] const Array<DrColor>& ColorTable() const noexcept { return colorTable_; }
    [[nodiscard]] bool SupportsConversionToCmyk() const noexcept { return colorModel_ != ColorModel::Gray; }

    // New Cmyk samples for Rgb and Indexed data; this instance for the other models. An index
    // beyond the colour table (or no table) fails with the index error and returns nothing.
    [[nodiscard]] Ref<DrPixels> ConvertToCmykColorMode();

private:
    DrPixels() noexcept = default;

    Array<uint8_t> colorValues_;
    Array<uint8_t> alphaValues_;
    bool hasTransparentPixels_ = false;
    ColorModel colorModel_ = ColorModel::Rgb;
    int32_t bitsPerComponent_ = 8;
    Array<DrColor> colorTable_;
};

// The inclusive box of RGB colours around a centre that a chroma-key effect makes transparent;
// alpha plays no part. Value equality.
class ChromaKeyRegion final : public Object {
public:
    // The empty colour names "center" (argument null).
    [[nodiscard]] static Ref<ChromaKeyRegion> Create(DrColor center, int32_t tolerance);

    [[nodiscard]] DrColor LowColor() const noexcept { return low_; }
    [[nodiscard]] DrColor HighColor() const noexcept { return high_; }
    [[nodiscard]] bool IsInsideRegion(DrColor color) const noexcept {
        return IsInsideRegion(color.R(), color.G(), color.B());
    }
    [[nodiscard]] bool IsInsideRegion(int32_t red, int32_t green, int32_t blue) const noexcept;

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    ChromaKeyRegion(DrColor low, DrColor high) noexcept : low_(low), high_(high) {}

    DrColor low_;
    DrColor high_;
};

}  // namespace Quiren::Drawing
