// Save options of the Docling JSON output.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class DoclingSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Docling> {
public:
    DoclingSaveOptions() noexcept = default;

    [[nodiscard]] bool RenderNonImageShapes() const noexcept { return renderNonImageShapes_; }
    void SetRenderNonImageShapes(bool value) noexcept { renderNonImageShapes_ = value; }

private:
    bool renderNonImageShapes_ = false;
};

}  // namespace Quiren::Tarnel::Saving
