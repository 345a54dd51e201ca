// Translates a style identifier of the markup to the model's style index.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::WordML {

class INrxStyleIdToIstd {
public:
    virtual ~INrxStyleIdToIstd() = default;
    // The index mapped to `styleId`, or `defaultIstd` when it has none.
    [[nodiscard]] virtual int32_t ResolveStyleIdToIstd(const String& styleId, int32_t defaultIstd) const = 0;
};

}  // namespace Quiren::Tarnel::WordML
