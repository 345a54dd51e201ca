#include "drawing/DrPixels.h"

#include <algorithm>
#include <limits>

#include "base/core/Exceptions.h"
#include "drawing/DrColorUtil.h"

namespace Quiren::Drawing {

Ref<DrPixels> DrPixels::Create(Array<uint8_t> colorValues, Array<uint8_t> alphaValues,
                               bool hasTransparentPixels, ColorModel colorModel, int32_t bitsPerComponent,
                               Array<DrColor> colorTable) {
    if (colorModel == ColorModel::Indexed && bitsPerComponent != 1 && bitsPerComponent != 4 &&
        bitsPerComponent != 8)
        throw ArgumentException(u"Wrong bitsPerComponent value with indexed color model");
    Ref<DrPixels> pixels(new DrPixels());
    pixels->colorValues_ = std::move(colorValues);
    pixels->alphaValues_ = std::move(alphaValues);
    pixels->hasTransparentPixels_ = hasTransparentPixels;
    pixels->colorModel_ = colorModel;
    pixels->bitsPerComponent_ = bitsPerComponent;
    pixels->colorTable_ = std::move(colorTable);
    return pixels;
}

Ref<DrPixels> DrPixels::ConvertToCmykColorMode() {
    if (colorModel_ != ColorModel::Rgb && colorModel_ != ColorModel::Indexed)
        return Ref<DrPixels>(this);
    const int64_t length = colorValues_.Length();
    const int64_t pixelsPerByte = colorModel_ == ColorModel::Rgb ? 0 : 8 / bitsPerComponent_;
    const int64_t outLength = colorModel_ == ColorModel::Rgb ? length / 3 * 4 : pixelsPerByte * length * 4;
    if (outLength > std::numeric_limits<int32_t>::max())
        throw OutOfMemoryException();
    Array<uint8_t> cmyk(static_cast<int32_t>(outLength));
    uint8_t* out = cmyk.Data();
    const uint8_t* in = colorValues_.Data();
    if (colorModel_ == ColorModel::Rgb) {
        for (int64_t i = 0; i + 2 < length; i += 3, out += 4) {
            const auto c = DrColorUtil::ConvertToCmyk(in[i], in[i + 1], in[i + 2]);
            std::copy(c.begin(), c.end(), out);
        }
    } else {
        if (colorTable_.IsNull())
            throw NullReferenceException();
        for (int64_t i = 0; i < length; ++i) {
            for (int32_t d = 0; d < pixelsPerByte; ++d, out += 4) {
                const DrColor color = colorTable_[DrColorUtil::GetPaletteIndex(in[i], d, bitsPerComponent_)];
                const auto c = DrColorUtil::ConvertToCmyk(static_cast<uint8_t>(color.R()),
                                                          static_cast<uint8_t>(color.G()),
                                                          static_cast<uint8_t>(color.B()));
                std::copy(c.begin(), c.end(), out);
            }
        }
    }
    return Create(std::move(cmyk), alphaValues_, hasTransparentPixels_, ColorModel::Cmyk, 8,
                  Array<DrColor>());
}

Ref<ChromaKeyRegion> ChromaKeyRegion::Create(DrColor center, int32_t tolerance) {
    if (center.IsEmpty())
        throw ArgumentNullException(u"center");
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 255)); };
    auto low = [&](int32_t v) { return clamp(int64_t{v} - tolerance); };
    auto high = [&](int32_t v) { return clamp(int64_t{v} + tolerance); };
    return Ref<ChromaKeyRegion>(
        new ChromaKeyRegion(DrColor(low(center.R()), low(center.G()), low(center.B())),
                            DrColor(high(center.R()), high(center.G()), high(center.B()))));
}

bool ChromaKeyRegion::IsInsideRegion(int32_t red, int32_t green, int32_t blue) const noexcept {
    return low_.R() <= red && red <= high_.R() && low_.G() <= green && green <= high_.G() &&
           low_.B() <= blue && blue <= high_.B();
}

bool ChromaKeyRegion::Equals(const Object* other) const {
    const auto* region = dynamic_cast<const ChromaKeyRegion*>(other);
    return region != nullptr && region->low_ == low_ && region->high_ == high_;
}

int32_t ChromaKeyRegion::GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(low_.GetHashCode()) * 397u ^
                                static_cast<uint32_t>(high_.GetHashCode()));
}

}  // namespace Quiren::Drawing
