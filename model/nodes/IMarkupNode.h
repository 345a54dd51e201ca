// Implemented by the markup nodes (smart tags and content controls): the level their content
// stands at, which decides what they accept and where they may stand.
#pragma once

#include "model/nodes/MarkupLevel.h"

namespace Quiren::Tarnel {

class IMarkupNode {
public:
    virtual ~IMarkupNode() = default;
    [[nodiscard]] virtual Markup::MarkupLevel Level() const = 0;
};

}  // namespace Quiren::Tarnel
