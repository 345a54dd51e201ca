// Walks the nodes a range covers in document order and extracts them (as they are, as copies with
// runs cut to the range, and through a modifier). The base of every range walk: the traverser and
// through it removal, the range enumerator behind `Range`, the text collector.
//
// The plain walk stops on entering each node (containers before their content); bodies are
// transparent and headers and footers are skipped, so the walk keeps to the main text. For a
// table-column bookmark range it stops only at nodes in the bookmark's columns. The range is
// copied; the walk never changes it. Each step costs O(1) amortised, so a walk is linear in the
// nodes passed (and, for a walk stepping through characters, in the characters).
#pragma once

#include <cstdint>

#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel {

class INodeCloningListener;
class INodeModifier;

class NodeEnumerator : public IDocumentPositionListener {
public:
    explicit NodeEnumerator(NodeRange range, bool stopAtEveryNode = false);
    ~NodeEnumerator() override = default;
    NodeEnumerator(const NodeEnumerator&) = delete;
    NodeEnumerator& operator=(const NodeEnumerator&) = delete;

    [[nodiscard]] const NodeRange& Range() const noexcept { return range_; }
    [[nodiscard]] DocumentPosition& CurrentPosition() noexcept { return current_; }
    void SetCurrentPosition(DocumentPosition position) { current_ = std::move(position); }
    // Null before the first move.
    [[nodiscard]] Node* CurrentNode() const noexcept { return current_.Node(); }
    [[nodiscard]] bool IsStartNode() const noexcept { return current_.IsSameNode(range_.Start()); }
    [[nodiscard]] bool IsEndNode() const noexcept { return current_.IsSameNode(range_.End()); }

    // Advances; false at the end. `enterNode` lets the walk go down into the current node;
    // `nodeSteps` stops only on entering nodes (off: after every move, characters included).
    bool MoveToNextNode(bool enterNode = true, bool nodeSteps = true);
    bool MoveNext() { return MoveToNextNode(); }
    [[nodiscard]] Node* Current() const noexcept { return CurrentNode(); }
    void Reset() noexcept { current_ = DocumentPosition(); }

    [[nodiscard]] bool IsEof(bool nodeSteps) const;
    [[nodiscard]] bool CanStopAtCurrentNode() const;
    [[nodiscard]] bool IsCurrentNodeValid() const { return IsRangeNodeValid(CurrentNode()); }
    // Only a table-column bookmark range restricts nodes: to its table and what lies in its
    // columns.
    [[nodiscard]] bool IsRangeNodeValid(const Node* node) const;
    [[nodiscard]] bool IsRangeNodePartiallyValid(const Node* node) const;

    // `behavior` 0 copies with children, 1 copies only runs; others raise
    // ArgumentOutOfRangeException ("behavior").
    Ref<Node> ExtractCurrentNode(INodeModifier* modifier, int32_t behavior);
    Ref<Node> ExtractRangeNode(Node* node, INodeModifier* modifier, INodeCloningListener* cloningListener,
                               bool clone, bool modifyChildren);
    Ref<Node> ExtractRangeNode(Node* node, INodeCloningListener* cloningListener, bool clone,
                               bool modifyChildren, bool checkValid);

    // A body stands for its section; any other node for itself.
    [[nodiscard]] static Node* GetValidParent(Node* node) noexcept;
    // A body: its first child, or for an empty body the next node in document order; a header
    // or footer: the first child of its section's body; any other node itself.
    [[nodiscard]] static Node* GetValidChild(Node* node) noexcept;

    // IDocumentPositionListener: keeps the walk in the main text, then OnMoved.
    void NotifyMoved(PositionMoveKind kind) override;

protected:
    [[nodiscard]] virtual bool NeedSkipRangeNodeExtract(Node*) { return false; }
    virtual void OnMoved(PositionMoveKind) {}
    // The repositioning of NotifyMoved, for subclasses that replace the listener.
    void KeepInMainText(PositionMoveKind kind);

private:
    NodeRange range_;
    DocumentPosition current_;
    bool stopAtEveryNode_ = false;
};

}  // namespace Quiren::Tarnel
