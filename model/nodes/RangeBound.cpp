#include "model/nodes/RangeBound.h"

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentPosition.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kInlineLevel = 6;

bool IsSdt(const Node* node) noexcept {
    return node && node->NodeType() == NodeType::StructuredDocumentTag;
}

}  // namespace

RangeBound::RangeBound(Tarnel::Node* node, bool isNodeIncluded, Tarnel::Node* displacingNode,
                       Tarnel::Node* displacedAnnotation)
    : node_(node),
      previousSibling_(node ? node->PreviousSibling() : nullptr),
      nextSibling_(node ? node->NextSibling() : nullptr),
      parent_(node ? node->ParentNode() : nullptr),
      displacingNode_(displacingNode),
      displacedAnnotation_(displacedAnnotation),
      isNodeIncluded_(isNodeIncluded),
      isAnnotationAChildOfSdt_(displacedAnnotation && displacingNode &&
                               displacedAnnotation->IsAncestorNode(displacingNode)) {}

CompositeNode* RangeBound::Parent() const noexcept {
    return static_cast<CompositeNode*>(parent_.Get());
}

Tarnel::DisplacedByType RangeBound::DisplacedByType() const noexcept {
    const auto* displaceable = dynamic_cast<const IDisplaceableByCustomXml*>(displacedAnnotation_.Get());
    return displaceable ? displaceable->DisplacedByCustomXml() : Tarnel::DisplacedByType::None;
}

Ref<RangeBound> AnnotationUtil::GetAnnotationRangeBound(Node* node, bool isStart) {
    if (const auto* displaceable = dynamic_cast<const IDisplaceableByCustomXml*>(node)) {
        switch (displaceable->DisplacedByCustomXml()) {
            case DisplacedByType::Next:
                return GetBoundByNextSdt(node, isStart);
            case DisplacedByType::Previous:
                return GetBoundByPreviousSdt(node, isStart);
            default:
                break;
        }
    }
    return MakeRef<RangeBound>(node, false);
}

Ref<RangeBound> AnnotationUtil::GetBoundByNextSdt(Node* node, bool isStart) {
    Node* control = node->NextNonAnnotationSibling();
    if (!IsSdt(control)) {
        control = nullptr;
        if (Node* rangeNode = GetSdtRangeNode(node->NextSibling(), true))
            return GetBound(rangeNode, isStart,
                            rangeNode->NodeType() == NodeType::StructuredDocumentTagRangeStart, node,
                            rangeNode->NextSibling());
    }
    bool first = true;
    if (!control) {
        control = node->GetAncestor(NodeType::StructuredDocumentTag);
        first = false;
    }
    if (!control) {
        DocumentPosition position(node, 0);
        while (position.Move(node->Document(), true, true, false, false, false)) {
            if (IsSdt(position.Node())) {
                control = position.Node();
                first = true;
                break;
            }
        }
        if (!control)
            return nullptr;
    }
    return GetBoundBySdt(control, isStart, first, node);
}

Ref<RangeBound> AnnotationUtil::GetBoundByPreviousSdt(Node* node, bool isStart) {
    Node* control = node->PreviousNonAnnotationSibling();
    if (!IsSdt(control)) {
        control = nullptr;
        if (Node* rangeNode = GetSdtRangeNode(node->PreviousSibling(), false))
            return GetBound(rangeNode, isStart,
                            rangeNode->NodeType() == NodeType::StructuredDocumentTagRangeStart, node,
                            rangeNode->PreviousSibling());
    }
    bool first = false;
    if (!control && IsSdt(node->ParentNode())) {
        control = node->ParentNode();
        first = true;
    }
    if (!control) {
        DocumentPosition position(node, 0);
        while (position.Move(node->Document(), false, true, false, false, false)) {
            Node* current = position.Node();
            if (IsSdt(current)) {
                control = current;
                break;
            }
            if (current->IsComposite() && !static_cast<CompositeNode*>(current)->GetEndText().IsEmpty()) {
                auto* composite = static_cast<CompositeNode*>(current);
                if (composite->HasChildNodes())
                    return MakeRef<RangeBound>(composite->LastChild(), !isStart);
                return MakeRef<RangeBound>(composite, isStart);
            }
            if (dynamic_cast<const Inline*>(current)) {
                const bool single = current->GetTextLength() == 1;
                return MakeRef<RangeBound>(current, isStart ? single : !single);
            }
        }
        if (!control)
            return nullptr;
    }
    return GetBoundBySdt(control, isStart, first, node);
}

Node* AnnotationUtil::GetSdtRangeNode(Node* node, bool forward) {
    Node* found = nullptr;
    for (Node* n = node; n && NodeUtil::IsCrossStructureAnnotation(n);
         n = forward ? n->NextSibling() : n->PreviousSibling())
        if (n->NodeType() == NodeType::StructuredDocumentTagRangeStart ||
            n->NodeType() == NodeType::StructuredDocumentTagRangeEnd)
            found = n;
    return found;
}

Ref<RangeBound> AnnotationUtil::GetBoundBySdt(Node* control, bool isStart, bool first, Node* node) {
    return GetBound(control, isStart, first, node,
                    GetDeepestChild(static_cast<CompositeNode*>(control), first));
}

Ref<RangeBound> AnnotationUtil::GetBound(Node* displacing, bool isStart, bool first, Node* annotation,
                                         Node* candidate) {
    if (!candidate) {
        candidate = annotation;
    } else if (NodeUtil::IsCrossStructureAnnotation(candidate) &&
               candidate->ParentNode() == annotation->ParentNode()) {
        const Node* a =
            isStart ? candidate->NextNonAnnotationSibling() : candidate->PreviousNonAnnotationSibling();
        const Node* b =
            isStart ? annotation->NextNonAnnotationSibling() : annotation->PreviousNonAnnotationSibling();
        if (a == b)
            candidate = annotation;
    }
    bool included = false;
    if (candidate != annotation) {
        if (isStart)
            included = first || candidate->IsComposite();
        else if (!first)
            included =
                candidate->IsComposite() ? static_cast<CompositeNode*>(candidate)->HasChildNodes() : true;
    }
    return MakeRef<RangeBound>(candidate, included, displacing, annotation);
}

Node* AnnotationUtil::GetDeepestChild(CompositeNode* composite, bool first) {
    CompositeNode* current = composite;
    for (;;) {
        Node* child = first ? current->FirstNonAnnotationChild() : current->LastNonAnnotationChild();
        if (!child) {
            if (!current->HasChildNodes())
                return current;
            break;
        }
        if (!child->IsComposite() || child->NodeLevel() == kInlineLevel)
            break;
        current = static_cast<CompositeNode*>(child);
    }
    return first ? current->FirstChild() : current->LastChild();
}

}  // namespace Quiren::Tarnel
