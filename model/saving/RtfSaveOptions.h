// Save options of RTF.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class RtfSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Rtf> {
public:
    RtfSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
