// Save options of page images: SVG and the raster formats (TIFF, PNG, BMP, EMF, JPEG, GIF, EPS,
// WebP). The page-image subsystem gives it its members.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class ImageSaveOptions : public FixedPageSaveOptions {
public:
    // A format outside the family raises the family error.
    explicit ImageSaveOptions(Tarnel::SaveFormat saveFormat) : FixedPageSaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Svg ||
               (saveFormat >= Tarnel::SaveFormat::Tiff && saveFormat <= Tarnel::SaveFormat::WebP);
    }
};

}  // namespace Quiren::Tarnel::Saving
