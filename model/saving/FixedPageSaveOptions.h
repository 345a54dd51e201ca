// The abstract base of the options of the fixed-page formats (PDF, XPS, fixed XAML, SVG, fixed
// HTML, PostScript, PCL and the raster images). The page-output subsystems give it its members.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class FixedPageSaveOptions : public SaveOptions {
protected:
    explicit FixedPageSaveOptions(Tarnel::SaveFormat saveFormat) noexcept : SaveOptions(saveFormat) {}
};

}  // namespace Quiren::Tarnel::Saving
