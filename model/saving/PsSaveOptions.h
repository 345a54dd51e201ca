// Save options of PostScript.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Rendering::Ps {
class PsOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

class PsSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Ps, FixedPageSaveOptions> {
public:
    PsSaveOptions() noexcept = default;

    // The PostScript writer's options for saving `document`: the producer text as generator name,
    // the metafile options converted and the JPEG quality. Defined with the writer.
    [[nodiscard]] Ref<::Quiren::Rendering::Ps::PsOptionsCore> ToCore(Document& document) const;
};

}  // namespace Quiren::Tarnel::Saving
