// Where a floating shape sits within its section's text area, in points from the area's
// top-left corner, for writers of formats that position shapes that way.
#pragma once

namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}

namespace Quiren::Tarnel {

class ShapeAbsolutePositionCalculator {
public:
    ShapeAbsolutePositionCalculator() = delete;

    // By alignment: 0 for left or inside, half the free width for centre, all of it for right or
    // outside. Without alignment the shape's Left, less the left margin when placed relative to
    // the page (0 when Left does not pass the margin). A shape outside any section measures
    // against an area of no size and no margins.
    [[nodiscard]] static double GetAbsoluteLeft(const Drawing::ShapeBase& shape);
    // The same vertically, with top, centre, bottom, inside and outside alignments.
    [[nodiscard]] static double GetAbsoluteTop(const Drawing::ShapeBase& shape);
};

}  // namespace Quiren::Tarnel
