// How large a shape may be, and how large a picture inserted without an explicit size becomes.
#pragma once

#include <string_view>

#include "drawing/shapes/SizeD.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBase;

class ShapeSizeValidationHelper {
public:
    // The largest width or height of a top-level shape in a document (22 inches).
    static constexpr double kMaxShapeSize = 1584;
    // What a too-large dimension becomes when the caller wants no error.
    static constexpr double kMinValidSize = 0.75;

    // The value to store for a width or height. A negative value fails (`strict`) or becomes 0; a
    // value above 1584 on a top-level shape that has a parent fails or becomes 0.75. NaN passes.
    // `dimension` is "width" or "height" and names the dimension in the message.
    [[nodiscard]] static double ValidateDimension(const ShapeBase& shape, double value, bool strict,
                                                  std::u16string_view dimension);
    [[nodiscard]] static bool IsExceedsMaxShapeSize(const SizeD& size) noexcept {
        return size.Width >= kMaxShapeSize || size.Height >= kMaxShapeSize;
    }
    // (width, height) when both are positive, else `imageSize` when given, else the shape's own
    // image size with each non-positive dimension taken from it.
    [[nodiscard]] static SizeD GetShapeImageSize(const ShapeBase& shape, double width, double height,
                                                 const SizeD* imageSize);
    // The size kept in proportion and fitted into `container` (sides exchanged for a quarter
    // turn); an empty size becomes 432 x 252 first, an empty container fits nothing.
    [[nodiscard]] static SizeD ScaleToFitContainer(SizeD size, const SizeD& container, double rotation);
    // The size a newly inserted picture gets.
    // FIXME: fits into 1584 x 1584 only; the text-box, cell and page containers come with the
    // builder's picture insertion.
    [[nodiscard]] static SizeD GetScaledImageSize(const ShapeBase& shape, double width, double height,
                                                  const SizeD* imageSize, double rotation);
};

}  // namespace Quiren::Tarnel::Drawing
