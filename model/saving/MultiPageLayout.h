// How a page-image save places several pages in one image: one page per image, a column, a row,
// a grid, or TIFF frames; with gaps, a border and a background colour.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/drawing/Color.h"
#include "model/saving/MultiPageLayoutMode.h"

namespace Quiren::Tarnel::Saving {

class MultiPageLayout : public Object {
public:
    [[nodiscard]] static Ref<MultiPageLayout> SinglePage();
    [[nodiscard]] static Ref<MultiPageLayout> TiffFrames();
    // One column. A negative gap raises ArgumentOutOfRangeException "Vertical gap must be
    // non-negative." naming "verticalGap".
    [[nodiscard]] static Ref<MultiPageLayout> Vertical(float verticalGap);
    // One row (as many columns as there are pages). A negative gap raises "Horizontal gap must be
    // non-negative." naming "horizontalGap".
    [[nodiscard]] static Ref<MultiPageLayout> Horizontal(float horizontalGap);
    // Columns below 1 raise ArgumentOutOfRangeException "Columns must be greater than zero." naming
    // "columns"; negative gaps as above.
    [[nodiscard]] static Ref<MultiPageLayout> Grid(int32_t columns, float horizontalGap, float verticalGap);

    [[nodiscard]] MultiPageLayoutMode Mode() const noexcept { return mode_; }
    [[nodiscard]] int32_t Columns() const noexcept { return columns_; }
    [[nodiscard]] float HorizontalGap() const noexcept { return horizontalGap_; }
    [[nodiscard]] float VerticalGap() const noexcept { return verticalGap_; }
    [[nodiscard]] float BorderWidth() const noexcept { return borderWidth_; }
    // Negative raises ArgumentOutOfRangeException "Border width must be non-negative." naming "value".
    void SetBorderWidth(float value);
    [[nodiscard]] Quiren::Drawing::Color BorderColor() const noexcept { return borderColor_; }
    void SetBorderColor(Quiren::Drawing::Color value) noexcept { borderColor_ = value; }
    [[nodiscard]] Quiren::Drawing::Color BackColor() const noexcept { return backColor_; }
    void SetBackColor(Quiren::Drawing::Color value) noexcept { backColor_ = value; }
    [[nodiscard]] bool HasBorder() const noexcept { return !borderColor_.IsEmpty() && borderWidth_ > 0; }

    MultiPageLayout(MultiPageLayoutMode mode, int32_t columns, float horizontalGap,
                    float verticalGap) noexcept
        : mode_(mode), columns_(columns), horizontalGap_(horizontalGap), verticalGap_(verticalGap) {}

private:
    MultiPageLayoutMode mode_;
    int32_t columns_;
    float horizontalGap_;
    float verticalGap_;
    float borderWidth_ = 0;
    Quiren::Drawing::Color borderColor_ = Quiren::Drawing::Color::Empty();
    Quiren::Drawing::Color backColor_ = Quiren::Drawing::Color::Empty();
};

}  // namespace Quiren::Tarnel::Saving
