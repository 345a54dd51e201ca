// Implemented by the start and end markers of content controls: System nodes that count as both
// block-level and inline-level.
#pragma once

namespace Quiren::Tarnel {

class ISdtMarkerNode {
public:
    virtual ~ISdtMarkerNode() = default;
};

}  // namespace Quiren::Tarnel
