// The SVG writer's options for one save, filled from the public SVG options (`SvgSaveOptions::
// ToCore`) or, for SVG pages of a page-image save, from the image options.
#pragma once

#include <cstdint>
#include <utility>

#include "render/w3c/W3COptionsCore.h"

namespace Quiren::Rendering::Svg {

class SvgOptionsCore : public W3C::W3COptionsCore {
public:
    explicit SvgOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : W3COptionsCore(std::move(context)) {}

    // The public text output mode's number: 0 SVG fonts, 1 the viewer's fonts, 2 placed glyphs.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, TextOutputMode, textOutputMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, OmitXmlDeclaration, omitXmlDeclaration_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, FitToViewPort, fitToViewPort_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, CropPage, cropPage_)
    // Dots per inch; 0 means no limit.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, MaxImageResolution, maxImageResolution_)

private:
    int32_t textOutputMode_ = 1;
    bool omitXmlDeclaration_ = false;
    bool fitToViewPort_ = false;
    bool cropPage_ = false;
    int32_t maxImageResolution_ = 0;
};

}  // namespace Quiren::Rendering::Svg
