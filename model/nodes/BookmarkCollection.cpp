#include "model/nodes/BookmarkCollection.h"

#include <unordered_map>
#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/StringUtil.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkFinder.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeFinder.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

namespace {

// The starts of the bookmarks that overlap or touch a range: starts from the first body content
// up to the range end, whose ends lie from the range start to the end of the document. The two
// sets and the pairing of every start with its end are refreshed when the tree-change counter
// moved, so a whole evaluation costs a few walks of the document.
class BookmarkMatcher : public NodeMatcher {
public:
    explicit BookmarkMatcher(const NodeRange& range) : range_(range) { Refresh(); }

    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override {
        if (!node || node->NodeType() != NodeType::BookmarkStart)
            return false;
        if (DocumentBase* document = range_.Document();
            document && document->TreeChangeCount() != changeCount_)
            const_cast<BookmarkMatcher*>(this)->Refresh();
        if (isEmpty_)
            return false;
        const auto* start = static_cast<const BookmarkStart*>(node);
        auto pair = pairs_.find(start);
        if (pair == pairs_.end() || !pair->second)
            throw InvalidOperationException(
                Format(u"Cannot find bookmark '{0}' in the document.", start->Name()));
        return starts_.count(start) != 0 && ends_.count(pair->second) != 0;
    }
    [[nodiscard]] bool IsSkipMarkupNodes() const override { return true; }

private:
    void Refresh() {
        DocumentBase* document = range_.Document();
        changeCount_ = document ? document->TreeChangeCount() : 0;
        starts_.clear();
        ends_.clear();
        pairs_.clear();
        kept_.clear();
        isEmpty_ = range_.IsVoid() || range_.IsEmpty() || range_.Start().Node()->IsRemoved() ||
                   range_.End().Node()->IsRemoved() || NodeFinder::FindNodes(range_, {NodeType::Any}).empty();
        if (isEmpty_)
            return;
        auto* firstSection = dynamic_cast<Section*>(document->FirstChild());
        Body* body = firstSection ? firstSection->Body() : nullptr;
        if (body && body->FirstChild())
            Collect(NodeRange(DocumentPosition::CreatePositionBefore(body->FirstChild()), range_.End()),
                    NodeType::BookmarkStart, starts_);
        if (Node* lastSection = document->LastChild())
            Collect(NodeRange(range_.Start(), DocumentPosition::CreatePositionAfter(lastSection)),
                    NodeType::BookmarkEnd, ends_);
        for (auto& [start, end] : BookmarkFinder::PairAll(document))
            pairs_.emplace(start, end);
    }

    void Collect(const NodeRange& range, NodeType nodeType, std::unordered_set<const Node*>& into) {
        for (Ref<Node>& node : NodeFinder::FindNodes(range, {nodeType})) {
            into.insert(node.Get());
            kept_.push_back(std::move(node));
        }
    }

    NodeRange range_;
    std::unordered_set<const Node*> starts_;
    std::unordered_set<const Node*> ends_;
    std::unordered_map<const BookmarkStart*, BookmarkEnd*> pairs_;
    std::vector<Ref<Node>> kept_;  // the markers of the sets, alive while the sets name them
    int32_t changeCount_ = 0;
    bool isEmpty_ = true;
};

}  // namespace

BookmarkCollection::BookmarkCollection(Node* node) {
    if (node && node->IsComposite())
        nodes_ = static_cast<CompositeNode*>(node)->GetChildNodes(NodeType::BookmarkStart, true);
    else
        nodes_ = NodeCollection::CreateEmpty();
}

BookmarkCollection::BookmarkCollection(const NodeRange& range) {
    DocumentBase* document = range.Document();
    if (!document) {
        nodes_ = NodeCollection::CreateEmpty();
        return;
    }
    nodes_ = MakeRef<NodeCollection>(document, Ref<NodeMatcher>(MakeRef<BookmarkMatcher>(range)), true);
}

int32_t BookmarkCollection::Count() {
    return nodes_->Count();
}

Ref<Bookmark> BookmarkCollection::Item(int32_t index) {
    Node* node = nodes_->Item(index);
    if (!node)
        throw ArgumentOutOfRangeException(u"index");
    return MakeRef<Bookmark>(static_cast<BookmarkStart*>(node));
}

Ref<Bookmark> BookmarkCollection::Item(const String& bookmarkName) {
    if (bookmarkName.IsNull())
        throw ArgumentNullException(u"bookmarkName");
    for (NodeCollectionEnumerator it = nodes_->GetEnumerator(); it.MoveNext();) {
        auto* start = static_cast<BookmarkStart*>(it.Current());
        if (StringUtil::EqualsOrdinalIgnoreCase(start->Name(), bookmarkName))
            return MakeRef<Bookmark>(start);
    }
    return nullptr;
}

int32_t BookmarkCollection::IndexOf(const String& bookmarkName) {
    int32_t index = 0;
    for (NodeCollectionEnumerator it = nodes_->GetEnumerator(); it.MoveNext(); ++index)
        if (StringUtil::EqualsOrdinalIgnoreCase(static_cast<BookmarkStart*>(it.Current())->Name(),
                                                bookmarkName))
            return index;
    return -1;
}

void BookmarkCollection::Remove(Bookmark* bookmark) {
    if (!bookmark)
        throw ArgumentNullException(u"bookmark");
    bookmark->Remove();
}

void BookmarkCollection::Remove(const String& bookmarkName) {
    if (bookmarkName.IsNull())
        throw ArgumentNullException(u"bookmarkName");
    Ref<Bookmark> bookmark = Item(bookmarkName);
    Remove(bookmark.Get());
}

void BookmarkCollection::RemoveAt(int32_t index) {
    Ref<Bookmark> bookmark = Item(index);
    Remove(bookmark.Get());
}

void BookmarkCollection::Clear() {
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i)
        RemoveAt(0);
}

Ref<Bookmark> BookmarkCollection::Enumerator::Current() const {
    if (!valid_)
        return nullptr;
    return MakeRef<Bookmark>(static_cast<BookmarkStart*>(inner_.Current()));
}

}  // namespace Quiren::Tarnel
