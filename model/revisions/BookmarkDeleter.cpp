#include "model/revisions/BookmarkDeleter.h"

#include <memory>
#include <utility>
#include <vector>

#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkCache.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeEnumerator.h"
#include "model/nodes/NodeUtil.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionUtil.h"

namespace Quiren::Tarnel::Revisions {

namespace {

const String kGoBack(u"_GoBack");

bool IsTargetNode(const Node* node) {
    return node->NodeType() == NodeType::Paragraph || RevisionUtil::GetInlineRunPr(node);
}

// The children of a container at its own level: markup nodes are looked through.
std::vector<Node*> LevelNodes(CompositeNode* container) {
    std::vector<Node*> result;
    std::vector<Node*> pending{container->FirstChild()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        pending.push_back(node->NextSibling());
        if (NodeUtil::IsMarkupNode(node))
            pending.push_back(static_cast<CompositeNode*>(node)->FirstChild());
        else
            result.push_back(node);
    }
    return result;
}

// A container whose parts of the lower kind are all scheduled counts as scheduled.
void FillMissingDeletingNodes(const RevisionHandlingContext::NodeList& lower,
                              RevisionHandlingContext& context, NodeType lowerType, NodeType upperType) {
    std::vector<Ref<Node>> items = lower.Items();
    CompositeNode* previous = nullptr;
    for (const Ref<Node>& node : items) {
        CompositeNode* container = node->FirstNonMarkupParentNode();
        if (!container || container->NodeType() != upperType || container == previous ||
            context.IsDeletingNode(container))
            continue;
        previous = container;
        bool all = true;
        for (Node* part : LevelNodes(container))
            if (part->NodeType() == lowerType && !context.IsDeletingNode(part)) {
                all = false;
                break;
            }
        if (all)
            context.AddDelayedNode(container);
    }
}

bool SameName(const String& a, const String& b) {
    return a.EqualsIgnoreCase(b);
}

class BookmarkWalk {
public:
    explicit BookmarkWalk(const RevisionHandlingContext& context) : context_(context) {}

    // The bookmarks before the first target node that stays, both of whose markers were seen.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> FillBookmarks(DocumentBase* document) {
        struct Frame {
            Node* next;
            bool insideScheduled;
            bool noScheduledYet;
        };
        std::vector<Frame> stack{{document->FirstChild(), false, true}};
        while (!stack.empty()) {
            Frame& frame = stack.back();
            Node* child = frame.next;
            if (!child) {
                stack.pop_back();
                continue;
            }
            frame.next = child->NextSibling();
            const bool scheduled = context_.IsDeletingNode(child);
            if (!frame.insideScheduled && IsTargetNode(child)) {
                if (!scheduled) {
                    if (frame.noScheduledYet)
                        map_.clear();
                    break;
                }
                frame.noScheduledYet = false;
            }
            if (child->NodeType() == NodeType::BookmarkStart) {
                map_.emplace_back(child, nullptr);
            } else if (child->NodeType() == NodeType::BookmarkEnd) {
                const String& name = static_cast<BookmarkEnd*>(child)->Name();
                for (auto& entry : map_)
                    if (!entry.second &&
                        SameName(static_cast<BookmarkStart*>(entry.first.Get())->Name(), name)) {
                        entry.second = child;
                        break;
                    }
            }
            if (child->IsComposite()) {
                const bool inside = frame.insideScheduled || scheduled;
                stack.push_back({static_cast<CompositeNode*>(child)->FirstChild(), inside, true});
            }
        }
        return map_;
    }

private:
    const RevisionHandlingContext& context_;
    std::vector<std::pair<Ref<Node>, Ref<Node>>> map_;
};

void DeleteBookmarksAtBeginOfDoc(DocumentBase* document, const RevisionHandlingContext& context) {
    BookmarkWalk walk(context);
    for (const auto& [start, end] : walk.FillBookmarks(document)) {
        if (!end || static_cast<BookmarkStart*>(start.Get())->Name() == kGoBack)
            continue;
        if (end->ParentNode())
            end->Remove();
        if (start->ParentNode())
            start->Remove();
    }
}

Node* NearestTarget(Node* from, bool forward) {
    for (Node* n = forward ? from->NextSibling() : from->PreviousSibling(); n;
         n = forward ? n->NextSibling() : n->PreviousSibling())
        if (IsTargetNode(n))
            return n;
    return nullptr;
}

bool NeedDeleteBookmark(Bookmark& bookmark, const RevisionHandlingContext& context) {
    BookmarkStart* start = bookmark.BookmarkStart();
    BookmarkEnd* end = bookmark.BookmarkEnd();
    if (!start || !end)
        return false;
    bool sawTarget = false;
    for (NodeEnumerator walk(bookmark.GetNodeRange()); walk.MoveNext();) {
        Node* node = walk.Current();
        if (!node || !IsTargetNode(node))
            continue;
        if (!context.IsDeletingNode(node))
            return false;
        sawTarget = true;
    }
    if (sawTarget)
        return true;
    Node* previous = NearestTarget(start, false);
    Node* next = NearestTarget(end, true);
    if (previous && next && context.IsDeletingNode(previous) && context.IsDeletingNode(next))
        return true;
    Node* cell = start->GetAncestor(NodeType::Cell);
    return cell && context.IsDeletingNode(cell);
}

void DeleteBookmarksOnDeletingText(DocumentBase* document, const RevisionHandlingContext& context) {
    std::vector<Ref<BookmarkStart>> starts;
    for (Node* node = document->NextPreOrder(document); node; node = node->NextPreOrder(document))
        if (node->NodeType() == NodeType::BookmarkStart)
            starts.emplace_back(static_cast<BookmarkStart*>(node));
    if (starts.empty())
        return;
    // The cache follows the removals through the document's callbacks; it is detached on every
    // way out.
    auto cache = MakeRef<BookmarkCache>(document);
    struct Detach {
        BookmarkCache& cache;
        ~Detach() { cache.Clear(); }
    } detach{*cache};
    for (const Ref<BookmarkStart>& start : starts) {
        if (!start->ParentNode() || start->Name() == kGoBack)
            continue;
        Ref<Bookmark> bookmark = cache->Item(start->Name());
        if (bookmark && NeedDeleteBookmark(*bookmark, context))
            bookmark->Remove();
    }
}

// Moves the markers of the containers that go into the nearest place that stays and takes them.
class BookmarkMover {
public:
    explicit BookmarkMover(const RevisionHandlingContext& context) : context_(context) {}

    void MoveFromDeletingNodes(DocumentBase* document) {
        struct Frame {
            CompositeNode* node;
            Node* next;
            bool insideScheduled;
            Ref<Node> pendingAnchor;  // the next sibling noted before walking into a child
            bool offerAfterChild;
        };
        std::vector<Frame> stack;
        stack.push_back({document, document->FirstChild(), false, nullptr, false});
        Offer(document, document->FirstChild());
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.offerAfterChild) {
                frame.offerAfterChild = false;
                if (!frame.insideScheduled)
                    Offer(frame.node, frame.pendingAnchor.Get());
            }
            Node* child = frame.next;
            if (!child) {
                stack.pop_back();
                continue;
            }
            frame.next = child->NextSibling();
            if (child->IsComposite()) {
                const bool inside = frame.insideScheduled || context_.IsDeletingNode(child);
                frame.pendingAnchor = frame.next;
                frame.offerAfterChild = true;
                auto* composite = static_cast<CompositeNode*>(child);
                if (!inside)
                    Offer(composite, composite->FirstChild());
                stack.push_back({composite, composite->FirstChild(), inside, nullptr, false});
                continue;
            }
            if (frame.insideScheduled && NodeUtil::IsBookmarkNode(child))
                pending_.emplace_back(child);
        }
    }

private:
    void Offer(CompositeNode* parent, Node* before) {
        if (pending_.empty())
            return;
        std::vector<Ref<Node>> still;
        for (const Ref<Node>& marker : pending_) {
            const bool isStart = marker->NodeType() == NodeType::BookmarkStart;
            bool keep = !parent->CanInsert(marker.Get()) || (isStart && parent->NodeLevel() != 3);
            if (!keep && !isStart) {
                const String& name = static_cast<BookmarkEnd*>(marker.Get())->Name();
                for (const Ref<Node>& earlier : still)
                    if (earlier->NodeType() == NodeType::BookmarkStart &&
                        SameName(static_cast<BookmarkStart*>(earlier.Get())->Name(), name))
                        keep = true;
            }
            if (keep) {
                still.push_back(marker);
                continue;
            }
            parent->InsertBefore(marker.Get(), before && before->ParentNode() == parent ? before : nullptr);
        }
        pending_ = std::move(still);
    }

    const RevisionHandlingContext& context_;
    std::vector<Ref<Node>> pending_;
};

}  // namespace

void BookmarkDeleter::DeleteBookmarksFromDeletingNodes(DocumentBase* document,
                                                       const RevisionHandlingContext& context) {
    std::unique_ptr<RevisionHandlingContext> completed = context.Clone();
    FillMissingDeletingNodes(completed->DelayedParagraphs, *completed, NodeType::Paragraph, NodeType::Cell);
    FillMissingDeletingNodes(completed->DelayedCells, *completed, NodeType::Cell, NodeType::Row);
    FillMissingDeletingNodes(completed->DelayedRows, *completed, NodeType::Row, NodeType::Table);
    DeleteBookmarksAtBeginOfDoc(document, *completed);
    DeleteBookmarksOnDeletingText(document, *completed);
    BookmarkMover(*completed).MoveFromDeletingNodes(document);
}

}  // namespace Quiren::Tarnel::Revisions
