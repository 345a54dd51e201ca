// Told when a whole range has been copied.
#pragma once

namespace Quiren::Tarnel {

class NodeRange;

class INodeCopierListener {
public:
    virtual ~INodeCopierListener() = default;
    virtual void NotifyNodeRangeCopied(const NodeRange& sourceRange, const NodeRange& copiedRange) = 0;
};

}  // namespace Quiren::Tarnel
