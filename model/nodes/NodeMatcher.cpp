#include "model/nodes/NodeMatcher.h"

#include <algorithm>

#include "model/nodes/Node.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

NodeTypeMatcher::NodeTypeMatcher(Tarnel::NodeType nodeType) noexcept
    : nodeType_(nodeType), skipMarkupNodes_(NodeUtil::IsSkipMarkupNodesInFlatEnumeration(nodeType)) {}

NodeTypeMatcher::NodeTypeMatcher(std::vector<Tarnel::NodeType> nodeTypes)
    : nodeTypes_(std::move(nodeTypes)), hasList_(true) {
    // An empty list behaves like the single type Any here.
    skipMarkupNodes_ =
        !nodeTypes_.empty() && std::all_of(nodeTypes_.begin(), nodeTypes_.end(), [](Tarnel::NodeType t) {
            return NodeUtil::IsSkipMarkupNodesInFlatEnumeration(t);
        });
}

Ref<NodeTypeMatcher> NodeTypeMatcher::GetMatcher(Tarnel::NodeType nodeType) {
    auto shared = [](Tarnel::NodeType t) {
        auto* matcher = new NodeTypeMatcher(t);
        matcher->MakeImmortal();
        return matcher;
    };
    switch (nodeType) {
        case NodeType::Any: {
            static NodeTypeMatcher* any = shared(NodeType::Any);
            return Ref<NodeTypeMatcher>(any);
        }
        case NodeType::Run: {
            static NodeTypeMatcher* run = shared(NodeType::Run);
            return Ref<NodeTypeMatcher>(run);
        }
        case NodeType::SpecialChar: {
            static NodeTypeMatcher* special = shared(NodeType::SpecialChar);
            return Ref<NodeTypeMatcher>(special);
        }
        default:
            return MakeRef<NodeTypeMatcher>(nodeType);
    }
}

bool NodeTypeMatcher::IsMatch(const Node* node) const {
    Tarnel::NodeType t = node->NodeType();
    if (hasList_)
        return std::find(nodeTypes_.begin(), nodeTypes_.end(), t) != nodeTypes_.end();
    return nodeType_ == NodeType::Any || nodeType_ == t;
}

}  // namespace Quiren::Tarnel
