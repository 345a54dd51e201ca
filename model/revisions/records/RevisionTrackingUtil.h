// Recording tracked changes on nodes. The marking primitives live here, below the node tree, for
// the editing code that changes text in place (Run.Text, the builder, the node remover). The node
// tree's insertions, removals and relocations reach the tracking engine through two hooks that
// RegisterRevisionTracking() fills at start-up; before that nothing is tracked.
#pragma once

#include "model/revisions/records/EditSession.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel {
class CompositeNode;
class Node;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

class RevisionTrackingUtil {
public:
    using TrackInsertionHook = void (*)(Node* node, CompositeNode* oldParent, Node* oldNextSibling);
    using TrackDeletionHook = bool (*)(Node* node);

    RevisionTrackingUtil() = delete;

    // Marks the node inserted (deleted) by a new record of the session, replacing an earlier one.
    // Without a session the record has an empty author and the local time now.
    static void AddInsertRevision(ITrackableNode& node, const EditSession* session) {
        node.SetInsertRevision(Create(EditRevision::kInsert, session));
    }
    static void AddDeleteRevision(ITrackableNode& node, const EditSession* session) {
        node.SetDeleteRevision(Create(EditRevision::kDelete, session));
    }

    // Called by the node tree while its document tracks revisions. The node was inserted; its old
    // parent and next sibling are null for a node that was in no tree.
    static void TrackInsertion(Node* node, CompositeNode* oldParent, Node* oldNextSibling);
    // True when the removal was recorded by marking: the caller then leaves the node in place.
    [[nodiscard]] static bool TrackDeletion(Node* node);
    static void SetHooks(TrackInsertionHook insertion, TrackDeletionHook deletion) noexcept;

private:
    static Ref<EditRevision> Create(int32_t type, const EditSession* session) {
        if (session)
            return MakeRef<EditRevision>(type, session->Author(), session->DateTime());
        return MakeRef<EditRevision>(type, String::Empty(), Quiren::DateTime::Now());
    }
};

}  // namespace Quiren::Tarnel::Revisions
