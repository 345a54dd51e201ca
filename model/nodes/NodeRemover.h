// Removes the content of a range: every node wholly inside goes, the containers the range only
// cuts through stay, and afterwards the container cut at the end can be merged into the one cut
// at the start (join mode 1) or the other way round (join mode 2), so that removing from the
// middle of one paragraph to the middle of the next leaves one paragraph.
//
// The walk only queues: nodes are removed after it, joins made after the removal, so the walk
// never meets a node it moved. The queue and the join candidates hold their nodes.
#pragma once

#include <cstdint>
#include <vector>

#include "model/nodes/NodeTraverser.h"

namespace Quiren::Tarnel {

class NodeRemover : public NodeTraverser {
public:
    static constexpr int32_t kJoinNone = 0;
    static constexpr int32_t kJoinToPrevious = 1;
    static constexpr int32_t kJoinToNext = 2;

    // ArgumentException "Table column bookmark range removal is not supported." ("range") for a
    // table-column bookmark range. `keepStartBlock`: a block after a block-level marker at the
    // range start is emptied instead of removed.
    NodeRemover(NodeRange range, int32_t joinMode, bool keepStartBlock);

    // From before the start node to after the end node, join mode 1.
    static void Remove(Node* startNode, Node* endNode);
    static void Remove(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                       int32_t joinMode = kJoinToPrevious);
    static void Remove(const NodeRange& range, int32_t joinMode, bool keepStartBlock);

    // The walk, the removal of the queued nodes, then the join of the remover's mode.
    void RemoveCore();
    // 0 nothing, 1 to the previous sibling, 2 to the next; ArgumentOutOfRangeException
    // ("joinMode") for another value, before anything changes.
    void JoinNodes(int32_t joinMode);
    void LockRemove() noexcept { removeLocked_ = true; }
    void UnlockRemove() noexcept { removeLocked_ = false; }
    [[nodiscard]] const std::vector<Ref<Node>>& NodesToRemove() const noexcept { return nodesToRemove_; }

    // Removes `startNode` and its following siblings up to, not including, `endNode` (null: to
    // the end of the list). ArgumentException "Start and end nodes must have the same parent."
    // when `endNode` has another parent, "The end node must follow the start node." when it comes
    // before the start; ArgumentNullException ("startNode") for a null start. Checked first.
    static void RemoveSameParent(Node* startNode, Node* endNode);

protected:
    // Removes the queued nodes in queue order.
    virtual void RemoveNodes();
    virtual void AddNodeToRemove(Node* node);

    // NodeTraverser:
    void OnMiddleNodeAncestor() override;
    void OnEndNodeAncestor() override;
    void OnNonCompositeNode() override;

private:
    [[nodiscard]] bool IsLogicalAncestorOfStartNode(const Node* node) const;
    void EmptyKeepingFirstBlocks(CompositeNode* composite);
    void JoinToPreviousSibling();
    void JoinToNextSibling();

    std::vector<Ref<Node>> nodesToRemove_;
    std::vector<Ref<CompositeNode>> joinCandidates_;
    int32_t joinMode_;
    bool keepStartBlock_;
    bool removeLocked_ = false;
};

}  // namespace Quiren::Tarnel
