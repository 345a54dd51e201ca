// What the SVG and fixed-HTML writers' options share: the rendering context for font lookups,
// identifiers, resources, and the page border, picture and script switches.
#pragma once

#include <utility>

#include "base/core/String.h"
#include "model/saving/SaveOptions.h"
#include "render/fixed/FixedPageOptionsCore.h"

namespace Quiren::Rendering::W3C {

class W3COptionsCore : public Common::FixedPageImageOptionsCore, public Common::ResourceOptionsCore {
public:
    [[nodiscard]] Tarnel::IDocumentRenderingContext& RenderingContext() const noexcept {
        return *renderingContext_;
    }
    // Null by default.
    [[nodiscard]] const String& IdPrefix() const noexcept { return idPrefix_; }
    void SetIdPrefix(String value) noexcept { idPrefix_ = std::move(value); }
    QUIREN_SAVE_OPTIONS_VALUE(bool, RemoveJavaScriptFromLinks, removeJavaScriptFromLinks_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, PrettyFormat, prettyFormat_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ShowPageBorder, showPageBorder_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportEmbeddedImages, exportEmbeddedImages_)

    // Whether font-face rules are written the way that keeps browsers from resolving them to the
    // wrong face; the fixed-HTML options answer true.
    [[nodiscard]] virtual bool WorkAroundCssFontFaceResolution() const noexcept { return false; }

protected:
    // JPEG quality 95; the metafile options start as the defaults over `context` (not null).
    explicit W3COptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : FixedPageImageOptionsCore(context, 95), renderingContext_(std::move(context)) {}

private:
    Ref<Tarnel::IDocumentRenderingContext> renderingContext_;
    String idPrefix_;
    bool removeJavaScriptFromLinks_ = false;
    bool prettyFormat_ = false;
    bool showPageBorder_ = true;
    bool exportEmbeddedImages_ = false;
};

}  // namespace Quiren::Rendering::W3C
