#include "model/saving/MultiPageLayout.h"

#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

namespace {
void CheckGap(float gap, String name, String message) {
    // NaN is refused with the negative values.
    if (!(gap >= 0))
        throw ArgumentOutOfRangeException(std::move(name), std::move(message));
}
void CheckHorizontal(float gap) {
    CheckGap(gap, u"horizontalGap", u"Horizontal gap must be non-negative.");
}
void CheckVertical(float gap) {
    CheckGap(gap, u"verticalGap", u"Vertical gap must be non-negative.");
}
}  // namespace

Ref<MultiPageLayout> MultiPageLayout::SinglePage() {
    return MakeRef<MultiPageLayout>(MultiPageLayoutMode::SinglePage, 1, 0.0f, 0.0f);
}

Ref<MultiPageLayout> MultiPageLayout::TiffFrames() {
    return MakeRef<MultiPageLayout>(MultiPageLayoutMode::TiffFrames, 1, 0.0f, 0.0f);
}

Ref<MultiPageLayout> MultiPageLayout::Vertical(float verticalGap) {
    CheckVertical(verticalGap);
    return MakeRef<MultiPageLayout>(MultiPageLayoutMode::Vertical, 1, 0.0f, verticalGap);
}

Ref<MultiPageLayout> MultiPageLayout::Horizontal(float horizontalGap) {
    CheckHorizontal(horizontalGap);
    return MakeRef<MultiPageLayout>(MultiPageLayoutMode::Horizontal, std::numeric_limits<int32_t>::max(),
                                    horizontalGap, 0.0f);
}

Ref<MultiPageLayout> MultiPageLayout::Grid(int32_t columns, float horizontalGap, float verticalGap) {
    if (columns <= 0)
        throw ArgumentOutOfRangeException(u"columns", u"Columns must be greater than zero.");
    CheckHorizontal(horizontalGap);
    CheckVertical(verticalGap);
    return MakeRef<MultiPageLayout>(MultiPageLayoutMode::Grid, columns, horizontalGap, verticalGap);
}

void MultiPageLayout::SetBorderWidth(float value) {
    CheckGap(value, u"value", u"Border width must be non-negative.");
    borderWidth_ = value;
}

}  // namespace Quiren::Tarnel::Saving
