// Save options of PostScript.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class PsSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Ps, FixedPageSaveOptions> {
public:
    PsSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
