// How a PDF destination fits the page into the window: at a position and zoom, the whole page, its
// width, its height, a rectangle, its drawn box, or that box's width or height.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Rendering::Pdf {

#define QUIREN_PDF_DESTINATION_FIT_TYPE(X) \
    X(XYZ, 0) X(Fit, 1) X(FitH, 2) X(FitV, 3) X(FitR, 4) X(FitB, 5) X(FitBH, 6) X(FitBV, 7)
QUIREN_ENUM(PdfDestinationFitType, QUIREN_PDF_DESTINATION_FIT_TYPE)

}  // namespace Quiren::Rendering::Pdf
