// Save options of the structured JSON output; the format is always Docling.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class DoclingSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Docling> {
public:
    DoclingSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
