#include "model/nodes/RangeEnumerator.h"

#include "model/nodes/Body.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

void RangeEnumerator::NotifyMoved(PositionMoveKind kind) {
    DocumentPosition& position = CurrentPosition();
    Node* node = position.Node();
    Node* endNode = Range().End().Node();
    switch (kind) {
        case PositionMoveKind::StartEnd: {
            if (!endNode || endNode->NodeType() != NodeType::StructuredDocumentTagRangeStart ||
                !Range().IsEndIncluded())
                return;
            // Without a known range end the walk would run to the end of the story, so it goes
            // on into the control's content only when the control's end is known.
            Node* controlEnd = NodeUtil::GetSdtRangeEnd(endNode);
            if (!controlEnd)
                return;
            if (node == endNode && !inRangedControl_) {
                inRangedControl_ = true;
                position.Move(nullptr, true, true, true, false, true);
            } else if (node == controlEnd) {
                position = DocumentPosition::CreatePositionAfter(endNode);
            }
            return;
        }
        case PositionMoveKind::Above:
            if (node->NodeType() == NodeType::Body)
                position = DocumentPosition::CreatePositionAfter(GetValidParent(node));
            return;
        case PositionMoveKind::Below: {
            if (node->NodeType() != NodeType::HeaderFooter)
                return;
            CompositeNode* section = node->ParentNode();
            Body* body = section && section->NodeType() == NodeType::Section
                             ? static_cast<Section*>(section)->Body()
                             : nullptr;
            position = body ? DocumentPosition::CreatePositionBefore(body)
                            : DocumentPosition::CreatePositionAfter(section ? section : node);
            return;
        }
        default:
            return;
    }
}

}  // namespace Quiren::Tarnel
