// The page measures that relative sizes and offsets of a shape refer to, in points: a section's
// page setup as the shape model reads it.
#pragma once

namespace Quiren::Tarnel::Drawing {

struct ShapePageFrame {
    double PageWidth = 0;
    double PageHeight = 0;
    double LeftMargin = 0;
    double RightMargin = 0;
    double TopMargin = 0;
    double BottomMargin = 0;
    // The page less the margins (and gutter) on each axis.
    double ContentWidth = 0;
    double ContentHeight = 0;
};

}  // namespace Quiren::Tarnel::Drawing
