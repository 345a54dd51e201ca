// Save options of PDF. It keeps its own DrawingML effects mode.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class PdfSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Pdf, FixedPageSaveOptions> {
public:
    PdfSaveOptions() noexcept = default;

    [[nodiscard]] Saving::DmlEffectsRenderingMode DmlEffectsRenderingMode() const noexcept override {
        return dmlEffectsRenderingMode_;
    }
    void SetDmlEffectsRenderingMode(Saving::DmlEffectsRenderingMode value) noexcept override {
        dmlEffectsRenderingMode_ = value;
    }

private:
    Saving::DmlEffectsRenderingMode dmlEffectsRenderingMode_ = Saving::DmlEffectsRenderingMode::Simplified;
};

}  // namespace Quiren::Tarnel::Saving
