#include "model/revisions/RevisionTracker.h"

#include <unordered_set>
#include <vector>

#include "base/core/Format.h"
#include "base/core/Guid.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/IBookmarkNode.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveRange.h"
#include "model/nodes/MoveToRangeEnd.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/nodes/NodeUtil.h"
#include "model/revisions/records/ITrackableNode.h"
#include "model/revisions/records/RevisionTrackingUtil.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"

namespace Quiren::Tarnel::Revisions {

namespace {

ITrackableNode* AsTrackable(Node* node) noexcept {
    return dynamic_cast<ITrackableNode*>(node);
}

IMoveTrackableNode* AsMoveTrackable(Node* node) noexcept {
    return dynamic_cast<IMoveTrackableNode*>(node);
}

EditSession* SessionOf(const Node* node) noexcept {
    DocumentBase* document = node->Document();
    return document ? document->CurrentEditSession() : nullptr;
}

// The next node of root's subtree after node's own subtree, or null.
Node* NextAfterSubtree(const Node* node, const Node* root) noexcept {
    for (const Node* n = node; n && n != root; n = n->ParentNode())
        if (n->NextSibling())
            return n->NextSibling();
    return nullptr;
}

bool IsMoveRangeMarker(const Node* node) noexcept {
    switch (node->NodeType()) {
        case NodeType::MoveFromRangeStart:
        case NodeType::MoveFromRangeEnd:
        case NodeType::MoveToRangeStart:
        case NodeType::MoveToRangeEnd:
            return true;
        default:
            return false;
    }
}

bool IsTrackableOrMoveRange(Node* node) noexcept {
    return IsMoveRangeMarker(node) || AsTrackable(node);
}

Node* FirstDescendantOrSelf(Node* node) noexcept {
    while (node->IsComposite()) {
        Node* child = static_cast<CompositeNode*>(node)->FirstChild();
        if (!child)
            break;
        node = child;
    }
    return node;
}

// Post-order neighbours: children come before their parent.
Node* NextPostOrder(Node* node) noexcept {
    if (Node* next = node->NextSibling())
        return FirstDescendantOrSelf(next);
    return node->ParentNode();
}

Node* PreviousPostOrder(Node* node) noexcept {
    if (node->IsComposite())
        if (Node* last = static_cast<CompositeNode*>(node)->LastChild())
            return last;
    for (Node* n = node; n; n = n->ParentNode())
        if (n->PreviousSibling())
            return n->PreviousSibling();
    return nullptr;
}

Node* PreviousTrackableOrMoveRange(Node* node, bool inclusive) noexcept {
    Node* n = inclusive ? node : PreviousPostOrder(FirstDescendantOrSelf(node));
    // The first descendant has no children, so its post-order predecessor lies before the subtree.
    if (!inclusive && n && n == node)
        n = nullptr;
    while (n && !IsTrackableOrMoveRange(n))
        n = PreviousPostOrder(n);
    return n;
}

Node* NextTrackableOrMoveRange(Node* node, bool inclusive) noexcept {
    Node* n = inclusive ? FirstDescendantOrSelf(node) : NextPostOrder(node);
    while (n && !IsTrackableOrMoveRange(n))
        n = NextPostOrder(n);
    return n;
}

bool HasAnyMoveRevision(Node* node) noexcept {
    IMoveTrackableNode* move = node ? AsMoveTrackable(node) : nullptr;
    return move && (move->MoveFromRevision() || move->MoveToRevision());
}

bool IsInMoveRange(Node* previous, Node* next) noexcept {
    if (previous && (previous->NodeType() == NodeType::MoveToRangeStart ||
                     previous->NodeType() == NodeType::MoveFromRangeStart))
        return true;
    if (next &&
        (next->NodeType() == NodeType::MoveToRangeEnd || next->NodeType() == NodeType::MoveFromRangeEnd))
        return true;
    return HasAnyMoveRevision(previous) || HasAnyMoveRevision(next);
}

Node* OfType(Node* first, Node* second, NodeType type) noexcept {
    if (first && first->NodeType() == type)
        return first;
    if (second && second->NodeType() == type)
        return second;
    return nullptr;
}

MoveRangeStart* StartOf(Node* marker, bool isMoveTo) {
    if (!marker)
        return nullptr;
    if (auto* start = dynamic_cast<MoveRangeStart*>(marker))
        return start;
    return MoveRangeFinder::FindMoveRangeStart(marker, isMoveTo);
}

// The two markers belong to one move of the current session.
bool AreCorrespondingRangesOfCurrentTracking(Node* toMarker, Node* fromMarker, const EditSession* session) {
    if (!toMarker || !fromMarker || !session)
        return false;
    MoveRangeStart* to = StartOf(toMarker, true);
    MoveRangeStart* from = StartOf(fromMarker, false);
    if (!to || !from)
        return false;
    return to->Name() == from->Name() && to->Author() == session->Author() &&
           to->Date() == session->DateTime();
}

void InsertMoveRangeNode(Node* marker, Node* node, bool atEnd) {
    if (!node)
        return;
    CompositeNode* parent = node->ParentNode();
    if (parent && (parent->CanInsert(marker) || !node->IsComposite())) {
        if (atEnd)
            parent->InsertAfter(marker, node);
        else
            parent->InsertBefore(marker, node);
        return;
    }
    auto* level = static_cast<CompositeNode*>(node);
    while (!level->CanInsert(marker)) {
        Node* first = level->FirstChild();
        if (!first || !first->IsComposite())
            break;
        Node* next = atEnd ? level->LastChild() : first;
        if (!next->IsComposite())
            break;
        level = static_cast<CompositeNode*>(next);
    }
    if (atEnd)
        level->AppendChild(marker);
    else
        level->InsertBefore(marker, level->FirstChild());
}

void AddMoveRevision(ITrackableNode& node, int32_t direction, const EditSession* session) {
    const String author = session ? session->Author() : String(u"");
    const Quiren::DateTime date = session ? session->DateTime() : Quiren::DateTime::Now();
    auto record = MakeRef<MoveRevision>(direction, author, date);
    if (direction == MoveRevision::kMoveTo)
        node.SetMoveToRevision(std::move(record));
    else
        node.SetMoveFromRevision(std::move(record));
}

// Marks the subtree moved; the content of a note is marked inserted (new place) or deleted (old
// place), and the content of shapes and comments is left alone.
void MarkMoved(Node* root, int32_t direction) {
    const EditSession* session = SessionOf(root);
    Node* node = root;
    while (node) {
        CompositeNode* parent = node->ParentNode();
        Node* next = nullptr;
        const bool isNoteChild = node != root && parent && (parent->NodeType() == NodeType::Footnote);
        if (isNoteChild) {
            if (direction == MoveRevision::kMoveTo)
                RevisionTracker::MarkInserted(node);
            else
                RevisionTracker::MarkDeleted(node);
            next = NextAfterSubtree(node, root);
        } else {
            const bool skipChildren = !node->IsComposite() || node->NodeType() == NodeType::Shape ||
                                      node->NodeType() == NodeType::GroupShape ||
                                      node->NodeType() == NodeType::Comment;
            if (ITrackableNode* trackable = AsTrackable(node))
                AddMoveRevision(*trackable, direction, session);
            next = skipChildren ? NextAfterSubtree(node, root) : node->NextPreOrder(root);
        }
        node = next;
    }
}

bool TrackMoving(Node* node, CompositeNode* oldParent, Node* oldNextSibling) {
    DocumentBase* document = node->Document();
    const EditSession* session = document->CurrentEditSession();
    Node* prevNew = PreviousTrackableOrMoveRange(node, false);
    Node* nextNew = NextTrackableOrMoveRange(node, false);
    Node* anchor = oldNextSibling ? oldNextSibling : static_cast<Node*>(oldParent);
    Node* prevOld = (oldNextSibling || !oldParent->HasChildNodes())
                        ? PreviousTrackableOrMoveRange(anchor, false)
                        : PreviousTrackableOrMoveRange(oldParent->LastChild(), true);
    Node* nextOld = NextTrackableOrMoveRange(anchor, true);

    Node* toStart = OfType(prevNew, nextNew, NodeType::MoveToRangeStart);
    Node* toEnd = OfType(prevNew, nextNew, NodeType::MoveToRangeEnd);
    Node* fromStart = OfType(prevOld, nextOld, NodeType::MoveFromRangeStart);
    Node* fromEnd = OfType(prevOld, nextOld, NodeType::MoveFromRangeEnd);

    bool joinStart = AreCorrespondingRangesOfCurrentTracking(toStart, fromStart, session);
    bool joinEnd = !joinStart && AreCorrespondingRangesOfCurrentTracking(toEnd, fromEnd, session);
    if (!joinStart && !joinEnd) {
        if (IsInMoveRange(prevNew, nextNew) || IsInMoveRange(prevOld, nextOld))
            return false;
        if (!node->IsComposite() && !AsMoveTrackable(node))
            return false;
    }

    SuspendTrackRevisionsDocument suspend(document);
    Ref<Node> copy;
    if (!dynamic_cast<INodeWithAnnotationId*>(node) && !dynamic_cast<IBookmarkNode*>(node)) {
        copy = node->Clone(true);
        oldParent->InsertBefore(copy.Get(), oldNextSibling);
        MarkMoved(copy.Get(), MoveRevision::kMoveFrom);
    }
    MarkMoved(node, MoveRevision::kMoveTo);
    if (joinStart) {
        if (toStart == nextNew)
            InsertMoveRangeNode(toStart, node, false);
        if (fromStart == nextOld && copy)
            InsertMoveRangeNode(fromStart, copy.Get(), false);
    } else if (joinEnd) {
        if (toEnd == prevNew)
            InsertMoveRangeNode(toEnd, node, true);
        if (fromEnd == prevOld && copy)
            InsertMoveRangeNode(fromEnd, copy.Get(), true);
    } else {
        RevisionTracker::CreateMoveRanges(node, node, copy.Get(), copy.Get(),
                                          session ? session->Author() : String(u""),
                                          session ? session->DateTime() : Quiren::DateTime::Now());
    }
    return true;
}

void TrackInsertionHook(Node* node, CompositeNode* oldParent, Node* oldNextSibling) {
    RevisionTracker::TrackInsertion(node, oldParent, oldNextSibling);
}

bool TrackDeletionHook(Node* node) {
    return RevisionTracker::TrackDeletion(node);
}

}  // namespace

void RegisterRevisionTracking() {
    RevisionTrackingUtil::SetHooks(&TrackInsertionHook, &TrackDeletionHook);
}

void RevisionTracker::MarkInserted(Node* root) {
    const EditSession* session = SessionOf(root);
    for (Node* node = root; node; node = node->NextPreOrder(root)) {
        if (ITrackableNode* trackable = AsTrackable(node)) {
            trackable->RemoveMoveRevisions();
            RevisionTrackingUtil::AddInsertRevision(*trackable, session);
        }
    }
}

void RevisionTracker::MarkDeleted(Node* root) {
    const EditSession* session = SessionOf(root);
    for (Node* node = root; node; node = node->NextPreOrder(root))
        if (ITrackableNode* trackable = AsTrackable(node))
            RevisionTrackingUtil::AddDeleteRevision(*trackable, session);
}

void RevisionTracker::TrackInsertion(Node* node, CompositeNode* oldParent, Node* oldNextSibling) {
    DocumentBase* document = node->Document();
    if (!document)
        return;
    Ref<Node> keep(node);
    if (oldParent && oldParent->Document() == document) {
        if (document->IsMoveRevisionsTracked() && TrackMoving(node, oldParent, oldNextSibling))
            return;
        if (AsTrackable(node) || node->IsComposite()) {
            Ref<Node> copy = node->Clone(true);
            {
                SuspendTrackRevisionsDocument suspend(document);
                oldParent->InsertBefore(copy.Get(), oldNextSibling);
            }
            MarkDeleted(copy.Get());
        }
    }
    MarkInserted(node);
}

bool RevisionTracker::TrackDeletion(Node* root) {
    // Comments and cells go untracked; so does the content of a shape, which is never marked one
    // node at a time.
    if (root->NodeType() == NodeType::Cell || NodeUtil::HasAncestor(root, NodeType::Comment))
        return false;
    if (CompositeNode* parent = root->ParentNode())
        if (parent->NodeType() == NodeType::Shape)
            return false;
    const EditSession* session = SessionOf(root);
    std::unordered_set<Node*> removeForReal;
    // Ancestors already taken out of the set: a climb stops at the first of them, so each
    // ancestor is climbed over once.
    std::unordered_set<Node*> keptAncestors;
    Node* node = root;
    while (node) {
        if (node != root && node->ParentNode() && node->ParentNode()->NodeType() == NodeType::Shape) {
            node = NextAfterSubtree(node, root);
            continue;
        }
        if (ITrackableNode* trackable = AsTrackable(node)) {
            EditRevision* insertion = trackable->InsertRevision();
            if (insertion && session && insertion->Author() == session->Author()) {
                removeForReal.insert(node);
            } else {
                RevisionTrackingUtil::AddDeleteRevision(*trackable, session);
                for (Node* up = node->ParentNode(); up && node != root; up = up->ParentNode()) {
                    if (!keptAncestors.insert(up).second)
                        break;
                    removeForReal.erase(up);
                    if (up == root)
                        break;
                }
            }
        }
        node = node->NextPreOrder(root);
    }
    if (removeForReal.count(root))
        return false;
    DocumentBase* document = root->Document();
    if (!removeForReal.empty()) {
        std::vector<Ref<Node>> doomed(removeForReal.begin(), removeForReal.end());
        SuspendTrackRevisionsDocument suspend(document);
        for (const Ref<Node>& n : doomed)
            if (n->ParentNode())
                n->Remove();
    }
    // The tree kept its shape, but its revisions changed: live collections must collect again.
    document->MarkChanged();
    return true;
}

String RevisionTracker::NewMoveName() {
    return Format(u"move{0:X8}{1:X8}", Guid::NewGuid().GetHashCode(), Guid::NewGuid().GetHashCode());
}

void RevisionTracker::CreateMoveRanges(Node* toStart, Node* toEnd, Node* fromStart, Node* fromEnd,
                                       const String& author, Quiren::DateTime date) {
    DocumentBase* document = toStart->Document();
    const String name = NewMoveName();
    const int32_t fromId = document->GetNextAnnotationId();
    if (fromStart && fromEnd) {
        InsertMoveRangeNode(MakeRef<MoveFromRangeStart>(document, fromId, author, name, date).Get(),
                            fromStart, false);
        InsertMoveRangeNode(MakeRef<MoveFromRangeEnd>(document, fromId).Get(), fromEnd, true);
    }
    const int32_t toId = document->GetNextAnnotationId();
    InsertMoveRangeNode(MakeRef<MoveToRangeStart>(document, toId, author, name, date).Get(), toStart, false);
    InsertMoveRangeNode(MakeRef<MoveToRangeEnd>(document, toId).Get(), toEnd, true);
}

}  // namespace Quiren::Tarnel::Revisions
