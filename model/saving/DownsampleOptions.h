// Whether and how a PDF save reduces the resolution of large pictures.
#pragma once

#include <cstdint>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"

namespace Quiren::Tarnel::Saving {

class DownsampleOptions : public Object {
public:
    [[nodiscard]] bool DownsampleImages() const noexcept { return downsampleImages_; }
    void SetDownsampleImages(bool value) noexcept { downsampleImages_ = value; }
    // Pixels per inch pictures are reduced to; 0 or less raises ArgumentOutOfRangeException naming
    // "value".
    [[nodiscard]] int32_t Resolution() const noexcept { return resolution_; }
    void SetResolution(int32_t value) {
        if (value <= 0)
            throw ArgumentOutOfRangeException(u"value");
        resolution_ = value;
    }
    // Only pictures above this resolution are reduced; negative raises ArgumentOutOfRangeException
    // naming "value".
    [[nodiscard]] int32_t ResolutionThreshold() const noexcept { return resolutionThreshold_; }
    void SetResolutionThreshold(int32_t value) {
        if (value < 0)
            throw ArgumentOutOfRangeException(u"value");
        resolutionThreshold_ = value;
    }

private:
    bool downsampleImages_ = true;
    int32_t resolution_ = 220;
    int32_t resolutionThreshold_ = 0;
};

}  // namespace Quiren::Tarnel::Saving
