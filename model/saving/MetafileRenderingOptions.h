// How a fixed-page save draws metafile pictures. The page writers take these values through their
// own options; the mode is checked there against the three known modes.
#pragma once

#include "base/core/Object.h"
#include "model/saving/MetafileRenderingMode.h"

namespace Quiren::Tarnel::Saving {

class MetafileRenderingOptions : public Object {
public:
    [[nodiscard]] Ref<MetafileRenderingOptions> Clone() const {
        auto clone = MakeRef<MetafileRenderingOptions>();
        clone->renderingMode_ = renderingMode_;
        clone->useEmfEmbeddedToWmf_ = useEmfEmbeddedToWmf_;
        clone->emulateRasterOperations_ = emulateRasterOperations_;
        return clone;
    }

    [[nodiscard]] MetafileRenderingMode RenderingMode() const noexcept { return renderingMode_; }
    void SetRenderingMode(MetafileRenderingMode value) noexcept { renderingMode_ = value; }
    [[nodiscard]] bool UseEmfEmbeddedToWmf() const noexcept { return useEmfEmbeddedToWmf_; }
    void SetUseEmfEmbeddedToWmf(bool value) noexcept { useEmfEmbeddedToWmf_ = value; }
    [[nodiscard]] bool EmulateRasterOperations() const noexcept { return emulateRasterOperations_; }
    void SetEmulateRasterOperations(bool value) noexcept { emulateRasterOperations_ = value; }

private:
    MetafileRenderingMode renderingMode_ = MetafileRenderingMode::VectorWithFallback;
    bool useEmfEmbeddedToWmf_ = true;
    bool emulateRasterOperations_ = true;
};

}  // namespace Quiren::Tarnel::Saving
