// The PCL writer's options for one save, filled from the public PCL options by
// `PclSaveOptions::ToCore`.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/core/String.h"
#include "model/document/DocumentRenderingContext.h"
#include "render/fixed/FixedPageOptionsCore.h"

namespace Quiren::Rendering::Pcl {

class PclOptionsCore : public Common::FixedPageOptionsCore {
public:
    // The metafile options start as the defaults over `context` (not null).
    explicit PclOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : FixedPageOptionsCore(context), renderingContext_(std::move(context)) {}

    [[nodiscard]] Tarnel::IDocumentRenderingContext& RenderingContext() const noexcept {
        return *renderingContext_;
    }
    // A font's full name to the name of the printer's resident font sent for it.
    [[nodiscard]] std::map<std::u16string, String>& PrinterFonts() noexcept { return printerFonts_; }
    [[nodiscard]] const std::map<std::u16string, String>& PrinterFonts() const noexcept {
        return printerFonts_;
    }
    [[nodiscard]] const String& FallbackFontName() const noexcept { return fallbackFontName_; }
    void SetFallbackFontName(String value) noexcept { fallbackFontName_ = std::move(value); }
    [[nodiscard]] bool RasterizeTransformedElements() const noexcept { return rasterizeTransformedElements_; }
    void SetRasterizeTransformedElements(bool value) noexcept { rasterizeTransformedElements_ = value; }

private:
    Ref<Tarnel::IDocumentRenderingContext> renderingContext_;
    std::map<std::u16string, String> printerFonts_;
    String fallbackFontName_ = u"Arial";
    bool rasterizeTransformedElements_ = true;
};

}  // namespace Quiren::Rendering::Pcl
