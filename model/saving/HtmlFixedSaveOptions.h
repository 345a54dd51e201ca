// Save options of fixed-page HTML.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class HtmlFixedSaveOptions
    : public SingleFormatSaveOptions<Tarnel::SaveFormat::HtmlFixed, FixedPageSaveOptions> {
public:
    HtmlFixedSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
