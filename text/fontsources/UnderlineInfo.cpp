#include "text/fontsources/UnderlineInfo.h"

namespace Quiren {

UnderlineInfo::UnderlineInfo(float position, float thickness) noexcept {
    singleThickness_ = thickness;
    doubleThickness_ = thickness * 0.5f;
    wavyDoubleThickness_ = doubleThickness_ * 0.5f;
    const float bottom = position + thickness;
    const float half = position * 0.5f;
    thickThickness_ = bottom - half - doubleThickness_;
    wavyThickness_ = thickThickness_ * 0.5f;
    singlePosition_ = bottom - thickness * 0.5f;
    thickPosition_ = thickThickness_ * 0.5f + half;
    wavyPosition_ = wavyThickness_ * 0.5f + half;
    doublePosition_ = {doubleThickness_ * 0.5f + half, bottom - doubleThickness_ * 0.5f};
    if (doubleThickness_ < kMinDoubleUnderlineThickness) {
        const float spread = (kMinDoubleUnderlineThickness - doubleThickness_) * 0.5f;
        doublePosition_.first -= spread;
        doublePosition_.second += spread;
    }
    wavyDoublePosition_ = {wavyDoubleThickness_ * 0.5f + half, wavyDoubleThickness_ * 2 + half};
}

UnderlineInfo::UnderlineInfo(float descent, float position, float thickness) noexcept {
    singleThickness_ = thickness;
    doubleThickness_ = thickness;
    wavyThickness_ = thickness;
    thickThickness_ = thickness * 2;
    wavyDoubleThickness_ = thickness * 0.5f;
    const float base = descent * 0.5f + position * 0.25f;
    singlePosition_ = base - thickness * 0.5f;
    wavyPosition_ = singlePosition_;
    thickPosition_ = base;
    doublePosition_ = {base - thickness * 0.5f, base + thickness * 1.5f};
    wavyDoublePosition_ = {base - thickness, base};
}

}  // namespace Quiren
