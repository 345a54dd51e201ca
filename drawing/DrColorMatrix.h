// Colour matrices and the adjustments an image carries. A colour is the row vector
// (R, G, B, A, 255) of its 0-255 components multiplied on the left of a 5x5 single-precision
// matrix: column j gives output component j (red, green, blue, alpha), row 4 holds offsets in
// units of full scale. Matrices are mutable shared objects; products create new ones.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "drawing/DrColor.h"
#include "drawing/DrPixels.h"

namespace Quiren::Drawing {

class DrColorMatrix final : public Object {
public:
    using Rows = std::array<std::array<float, 5>, 5>;

    // The identity, or all zeros when `identity` is false.
    [[nodiscard]] static Ref<DrColorMatrix> Create(bool identity = true);
    [[nodiscard]] static Ref<DrColorMatrix> Create(const Rows& rows);

    // A row or column above 4 fails "DrColorMatrix has size 5x5." (argument out of range); a
    // negative index is an index error.
    [[nodiscard]] float Item(int32_t row, int32_t column) const;
    void SetItem(int32_t row, int32_t column, float value);
    [[nodiscard]] bool IsIdentityMatrix() const noexcept;

    // left times right; a null operand names "leftMatrix" or "rightMatrix".
    [[nodiscard]] static Ref<DrColorMatrix> Multiply(const DrColorMatrix* left, const DrColorMatrix* right);
    // Each component truncated toward zero and clamped into 0-255.
    [[nodiscard]] static DrColor TransformColor(DrColor color, const DrColorMatrix& matrix) noexcept;

private:
    DrColorMatrix() noexcept = default;

    Rows m_{};
};

// The fixed recipes of the picture effects.
class DrEffectColorMatrices {
public:
    DrEffectColorMatrices() = delete;

    // Contrast and brightness as fractions, 0.5 neutral.
    [[nodiscard]] static Ref<DrColorMatrix> GetContrastBrightnessMatrix(float contrast, float brightness);
    // One shared, immortal instance: callers combine it and never change it.
    [[nodiscard]] static Ref<DrColorMatrix> GetGrayscaleMatrix();
    // After the greyscale matrix: grey 0 becomes `dark`, grey 255 `light`.
    [[nodiscard]] static Ref<DrColorMatrix> GetDuotoneMatrix(DrColor dark, DrColor light);
    [[nodiscard]] static Ref<DrColorMatrix> GetTransparencyMatrix(int32_t alpha);
    // Every pixel that is not fully transparent becomes opaque.
    [[nodiscard]] static Ref<DrColorMatrix> GetResetTransparencyMatrix();
    // Every pixel takes the colour's red, green and blue; alpha is scaled by the colour's.
    [[nodiscard]] static Ref<DrColorMatrix> GetRecolorMatrix(DrColor color);
    [[nodiscard]] static float NormalizeByteColorComponent(int32_t value) noexcept {
        return static_cast<float>(value) / 255;
    }
};

// One colour replacement.
struct DrColorMap {
    DrColor OldColor;
    DrColor NewColor;
};

// What changes colours and images inside brushes.
class IDrColorEffect {
public:
    virtual ~IDrColorEffect() = default;
    [[nodiscard]] virtual DrColor Apply(DrColor color) = 0;
    [[nodiscard]] virtual Array<uint8_t> Apply(const Array<uint8_t>& imageBytes) = 0;
};

// The adjustments of one image, applied by the bitmap layer in the order chroma key, colour maps,
// colour matrix (skipped when the identity), threshold.
class DrImageAttributes final : public Object {
public:
    [[nodiscard]] static Ref<DrImageAttributes> Create() {
        return Ref<DrImageAttributes>(new DrImageAttributes());
    }

    // An empty array is created and kept on first read.
    [[nodiscard]] const Array<DrColorMap>& ColorMaps();
    void SetColorMaps(Array<DrColorMap> value) { colorMaps_ = std::move(value); }
    // An identity matrix is created and kept on first read.
    [[nodiscard]] const Ref<DrColorMatrix>& ColorMatrix();
    void SetColorMatrix(Ref<DrColorMatrix> value) { colorMatrix_ = std::move(value); }
    // A fraction 0-1; anything else (the default -1 included) means no threshold.
    [[nodiscard]] float Threshold() const noexcept { return threshold_; }
    void SetThreshold(float value) noexcept { threshold_ = value; }
    [[nodiscard]] const Ref<ChromaKeyRegion>& GetChromaKeyRegion() const noexcept { return chromaKey_; }
    void SetChromaKeyRegion(Ref<ChromaKeyRegion> value);

    // The matrix acts after those appended before; null names "colorMatrix".
    void AppendColorMatrix(const DrColorMatrix* matrix);
    // Null names "colorMaps"; an empty array changes nothing; into an empty list the array itself
    // is stored.
    void AppendColorMaps(const Array<DrColorMap>& maps);

private:
    DrImageAttributes() noexcept = default;
    ~DrImageAttributes() override;

    Array<DrColorMap> colorMaps_;
    Ref<DrColorMatrix> colorMatrix_;
    float threshold_ = -1;
    Ref<ChromaKeyRegion> chromaKey_;
};

}  // namespace Quiren::Drawing
