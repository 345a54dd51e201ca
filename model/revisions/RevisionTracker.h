// The tracking engine behind the node tree's hooks: while a document records revisions, inserted
// nodes are marked inserted, removed nodes stay in the tree marked deleted (a node the session's
// own author inserted goes for real), and a relocation inside one document becomes a tracked move
// between a pair of named move ranges. Author and date come from the document's edit session.
// Every walk over a subtree is a loop, so deep trees from files cost no stack.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class CompositeNode;
class DocumentBase;
class Node;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

// Fills the node tree's tracking hooks. Called once at start-up by the module entry and by test
// main functions.
void RegisterRevisionTracking();

class RevisionTracker {
public:
    RevisionTracker() = delete;

    // The node was inserted; oldParent and oldNextSibling are where it stood before (null for a
    // node that was in no tree).
    static void TrackInsertion(Node* node, CompositeNode* oldParent, Node* oldNextSibling);
    // True when the removal was recorded by marking and the node must stay; false when the
    // caller removes the node as usual (a cell, a node inside a comment or a shape, or a subtree
    // that was wholly the session author's own insertion).
    [[nodiscard]] static bool TrackDeletion(Node* node);
    // Wraps [toStart, toEnd] in a new moved-to range and [fromStart, fromEnd] in a moved-from range
    // of the same random name ("move" and 16 uppercase hexadecimal digits). The moved-from pair
    // takes the lower annotation id. Null from nodes insert no moved-from markers.
    static void CreateMoveRanges(Node* toStart, Node* toEnd, Node* fromStart, Node* fromEnd,
                                 const String& author, Quiren::DateTime date);
    // Marks every trackable node of the subtree inserted (deleted) by the document's session;
    // marking inserted also clears move records.
    static void MarkInserted(Node* node);
    static void MarkDeleted(Node* node);
    // A new move name: "move" and two groups of eight uppercase hexadecimal digits.
    [[nodiscard]] static String NewMoveName();
};

}  // namespace Quiren::Tarnel::Revisions
