// Save options of plain text.
#pragma once

#include "model/saving/TxtSaveOptionsBase.h"

namespace Quiren::Tarnel::Saving {

class TxtSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Text, TxtSaveOptionsBase> {
public:
    TxtSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
