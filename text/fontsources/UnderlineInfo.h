// Where the strokes of each kind of underline run and how thick they are, for one font.
#pragma once

#include <utility>

#include "base/core/Object.h"

namespace Quiren {

// Ten values in points: thicknesses, and positions as distances below the baseline along which
// a stroke runs (double underlines have two, upper stroke first). Computed once, in 32-bit floats.
class UnderlineInfo : public Object {
public:
    // From the font's underline position (negated: positive below the baseline) and thickness.
    UnderlineInfo(float position, float thickness) noexcept;
    // The East Asian form, from the font's descent as well.
    UnderlineInfo(float descent, float position, float thickness) noexcept;

    [[nodiscard]] float SingleUnderlineThickness() const noexcept { return singleThickness_; }
    [[nodiscard]] float ThickUnderlineThickness() const noexcept { return thickThickness_; }
    [[nodiscard]] float DoubleUnderlineThickness() const noexcept { return doubleThickness_; }
    [[nodiscard]] float WavyUnderlineThickness() const noexcept { return wavyThickness_; }
    [[nodiscard]] float WavyDoubleUnderlineThickness() const noexcept { return wavyDoubleThickness_; }
    [[nodiscard]] float SingleUnderlinePosition() const noexcept { return singlePosition_; }
    [[nodiscard]] float ThickUnderlinePosition() const noexcept { return thickPosition_; }
    [[nodiscard]] float WavyUnderlinePosition() const noexcept { return wavyPosition_; }
    [[nodiscard]] std::pair<float, float> DoubleUnderlinePosition() const noexcept { return doublePosition_; }
    [[nodiscard]] std::pair<float, float> WavyDoubleUnderlinePosition() const noexcept {
        return wavyDoublePosition_;
    }

    // Double strokes thinner than this are pulled apart until their centres are this far from
    // where they would touch, so that they still read as two lines.
    static constexpr float kMinDoubleUnderlineThickness = 0.75f;

private:
    float singleThickness_ = 0;
    float thickThickness_ = 0;
    float doubleThickness_ = 0;
    float wavyThickness_ = 0;
    float wavyDoubleThickness_ = 0;
    float singlePosition_ = 0;
    float thickPosition_ = 0;
    float wavyPosition_ = 0;
    std::pair<float, float> doublePosition_;
    std::pair<float, float> wavyDoublePosition_;
};

}  // namespace Quiren
