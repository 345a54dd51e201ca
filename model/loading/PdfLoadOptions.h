// Load options for PDF input. The name is public, but a PDF source is refused by the load.
#pragma once

#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel::Loading {

class PdfLoadOptions : public LoadOptions {
public:
    PdfLoadOptions() = default;
    PdfLoadOptions(const PdfLoadOptions& other) = default;

    [[nodiscard]] Ref<LoadOptions> Clone() const override { return MakeRef<PdfLoadOptions>(*this); }
};

}  // namespace Quiren::Tarnel::Loading
