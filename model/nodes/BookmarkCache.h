// A fast lookup from a bookmark name (ignoring case) to its start and end for the field engine:
// one walk of the document on first use, then kept up to date through the document's internal
// node-changing callbacks. A marker renamed in place is not seen until the cache is cleared.
//
// Ownership: the cache keeps the markers it names alive without pinning the document (see
// NodeOwner); while attached the document's callback chain references the cache. Clear detaches
// it; a cache must be cleared or dropped before its document goes.
#pragma once

#include <memory>
#include <unordered_map>

#include "base/core/String.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/INodeChangingCallback.h"

namespace Quiren::Tarnel {

class DocumentBase;

class BookmarkCache : public INodeChangingCallback {
public:
    explicit BookmarkCache(DocumentBase* document) noexcept : document_(document) {}
    ~BookmarkCache() override;

    // Attaches on first use; a new facade when the name has both a start and an end, else null.
    [[nodiscard]] Ref<Bookmark> Item(const String& name);
    // Unregisters from the document and drops the map; nothing when detached.
    void Clear();
    [[nodiscard]] bool IsAttached() const noexcept { return map_ != nullptr; }

    // INodeChangingCallback:
    void NodeInserting(NodeChangingArgs&) override {}
    void NodeInserted(NodeChangingArgs& args) override;
    void NodeRemoving(NodeChangingArgs&) override {}
    void NodeRemoved(NodeChangingArgs& args) override;

private:
    struct Bundle {
        NodeOwner<BookmarkStart> start;
        NodeOwner<BookmarkEnd> end;
    };
    struct NameHash {
        size_t operator()(const String& s) const noexcept;
    };
    struct NameEqual {
        bool operator()(const String& a, const String& b) const noexcept;
    };
    using Map = std::unordered_map<String, Bundle, NameHash, NameEqual>;

    void Attach();
    // Sets (inserted) or clears (removed) the slots of every marker in the subtree.
    void Process(Node* node, bool inserted);

    DocumentBase* document_;  // not owned; the cache is the document's helper
    std::unique_ptr<Map> map_;
};

}  // namespace Quiren::Tarnel
