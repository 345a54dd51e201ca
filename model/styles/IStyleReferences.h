// What the style sheet needs from the document that owns it: the nodes that name a style by istd
// sit above this folder, so the document walks them on the sheet's behalf.
#pragma once

#include <cstdint>

#include "model/styles/StyleType.h"

namespace Quiren::Tarnel {

class IStyleReferences {
public:
    virtual ~IStyleReferences() = default;
    // Every node naming `oldIstd` for a style of the type names `newIstd` instead (paragraphs under
    // key 1000, paragraph marks and runs under key 50); with `newIstd` the no-style istd, the
    // reference is dropped.
    virtual void ReplaceStyleIstd(StyleType type, int32_t oldIstd, int32_t newIstd) = 0;
};

}  // namespace Quiren::Tarnel
