// Save options of fixed-page XAML.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class XamlFixedSaveOptions
    : public SingleFormatSaveOptions<Tarnel::SaveFormat::XamlFixed, FixedPageSaveOptions> {
public:
    XamlFixedSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
