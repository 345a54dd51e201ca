#include "render/metafiles/MetafileRenderingOptionsCore.h"

#include "base/core/Exceptions.h"
#include "model/saving/MetafileRenderingOptions.h"

namespace Quiren::Rendering::Metafiles {

Ref<MetafileRenderingOptionsCore> MetafileRenderingOptionsCore::Clone() const {
    auto clone = MakeRef<MetafileRenderingOptionsCore>(documentContext_);
    clone->renderingMode_ = renderingMode_;
    clone->emfPlusDualRenderingMode_ = emfPlusDualRenderingMode_;
    clone->onPageResolution_ = onPageResolution_;
    clone->useGdiRopRasterizer_ = useGdiRopRasterizer_;
    clone->optimizeOutput_ = optimizeOutput_;
    clone->useEmfEmbeddedToWmf_ = useEmfEmbeddedToWmf_;
    clone->emulateRasterOperations_ = emulateRasterOperations_;
    clone->emulateRenderingToSizeOnPage_ = emulateRenderingToSizeOnPage_;
    return clone;
}

}  // namespace Quiren::Rendering::Metafiles

namespace Quiren::Tarnel::Saving {

namespace {

// The players know three modes of each kind; another value is refused before it reaches them.
template <typename Mode>
Mode KnownMode(Mode mode) {
    auto value = static_cast<int32_t>(mode);
    if (value < 0 || value > 2)
        throw ArgumentOutOfRangeException(u"value");
    return mode;
}

}  // namespace

// Declared with the public options, which sit below the players.
Ref<::Quiren::Rendering::Metafiles::MetafileRenderingOptionsCore> MetafileRenderingOptions::ToCore(
    Ref<IDocumentRenderingContext> context, bool optimizeOutput) const {
    auto core = MakeRef<::Quiren::Rendering::Metafiles::MetafileRenderingOptionsCore>(std::move(context));
    core->SetRenderingMode(KnownMode(renderingMode_));
    core->SetEmfPlusDualRenderingMode(KnownMode(emfPlusDualRenderingMode_));
    core->SetUseEmfEmbeddedToWmf(useEmfEmbeddedToWmf_);
    core->SetEmulateRasterOperations(emulateRasterOperations_);
    core->SetEmulateRenderingToSizeOnPage(emulateRenderingToSizeOnPage_);
    core->SetEmulateRenderingToSizeOnPageResolution(emulateRenderingToSizeOnPageResolution_);
    core->SetUseGdiRopRasterizer(useGdiRasterOperationsEmulation_);
    core->SetOptimizeOutput(optimizeOutput);
    return core;
}

}  // namespace Quiren::Tarnel::Saving
