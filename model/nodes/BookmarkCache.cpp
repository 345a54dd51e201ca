#include "model/nodes/BookmarkCache.h"

#include "base/collections/HashCodeProviderPal.h"
#include "base/util/StringUtil.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeChangingArgs.h"

namespace Quiren::Tarnel {

size_t BookmarkCache::NameHash::operator()(const String& s) const noexcept {
    return static_cast<size_t>(
        static_cast<uint32_t>(Collections::HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(s)));
}

bool BookmarkCache::NameEqual::operator()(const String& a, const String& b) const noexcept {
    return StringUtil::EqualsOrdinalIgnoreCase(a, b);
}

BookmarkCache::~BookmarkCache() = default;

Ref<Bookmark> BookmarkCache::Item(const String& name) {
    if (!map_)
        Attach();
    auto it = map_->find(name);
    if (it == map_->end() || !it->second.start || !it->second.end)
        return nullptr;
    return MakeRef<Bookmark>(it->second.start.Get(), it->second.end.Get());
}

void BookmarkCache::Clear() {
    if (!map_)
        return;
    Ref<BookmarkCache> keep(this);  // the chain may hold the last reference
    document_->RemoveInternalNodeChangingCallback(this);
    map_.reset();
}

void BookmarkCache::Attach() {
    map_ = std::make_unique<Map>();
    // Walked in document order, so each name ends with its last start and its last end.
    Process(document_, true);
    document_->AddInternalNodeChangingCallback(Ref<INodeChangingCallback>(this));
}

void BookmarkCache::NodeInserted(NodeChangingArgs& args) {
    if (map_ && args.NewParent() && !args.NewParent()->IsRemoved())
        Process(args.Node(), true);
}

void BookmarkCache::NodeRemoved(NodeChangingArgs& args) {
    if (map_ && args.OldParent() && !args.OldParent()->IsRemoved())
        Process(args.Node(), false);
}

void BookmarkCache::Process(Node* top, bool inserted) {
    // Pre-order over the links, without recursion.
    for (Node* node = top; node; node = node->NextPreOrder(top)) {
        if (node->NodeType() == NodeType::BookmarkStart) {
            auto* start = static_cast<BookmarkStart*>(node);
            (*map_)[start->Name()].start.Reset(inserted ? start : nullptr);
        } else if (node->NodeType() == NodeType::BookmarkEnd) {
            auto* end = static_cast<BookmarkEnd*>(node);
            (*map_)[end->Name()].end.Reset(inserted ? end : nullptr);
        }
    }
}

}  // namespace Quiren::Tarnel
