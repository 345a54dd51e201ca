#include "model/nodes/NodeEnumerator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/INodeModifier.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kRowLevel = 4;
constexpr int32_t kCellLevel = 5;

// The column a cell-level node stands in: its index among its row's cells, or -1 when it lies
// outside any cell; `replaced` tells that a marker was judged by the cell before it.
int32_t ColumnOf(const Node* node, bool& replaced) {
    const Node* cell = node->NodeLevel() == kCellLevel ? node : node->GetAncestor(NodeType::Cell);
    if (!cell)
        return -1;
    while (cell->ParentNode() && NodeUtil::IsCellLevelNode(cell->ParentNode()) &&
           cell->ParentNode()->NodeType() != NodeType::Row)
        cell = cell->ParentNode();
    replaced = false;
    if (NodeUtil::IsCrossStructureAnnotation(cell)) {
        cell = cell->PreviousNonAnnotationSibling();
        replaced = true;
        if (!cell)
            return -1;
    }
    const CompositeNode* parent = cell->ParentNode();
    return parent ? parent->IndexOfChildByDescendant(cell, true) : -1;
}

}  // namespace

NodeEnumerator::NodeEnumerator(NodeRange range, bool stopAtEveryNode)
    : range_(std::move(range)), stopAtEveryNode_(stopAtEveryNode) {}

bool NodeEnumerator::MoveToNextNode(bool enterNode, bool nodeSteps) {
    if (range_.IsVoid() || range_.IsEmpty())
        return false;
    if (current_.IsVoid()) {
        current_ = range_.Start().Clone();
        if (range_.IsStartIncluded() && CanStopAtCurrentNode())
            return true;
    }
    if (IsEof(nodeSteps))
        return false;
    do {
        Node* remembered = current_.Node();
        do {
            if (!current_.Move(nullptr, true, enterNode, true, !nodeSteps, true, this) || IsEof(nodeSteps))
                return false;
        } while (nodeSteps && (current_.IsEnd() || current_.Node() == remembered));
    } while (!CanStopAtCurrentNode());
    return true;
}

bool NodeEnumerator::IsEof(bool nodeSteps) const {
    if (!current_.IsSameNode(range_.End()))
        return false;
    if (!IsStartNode() && !range_.IsEndIncluded())
        return true;
    return nodeSteps ? current_.IsEnd() : current_.IsEqual(range_.End());
}

bool NodeEnumerator::CanStopAtCurrentNode() const {
    return stopAtEveryNode_ || IsCurrentNodeValid();
}

bool NodeEnumerator::IsRangeNodeValid(const Node* node) const {
    if (!range_.IsTableColumnBookmarkRange() || !node)
        return true;
    const Node* table = range_.BookmarkTable();
    if (node == table)
        return true;
    const Node* current = node;
    for (;;) {
        const CompositeNode* ancestor = current->GetAncestor(NodeType::Table);
        if (!ancestor)
            return false;
        if (ancestor == table)
            break;
        current = ancestor;  // a nested table is judged by the cell that holds it
    }
    if (current->NodeLevel() == kRowLevel)
        return !NodeUtil::IsCrossStructureAnnotation(current);
    bool replaced = false;
    const int32_t column = ColumnOf(current, replaced);
    if (column < 0)
        return false;
    const int32_t last = range_.LastTableColumnIndex() - (replaced ? 1 : 0);
    return column >= range_.FirstTableColumnIndex() && column <= last;
}

bool NodeEnumerator::IsRangeNodePartiallyValid(const Node* node) const {
    if (!range_.IsTableColumnBookmarkRange() || !node)
        return false;
    if (node == range_.BookmarkTable())
        return true;
    return node->NodeLevel() == kRowLevel && !NodeUtil::IsCrossStructureAnnotation(node) &&
           node->FirstNonMarkupParentNode() == range_.BookmarkTable();
}

Ref<Node> NodeEnumerator::ExtractCurrentNode(INodeModifier* modifier, int32_t behavior) {
    Node* node = CurrentNode();
    switch (behavior) {
        case 0:
            return ExtractRangeNode(node, modifier, nullptr, true, true);
        case 1:
            return ExtractRangeNode(node, modifier, nullptr, node && node->NodeType() == NodeType::Run,
                                    false);
        default:
            throw ArgumentOutOfRangeException(u"behavior");
    }
}

Ref<Node> NodeEnumerator::ExtractRangeNode(Node* node, INodeCloningListener* cloningListener, bool clone,
                                           bool modifyChildren, bool checkValid) {
    if (checkValid && !IsRangeNodeValid(node))
        return nullptr;
    if (NeedSkipRangeNodeExtract(node))
        return nullptr;
    if (!clone)
        return Ref<Node>(node);
    Ref<Node> copy = node->Clone(false, cloningListener);
    if (!modifyChildren || !node->IsComposite())
        return copy;
    // Children are copied with an explicit stack: nesting depth must not reach the call stack.
    std::vector<std::pair<CompositeNode*, CompositeNode*>> pending{
        {static_cast<CompositeNode*>(node), static_cast<CompositeNode*>(copy.Get())}};
    while (!pending.empty()) {
        auto [source, target] = pending.back();
        pending.pop_back();
        const bool check = IsRangeNodePartiallyValid(source);
        for (Node* child = source->FirstChild(); child; child = child->NextSibling()) {
            if ((check && !IsRangeNodeValid(child)) || NeedSkipRangeNodeExtract(child))
                continue;
            Ref<Node> childCopy = child->Clone(false, cloningListener);
            target->AppendChildForLoad(childCopy.Get());
            if (child->IsComposite())
                pending.emplace_back(static_cast<CompositeNode*>(child),
                                     static_cast<CompositeNode*>(childCopy.Get()));
        }
    }
    return copy;
}

Ref<Node> NodeEnumerator::ExtractRangeNode(Node* node, INodeModifier* modifier,
                                           INodeCloningListener* cloningListener, bool clone,
                                           bool modifyChildren) {
    Ref<Node> result = ExtractRangeNode(node, cloningListener, clone, modifyChildren, true);
    if (!result)
        return nullptr;
    if (node->NodeType() == NodeType::Run) {
        auto* run = static_cast<Run*>(node);
        const int32_t length = run->GetTextLength();
        const int32_t start =
            node == range_.Start().Node() ? std::clamp(range_.Start().Offset(), 0, length) : 0;
        int32_t end = length;
        if (node == range_.End().Node() && !range_.End().IsEnd())
            end = std::clamp(range_.End().Offset(), start, length);
        if (end - start < length) {
            result = clone ? static_cast<Run*>(result.Get())->CutText(start, end - start, false)
                           : run->CutText(start, end - start, true);
        }
    }
    if (modifier)
        return modifier->Modify(node, std::move(result), modifyChildren, cloningListener);
    return result;
}

Node* NodeEnumerator::GetValidParent(Node* node) noexcept {
    if (node && node->NodeType() == NodeType::Body && node->ParentNode())
        return node->ParentNode();
    return node;
}

Node* NodeEnumerator::GetValidChild(Node* node) noexcept {
    if (!node)
        return nullptr;
    switch (node->NodeType()) {
        case NodeType::Body: {
            auto* body = static_cast<CompositeNode*>(node);
            return body->FirstChild() ? body->FirstChild() : body->NextPreOrder(nullptr);
        }
        case NodeType::HeaderFooter: {
            CompositeNode* section = node->ParentNode();
            if (!section || section->NodeType() != NodeType::Section)
                return nullptr;
            CompositeNode* body = static_cast<Section*>(section)->Body();
            return body ? body->FirstChild() : nullptr;
        }
        default:
            return node;
    }
}

void NodeEnumerator::KeepInMainText(PositionMoveKind kind) {
    Node* node = current_.Node();
    if (kind == PositionMoveKind::Above) {
        if (node->NodeType() == NodeType::Body)
            current_ = DocumentPosition::CreatePositionAfter(GetValidParent(node));
        return;
    }
    if (kind != PositionMoveKind::Below)
        return;
    Node* child = GetValidChild(node);
    if (child == node)
        return;
    if (child) {
        current_ = DocumentPosition::CreatePositionBefore(child);
        return;
    }
    // An empty body at the end of the document is left at its end; a header or footer whose
    // section has no body content is passed over with its section.
    Node* passed = node->NodeType() == NodeType::Body || !node->ParentNode() ? node : node->ParentNode();
    current_ = DocumentPosition::CreatePositionAfter(passed);
}

void NodeEnumerator::NotifyMoved(PositionMoveKind kind) {
    KeepInMainText(kind);
    OnMoved(kind);
}

}  // namespace Quiren::Tarnel
