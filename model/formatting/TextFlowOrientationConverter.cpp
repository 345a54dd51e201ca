#include "model/formatting/TextFlowOrientationConverter.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

TextOrientation TextFlowOrientationConverter::FromTextFlow(TextFlow textFlow) {
    switch (textFlow) {
        case TextFlow::Horizontal:
            return TextOrientation::Horizontal;
        case TextFlow::Vertical:
            return TextOrientation::Downward;
        case TextFlow::LrBt:
        case TextFlow::RlTb:
            return TextOrientation::Upward;
        case TextFlow::HorizontalRotatedFarEast:
            return TextOrientation::HorizontalRotatedFarEast;
        case TextFlow::VNonV:
            return TextOrientation::VerticalFarEast;
        case TextFlow::VerticalRotatedFarEast:
            return TextOrientation::VerticalRotatedFarEast;
    }
    throw ArgumentOutOfRangeException(u"textFlow");
}

TextFlow TextFlowOrientationConverter::FromTextOrientation(TextOrientation textOrientation) {
    switch (textOrientation) {
        case TextOrientation::Horizontal:
            return TextFlow::Horizontal;
        case TextOrientation::Downward:
            return TextFlow::Vertical;
        case TextOrientation::Upward:
            return TextFlow::LrBt;
        case TextOrientation::HorizontalRotatedFarEast:
            return TextFlow::HorizontalRotatedFarEast;
        case TextOrientation::VerticalFarEast:
            return TextFlow::VNonV;
        case TextOrientation::VerticalRotatedFarEast:
            return TextFlow::VerticalRotatedFarEast;
    }
    throw ArgumentOutOfRangeException(u"textOrientation");
}

}  // namespace Quiren::Tarnel
