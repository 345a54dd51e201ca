// The step of the iterative walks over a subtree (text, search, re-homing), shared by the files
// of this folder: document order, no recursion.
#pragma once

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel::Detail {

// The node after `node` in document order that lies below `top`, or null. With
// `enterChildren` false the children of `node` are skipped.
inline Node* NextInSubtree(const Node* node, const Node* top, bool enterChildren) noexcept {
    if (enterChildren && node->IsComposite()) {
        if (Node* child = static_cast<const CompositeNode*>(node)->FirstChild())
            return child;
    }
    while (node && node != top) {
        if (Node* next = node->NextSibling())
            return next;
        node = node->ParentNode();
    }
    return nullptr;
}

}  // namespace Quiren::Tarnel::Detail
