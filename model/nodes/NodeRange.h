// A stretch of the tree between two positions, optionally restricted to some columns of one table
// (a table-column bookmark). A plain value; the positions keep their nodes alive.
#pragma once

#include <cstdint>

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentPosition.h"

namespace Quiren::Tarnel {

class BookmarkStart;
class DocumentBase;
class DocumentVisitor;
class INodeModifier;

class NodeRange {
public:
    // The void range: both positions void.
    NodeRange() noexcept = default;
    // From nodes: the start is before the start node when included, else after it; the end is
    // after the end node when included, else before it. With a column bookmark start inside a
    // table, the range covers that table's columns FirstColumn..LastColumn.
    NodeRange(Node* startNode, Node* endNode) : NodeRange(startNode, true, endNode, true) {}
    NodeRange(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
              BookmarkStart* bookmarkStart = nullptr);
    NodeRange(DocumentPosition start, DocumentPosition end, BookmarkStart* bookmarkStart = nullptr);

    [[nodiscard]] static const NodeRange& VoidRange() noexcept;

    [[nodiscard]] DocumentPosition& Start() noexcept { return start_; }
    [[nodiscard]] const DocumentPosition& Start() const noexcept { return start_; }
    [[nodiscard]] DocumentPosition& End() noexcept { return end_; }
    [[nodiscard]] const DocumentPosition& End() const noexcept { return end_; }
    [[nodiscard]] bool IsVoid() const noexcept { return start_.IsVoid() || end_.IsVoid(); }
    [[nodiscard]] bool IsSameNode() const noexcept { return start_.IsSameNode(end_); }
    [[nodiscard]] bool IsStartIncluded() const { return !start_.IsEnd(); }
    [[nodiscard]] bool IsEndIncluded() const noexcept { return !end_.IsStart(); }
    // Null for a void range, else the start node's document.
    [[nodiscard]] DocumentBase* Document() const noexcept;
    [[nodiscard]] bool IsTableColumnBookmarkRange() const noexcept { return bookmarkTable_ != nullptr; }
    [[nodiscard]] CompositeNode* BookmarkTable() const noexcept { return bookmarkTable_.Get(); }
    [[nodiscard]] int32_t FirstTableColumnIndex() const noexcept { return firstColumn_; }
    [[nodiscard]] int32_t LastTableColumnIndex() const noexcept { return lastColumn_; }
    [[nodiscard]] bool IsEmpty() const;
    // The first node the range covers.
    [[nodiscard]] Node* FirstRangeNode() const;

    // Splits runs so that the bounds fall between nodes; the run split off before the start,
    // or null when the start needed no split.
    Node* Isolate();
    // The node the content after the range begins with (the end node, its next sibling or its
    // parent).
    [[nodiscard]] Node* GetReferenceNode() const noexcept;
    // Isolates, then removes the range joining the cut containers; the reference node taken
    // before the removal.
    Ref<Node> Remove();
    // Sends the visitor over the range (see NodeRangeVisitingHelper). `behavior` 0 clones every
    // leaf, 1 only runs; others raise ArgumentOutOfRangeException ("behavior") at the first leaf.
    void Accept(DocumentVisitor& visitor, INodeModifier* modifier, int32_t behavior);
    [[nodiscard]] CompositeNode* GetSameAncestor(NodeType nodeType) const noexcept;
    [[nodiscard]] bool IsInSameAncestor(NodeType nodeType) const noexcept {
        return GetSameAncestor(nodeType) != nullptr;
    }
    [[nodiscard]] bool IsInSameAncestorOrSelf(NodeType nodeType) const noexcept;

private:
    void SetColumnBookmark(BookmarkStart* bookmarkStart);

    DocumentPosition start_;
    DocumentPosition end_;
    Ref<CompositeNode> bookmarkTable_;
    int32_t firstColumn_ = -1;
    int32_t lastColumn_ = -1;
};

}  // namespace Quiren::Tarnel
