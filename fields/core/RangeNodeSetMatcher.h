// Admits the nodes of one type that a range holds, kept as a set that is rebuilt on the first
// question after the document's tree-change count moved; so repeated questions over an unchanged
// tree cost a set lookup each. A range whose bounds were removed, or that is void or empty, admits
// nothing. The subclass says which nodes the range holds.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

class RangeNodeSetMatcher : public NodeMatcher {
public:
    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override;
    [[nodiscard]] bool IsSkipMarkupNodes() const override { return true; }

protected:
    RangeNodeSetMatcher(const NodeRange& range, Tarnel::NodeType nodeType)
        : range_(range), nodeType_(nodeType) {}
    // The nodes of the type that the (valid) range holds.
    virtual void Collect(const NodeRange& range, std::vector<Ref<Node>>& into) const = 0;

private:
    void RefreshIfChanged() const;

    NodeRange range_;
    Tarnel::NodeType nodeType_;
    // The set and the nodes it names, kept alive while listed.
    mutable std::unordered_set<const Node*> nodes_;
    mutable std::vector<Ref<Node>> kept_;
    mutable int32_t changeCount_ = 0;
    mutable bool isBuilt_ = false;
    mutable bool isInvalid_ = false;
};

}  // namespace Quiren::Tarnel::Fields
