// The state of one accept or reject operation: whether it accepts, whether it handles one revision
// (and of which type) or a work list, the node being handled with the move range around it, and
// the nodes scheduled for removal by kind. Nothing is removed while revisions are handled; the
// lists are emptied by RevisionUtil::ProcessDelayedNodes. Each list keeps a membership set beside
// it, so a node listed several times in a work list is scheduled once and looked up in O(1).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "model/revisions/records/RevisionType.h"

namespace Quiren::Tarnel {
class MoveRange;
class Node;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

class Revision;

class RevisionHandlingContext {
public:
    // A scheduled list of one node kind, in scheduling order.
    class NodeList {
    public:
        bool Add(Node* node);
        [[nodiscard]] bool Contains(const Node* node) const { return set_.count(node) != 0; }
        [[nodiscard]] const std::vector<Ref<Node>>& Items() const noexcept { return items_; }
        [[nodiscard]] bool IsEmpty() const noexcept { return items_.empty(); }
        void Clear() noexcept;

    private:
        std::vector<Ref<Node>> items_;
        std::unordered_set<const Node*> set_;
    };

    // A bulk operation over the work list (which must outlive the context).
    RevisionHandlingContext(const std::vector<Ref<Revision>>* allRevisions, bool isAcceptance);
    // One revision of the type.
    RevisionHandlingContext(bool isAcceptance, Tarnel::RevisionType revisionType);
    ~RevisionHandlingContext();
    RevisionHandlingContext(const RevisionHandlingContext&) = delete;
    RevisionHandlingContext& operator=(const RevisionHandlingContext&) = delete;

    [[nodiscard]] const std::vector<Ref<Revision>>* AllRevisions() const noexcept { return allRevisions_; }
    [[nodiscard]] bool IsSingleRevision() const noexcept { return isSingleRevision_; }
    [[nodiscard]] bool IsAcceptance() const noexcept { return isAcceptance_; }
    [[nodiscard]] Tarnel::RevisionType RevisionType() const noexcept { return revisionType_; }
    [[nodiscard]] Node* CurrentNode() const noexcept { return currentNode_.Get(); }
    // Also finds the move range around the node (none unless it carries a move record).
    void SetCurrentNode(Node* node);
    [[nodiscard]] MoveRange* CurrentMoveRange() const noexcept { return currentMoveRange_.Get(); }

    // Schedules the node in the list of its kind, unless it is scheduled already. A node that is no
    // table, row, cell, paragraph, content control or inline node raises InvalidOperationException
    // ("Wrong node type.").
    void AddDelayedNode(Node* node);
    [[nodiscard]] bool IsDeletingNode(const Node* node) const;
    // Some descendant of the composite, in pre-order, is a trackable node not scheduled for removal
    // (markup nodes not counted when skipMarkup).
    [[nodiscard]] bool HasPreservedTrackables(Node* node, bool skipMarkup) const;
    // Whether the work list holds a revision of the type whose parent node is the node (false for a
    // single revision). The lookup table is built once, on first use.
    [[nodiscard]] bool HasWorkRevision(const Node* node, Tarnel::RevisionType type);
    // Content controls to nest into another one once the removals are done (after a move split
    // them). The first request for a content control holds; later ones are ignored.
    void AddSdtNesting(Node* parentSdt, Node* sdt, bool canNestInlineSdts);
    // Whether inline content controls may be nested into the receiver (its first request decides).
    [[nodiscard]] bool CanNestInlineSdts(const Node* parentSdt) const;
    // The content controls to nest into the receiver, those already inside it left out, in
    // document order.
    [[nodiscard]] std::vector<Node*> GetMovingNestedSdts(const Node* parentSdt) const;
    // The distinct receivers, in request order.
    [[nodiscard]] std::vector<Node*> ParentsForNestedSdts() const;

    // A bulk copy with the same work list and copies of the lists (the nodes shared).
    [[nodiscard]] std::unique_ptr<RevisionHandlingContext> Clone() const;

    NodeList DelayedInlines;
    NodeList DelayedParagraphs;
    NodeList DelayedCells;
    NodeList DelayedRows;
    NodeList DelayedTables;
    NodeList DelayedSdts;

private:
    NodeList* ListOf(const Node* node);
    [[nodiscard]] const NodeList* ListOf(const Node* node) const;

    const std::vector<Ref<Revision>>* allRevisions_ = nullptr;  // not owned: the caller's work list
    bool isSingleRevision_ = false;
    bool isAcceptance_ = false;
    Tarnel::RevisionType revisionType_ = Tarnel::RevisionType::Insertion;
    Ref<Node> currentNode_;
    Ref<MoveRange> currentMoveRange_;
    struct SdtNesting {
        Ref<Node> sdt;
        Ref<Node> parentSdt;
        bool canNestInlineSdts = false;
    };
    std::vector<SdtNesting> sdtNestings_;
    std::unordered_set<const Node*> nestedSdts_;
    // Per parent node, one bit per revision type of the work list.
    std::unordered_map<const Node*, uint32_t> workTypes_;
    bool workTypesBuilt_ = false;
};

}  // namespace Quiren::Tarnel::Revisions
