// The PostScript writer's options for one save, filled from the public PostScript options
// (`PsSaveOptions::ToCore`) or, for EPS pages of a page-image save, from the image options.
#pragma once

#include <utility>

#include "base/core/String.h"
#include "render/fixed/FixedPageOptionsCore.h"

namespace Quiren::Rendering::Ps {

class PsOptionsCore : public Common::FixedPageImageOptionsCore {
public:
    // JPEG quality 95; the metafile options start as the defaults over `context` (not null).
    explicit PsOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : FixedPageImageOptionsCore(std::move(context), 95) {}

    // Put in the EPS header; null by default.
    [[nodiscard]] const String& GeneratorName() const noexcept { return generatorName_; }
    void SetGeneratorName(String value) noexcept { generatorName_ = std::move(value); }

private:
    String generatorName_;
};

}  // namespace Quiren::Rendering::Ps
