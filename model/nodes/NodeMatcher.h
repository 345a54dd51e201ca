// Decide which nodes a live node collection holds: `NodeMatcher` is the abstract rule, and
// `NodeTypeMatcher` matches by node type (one type, or any of an array of types).
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "model/nodes/NodeType.h"

namespace Quiren::Tarnel {

class Node;

class NodeMatcher : public Object {
public:
    [[nodiscard]] virtual bool IsMatch(const Node* node) const = 0;
    // Whether a flat walk looks through smart tags and content controls.
    [[nodiscard]] virtual bool IsSkipMarkupNodes() const = 0;
};

class NodeTypeMatcher : public NodeMatcher {
public:
    // Matches every node for Any, else the nodes of the type.
    explicit NodeTypeMatcher(Tarnel::NodeType nodeType) noexcept;
    // Matches the nodes whose type is in the list; an empty list matches nothing.
    explicit NodeTypeMatcher(std::vector<Tarnel::NodeType> nodeTypes);

    // Shared, immortal instances for Any, Run and SpecialChar; a new matcher for other types.
    [[nodiscard]] static Ref<NodeTypeMatcher> GetMatcher(Tarnel::NodeType nodeType);

    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override;
    [[nodiscard]] bool IsSkipMarkupNodes() const override { return skipMarkupNodes_; }

private:
    std::vector<Tarnel::NodeType> nodeTypes_;
    Tarnel::NodeType nodeType_ = Tarnel::NodeType::Any;
    bool hasList_ = false;
    bool skipMarkupNodes_ = false;
};

}  // namespace Quiren::Tarnel
