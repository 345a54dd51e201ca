// How a fixed-page save draws metafile pictures. The page writers take these values through their
// own options (`ToCore`), where the modes are checked against the three known modes of each kind.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/saving/EmfPlusDualRenderingMode.h"
#include "model/saving/MetafileRenderingMode.h"

namespace Quiren::Rendering::Metafiles {
class MetafileRenderingOptionsCore;
}
namespace Quiren::Tarnel {
class IDocumentRenderingContext;
}

namespace Quiren::Tarnel::Saving {

class MetafileRenderingOptions : public Object {
public:
    // The players' options over `context` (not null) with these values and `optimizeOutput`. A
    // rendering or EMF+ dual mode outside 0-2 raises ArgumentOutOfRangeException naming "value".
    // Defined with the players.
    [[nodiscard]] Ref<::Quiren::Rendering::Metafiles::MetafileRenderingOptionsCore> ToCore(
        Ref<IDocumentRenderingContext> context, bool optimizeOutput) const;

    [[nodiscard]] Ref<MetafileRenderingOptions> Clone() const {
        auto clone = MakeRef<MetafileRenderingOptions>();
        clone->renderingMode_ = renderingMode_;
        clone->useEmfEmbeddedToWmf_ = useEmfEmbeddedToWmf_;
        clone->emulateRasterOperations_ = emulateRasterOperations_;
        clone->emfPlusDualRenderingMode_ = emfPlusDualRenderingMode_;
        clone->emulateRenderingToSizeOnPage_ = emulateRenderingToSizeOnPage_;
        clone->emulateRenderingToSizeOnPageResolution_ = emulateRenderingToSizeOnPageResolution_;
        clone->useGdiRasterOperationsEmulation_ = useGdiRasterOperationsEmulation_;
        return clone;
    }

    [[nodiscard]] MetafileRenderingMode RenderingMode() const noexcept { return renderingMode_; }
    void SetRenderingMode(MetafileRenderingMode value) noexcept { renderingMode_ = value; }
    [[nodiscard]] bool UseEmfEmbeddedToWmf() const noexcept { return useEmfEmbeddedToWmf_; }
    void SetUseEmfEmbeddedToWmf(bool value) noexcept { useEmfEmbeddedToWmf_ = value; }
    [[nodiscard]] bool EmulateRasterOperations() const noexcept { return emulateRasterOperations_; }
    void SetEmulateRasterOperations(bool value) noexcept { emulateRasterOperations_ = value; }

    [[nodiscard]] Saving::EmfPlusDualRenderingMode EmfPlusDualRenderingMode() const noexcept {
        return emfPlusDualRenderingMode_;
    }
    void SetEmfPlusDualRenderingMode(Saving::EmfPlusDualRenderingMode value) noexcept {
        emfPlusDualRenderingMode_ = value;
    }
    // Whether a metafile drawn as a picture is rasterised at the size it has on the page, and at
    // how many dots per inch.
    [[nodiscard]] bool EmulateRenderingToSizeOnPage() const noexcept { return emulateRenderingToSizeOnPage_; }
    void SetEmulateRenderingToSizeOnPage(bool value) noexcept { emulateRenderingToSizeOnPage_ = value; }
    [[nodiscard]] int32_t EmulateRenderingToSizeOnPageResolution() const noexcept {
        return emulateRenderingToSizeOnPageResolution_;
    }
    void SetEmulateRenderingToSizeOnPageResolution(int32_t value) noexcept {
        emulateRenderingToSizeOnPageResolution_ = value;
    }
    // Stored and handed on; nothing draws differently for it, as there is no system renderer.
    [[nodiscard]] bool UseGdiRasterOperationsEmulation() const noexcept {
        return useGdiRasterOperationsEmulation_;
    }
    void SetUseGdiRasterOperationsEmulation(bool value) noexcept { useGdiRasterOperationsEmulation_ = value; }

private:
    MetafileRenderingMode renderingMode_ = MetafileRenderingMode::VectorWithFallback;
    bool useEmfEmbeddedToWmf_ = true;
    bool emulateRasterOperations_ = true;
    Saving::EmfPlusDualRenderingMode emfPlusDualRenderingMode_ =
        Saving::EmfPlusDualRenderingMode::EmfPlusWithFallback;
    bool emulateRenderingToSizeOnPage_ = true;
    int32_t emulateRenderingToSizeOnPageResolution_ = 96;
    bool useGdiRasterOperationsEmulation_ = false;
};

}  // namespace Quiren::Tarnel::Saving
