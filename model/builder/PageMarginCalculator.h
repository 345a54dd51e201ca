// Where the margins and the gutter of a section lie on an odd or even page, with mirrored
// margins, sheets of two pages, book folds, a gutter at the top or on the right, and a section
// turned against the first one resolved into plain widths in twips.
//
// FIXME: the width metrics of the layout and the page properties record come with the layout.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/formatting/SectionEnums.h"

namespace Quiren::Tarnel {

class ISectionAttrSource;
namespace Settings {
class DocPr;
}

class PageMarginCalculator : public Object {
public:
    enum class PageSide : int32_t { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    // Reads the margins, gutter, orientation and gutter side of the section (with inheritance)
    // and the page settings of the document; `firstSectionOrientation` tells whether the section
    // is turned against the first one.
    PageMarginCalculator(const ISectionAttrSource& section, const Settings::DocPr& settings,
                         Orientation firstSectionOrientation);

    // The margin of the side with the gutter added when the gutter is on that side. A side
    // outside 0..3 raises InvalidOperationException "Unexpected page side value.".
    [[nodiscard]] int32_t GetMarginWithGutter(PageSide side, bool oddPage) const;
    [[nodiscard]] int32_t GetLeftMargin(bool oddPage) const noexcept;
    [[nodiscard]] int32_t GetRightMargin(bool oddPage) const noexcept;
    [[nodiscard]] int32_t GetTopMargin(bool oddPage) const noexcept;
    [[nodiscard]] int32_t GetBottomMargin(bool oddPage) const noexcept;
    // The gutter when `side` is the gutter's side, else 0.
    [[nodiscard]] int32_t GetEffectiveGutter(PageSide side, bool oddPage, bool special) const noexcept;
    [[nodiscard]] bool IsTopBottomMarginMirrored() const noexcept;
    [[nodiscard]] bool IsSideMarginMirrored(bool oddPage) const noexcept;

private:
    [[nodiscard]] bool IsLandscape() const noexcept { return orientation_ == Orientation::Landscape; }
    [[nodiscard]] bool IsSheetMode() const noexcept;

    int32_t left_ = 0;
    int32_t right_ = 0;
    int32_t top_ = 0;
    int32_t bottom_ = 0;
    int32_t gutter_ = 0;
    MultiplePagesType multiplePages_ = MultiplePagesType::Normal;
    Orientation orientation_ = Orientation::Portrait;
    bool gutterAtTop_ = false;
    bool rtlGutter_ = false;
    bool orientationMatchesFirstSection_ = true;
    bool differentOddEvenPages_ = false;
};

}  // namespace Quiren::Tarnel
