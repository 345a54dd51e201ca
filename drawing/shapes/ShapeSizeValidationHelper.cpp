#include "drawing/shapes/ShapeSizeValidationHelper.h"

#include <cmath>
#include <optional>

#include "base/core/Exceptions.h"
#include "base/util/MathUtil.h"
#include "drawing/shapes/ShapeBase.h"

namespace Quiren::Tarnel::Drawing {

double ShapeSizeValidationHelper::ValidateDimension(const ShapeBase& shape, double value, bool strict,
                                                    std::u16string_view dimension) {
    if (value < 0) {
        if (strict)
            throw ArgumentOutOfRangeException(
                u"value", String(u"Shape ") + dimension + String(u" cannot be less than 0."));
        return 0;
    }
    if (value > kMaxShapeSize && shape.IsTopLevel() && shape.ParentNode()) {
        if (strict)
            throw ArgumentOutOfRangeException(
                u"value", String(u"Shape ") + dimension + String(u" cannot be greater than 1584 points."));
        return kMinValidSize;
    }
    return value;
}

SizeD ShapeSizeValidationHelper::GetShapeImageSize(const ShapeBase& shape, double width, double height,
                                                   const SizeD* imageSize) {
    if (width > 0 && height > 0)
        return {width, height};
    if (imageSize)
        return *imageSize;
    SizeD size{width, height};
    if (const std::optional<SizeD> own = shape.GetShapeImageSize()) {
        if (size.Width <= 0)
            size.Width = own->Width;
        if (size.Height <= 0)
            size.Height = own->Height;
    }
    return size;
}

SizeD ShapeSizeValidationHelper::ScaleToFitContainer(SizeD size, const SizeD& container, double rotation) {
    if (container.IsEmpty())
        return size;
    if (size.IsEmpty())
        size = {432, 252};
    else if (size.Width <= container.Width && size.Height <= container.Height)
        return size;
    const int32_t degrees = MathUtil::RoundAwayFromZero(MathUtil::NormalizeAngle(rotation)) % 360;
    SizeD box = container;
    if (degrees == 90 || degrees == 270)
        box = {container.Height, container.Width};
    const double rw = size.Width / box.Width;
    const double rh = size.Height / box.Height;
    if (rw > rh)
        return {box.Width, size.Height * box.Width / size.Width};
    return {size.Width * box.Height / size.Height, box.Height};
}

SizeD ShapeSizeValidationHelper::GetScaledImageSize(const ShapeBase& shape, double width, double height,
                                                    const SizeD* imageSize, double rotation) {
    const SizeD size = GetShapeImageSize(shape, width, height, imageSize);
    return ScaleToFitContainer(size, {kMaxShapeSize, kMaxShapeSize}, rotation);
}

}  // namespace Quiren::Tarnel::Drawing
