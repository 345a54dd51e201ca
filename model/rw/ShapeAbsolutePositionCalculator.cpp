#include "model/rw/ShapeAbsolutePositionCalculator.h"

#include "drawing/shapes/ShapeBase.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

namespace {

using namespace Drawing;

// The size of the text area along one axis and the margin before it.
struct Area {
    double size = 0;
    double margin = 0;
};

PageSetup* PageSetupOf(const ShapeBase& shape) {
    auto* section = static_cast<Section*>(shape.GetAncestor(NodeType::Section));
    return section ? section->PageSetup() : nullptr;
}

double Place(double offset, bool pageRelative, Area area) {
    if (!pageRelative)
        return offset;
    return offset > area.margin ? offset - area.margin : 0;
}

}  // namespace

double ShapeAbsolutePositionCalculator::GetAbsoluteLeft(const ShapeBase& shape) {
    Area area;
    if (PageSetup* pageSetup = PageSetupOf(shape)) {
        area.margin = pageSetup->LeftMargin();
        area.size = pageSetup->PageWidth() - pageSetup->LeftMargin() - pageSetup->RightMargin();
    }
    switch (shape.HorizontalAlignment()) {
        case HorizontalAlignment::Left:
        case HorizontalAlignment::Inside:
            return 0;
        case HorizontalAlignment::Center:
            return (area.size - shape.Width()) / 2;
        case HorizontalAlignment::Right:
        case HorizontalAlignment::Outside:
            return area.size - shape.Width();
        default:
            return Place(shape.Left(), shape.RelativeHorizontalPosition() == RelativeHorizontalPosition::Page,
                         area);
    }
}

double ShapeAbsolutePositionCalculator::GetAbsoluteTop(const ShapeBase& shape) {
    Area area;
    if (PageSetup* pageSetup = PageSetupOf(shape)) {
        area.margin = pageSetup->TopMargin();
        area.size = pageSetup->PageHeight() - pageSetup->TopMargin() - pageSetup->BottomMargin();
    }
    switch (shape.VerticalAlignment()) {
        case VerticalAlignment::Top:
        case VerticalAlignment::Inside:
            return 0;
        case VerticalAlignment::Center:
            return (area.size - shape.Height()) / 2;
        case VerticalAlignment::Bottom:
        case VerticalAlignment::Outside:
            return area.size - shape.Height();
        default:
            return Place(shape.Top(), shape.RelativeVerticalPosition() == RelativeVerticalPosition::Page,
                         area);
    }
}

}  // namespace Quiren::Tarnel
