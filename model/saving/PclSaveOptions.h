// Save options of PCL; the format is always Pcl.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"

namespace Quiren::Tarnel::Saving {

class PclSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Pcl, FixedPageSaveOptions> {
public:
    PclSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
