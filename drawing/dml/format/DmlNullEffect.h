// The explicit "no effect" value of the DrawingML text effects of runs (glow, shadow, reflection,
// outline, fill, 3-D). It has no data: one shared, immortal instance stands for every use.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

class DmlNullEffect final : public Object {
public:
    // The shared instance, created on first use and never freed.
    static DmlNullEffect& Instance();

private:
    DmlNullEffect() noexcept = default;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
