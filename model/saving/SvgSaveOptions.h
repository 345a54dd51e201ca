// Save options of SVG page output.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class SvgSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Svg, FixedPageSaveOptions> {
public:
    SvgSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
