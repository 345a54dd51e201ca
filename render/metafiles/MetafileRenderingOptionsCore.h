// How the metafile players draw one save's metafiles: vector or bitmap, EMF+ or plain EMF records,
// raster-operation and on-page-size emulation, and the rendering context that supplies the warning
// sink. A plain options object; its owner is the writer's options.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Object.h"
#include "model/document/DocumentRenderingContext.h"
#include "model/saving/EmfPlusDualRenderingMode.h"
#include "model/saving/MetafileRenderingMode.h"

namespace Quiren::Rendering::Metafiles {

class MetafileRenderingOptionsCore : public Object {
public:
    // The context must not be null.
    explicit MetafileRenderingOptionsCore(Ref<Tarnel::IDocumentRenderingContext> documentContext) noexcept
        : documentContext_(std::move(documentContext)) {}

    // A field-by-field copy sharing the context.
    [[nodiscard]] Ref<MetafileRenderingOptionsCore> Clone() const;

    [[nodiscard]] Tarnel::IDocumentRenderingContext& DocumentContext() const noexcept {
        return *documentContext_;
    }

    [[nodiscard]] Tarnel::Saving::MetafileRenderingMode RenderingMode() const noexcept {
        return renderingMode_;
    }
    void SetRenderingMode(Tarnel::Saving::MetafileRenderingMode value) noexcept { renderingMode_ = value; }
    [[nodiscard]] Tarnel::Saving::EmfPlusDualRenderingMode EmfPlusDualRenderingMode() const noexcept {
        return emfPlusDualRenderingMode_;
    }
    void SetEmfPlusDualRenderingMode(Tarnel::Saving::EmfPlusDualRenderingMode value) noexcept {
        emfPlusDualRenderingMode_ = value;
    }
    // Dots per inch of the emulated on-page rasterisation.
    [[nodiscard]] int32_t EmulateRenderingToSizeOnPageResolution() const noexcept {
        return onPageResolution_;
    }
    void SetEmulateRenderingToSizeOnPageResolution(int32_t value) noexcept { onPageResolution_ = value; }
    // Stored and copied; no player reads it.
    [[nodiscard]] bool UseGdiRopRasterizer() const noexcept { return useGdiRopRasterizer_; }
    void SetUseGdiRopRasterizer(bool value) noexcept { useGdiRopRasterizer_ = value; }
    [[nodiscard]] bool OptimizeOutput() const noexcept { return optimizeOutput_; }
    void SetOptimizeOutput(bool value) noexcept { optimizeOutput_ = value; }
    [[nodiscard]] bool UseEmfEmbeddedToWmf() const noexcept { return useEmfEmbeddedToWmf_; }
    void SetUseEmfEmbeddedToWmf(bool value) noexcept { useEmfEmbeddedToWmf_ = value; }
    [[nodiscard]] bool EmulateRasterOperations() const noexcept { return emulateRasterOperations_; }
    void SetEmulateRasterOperations(bool value) noexcept { emulateRasterOperations_ = value; }
    [[nodiscard]] bool EmulateRenderingToSizeOnPage() const noexcept { return emulateRenderingToSizeOnPage_; }
    void SetEmulateRenderingToSizeOnPage(bool value) noexcept { emulateRenderingToSizeOnPage_ = value; }

    // Derived from the two modes.
    [[nodiscard]] bool RenderToVector() const noexcept {
        return renderingMode_ == Tarnel::Saving::MetafileRenderingMode::VectorWithFallback ||
               renderingMode_ == Tarnel::Saving::MetafileRenderingMode::Vector;
    }
    [[nodiscard]] bool FallbackToRaster() const noexcept {
        return renderingMode_ == Tarnel::Saving::MetafileRenderingMode::VectorWithFallback;
    }
    [[nodiscard]] bool RenderEmfPlusDualAsEmfPlus() const noexcept {
        return emfPlusDualRenderingMode_ == Tarnel::Saving::EmfPlusDualRenderingMode::EmfPlusWithFallback ||
               emfPlusDualRenderingMode_ == Tarnel::Saving::EmfPlusDualRenderingMode::EmfPlus;
    }
    [[nodiscard]] bool FallbackEmfPlusDualToEmf() const noexcept {
        return emfPlusDualRenderingMode_ == Tarnel::Saving::EmfPlusDualRenderingMode::EmfPlusWithFallback;
    }

private:
    Ref<Tarnel::IDocumentRenderingContext> documentContext_;
    Tarnel::Saving::MetafileRenderingMode renderingMode_ =
        Tarnel::Saving::MetafileRenderingMode::VectorWithFallback;
    Tarnel::Saving::EmfPlusDualRenderingMode emfPlusDualRenderingMode_ =
        Tarnel::Saving::EmfPlusDualRenderingMode::EmfPlusWithFallback;
    int32_t onPageResolution_ = 96;
    bool useGdiRopRasterizer_ = false;
    bool optimizeOutput_ = false;
    bool useEmfEmbeddedToWmf_ = true;
    bool emulateRasterOperations_ = true;
    bool emulateRenderingToSizeOnPage_ = true;
};

}  // namespace Quiren::Rendering::Metafiles
