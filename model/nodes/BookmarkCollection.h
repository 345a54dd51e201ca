// The bookmarks of a node (the starts below it) or of a range (the bookmarks that overlap or touch
// it), each handed out as a new Bookmark facade. Live: both forms follow the document's changes.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/NodeCollection.h"

namespace Quiren::Tarnel {

class NodeRange;

class BookmarkCollection : public Object {
public:
    // The starts below a composite node; empty for a leaf.
    explicit BookmarkCollection(Node* node);
    // The bookmarks that overlap or touch the range. Evaluating it fails with
    // InvalidOperationException "Cannot find bookmark '{0}' in the document." when it meets a
    // start of the document that has no end.
    explicit BookmarkCollection(const NodeRange& range);

    [[nodiscard]] int32_t Count();
    // A negative index counts from the end. ArgumentOutOfRangeException ("index") when the index
    // selects no bookmark.
    [[nodiscard]] Ref<Bookmark> Item(int32_t index);
    // The first bookmark whose name equals `bookmarkName` ignoring case, or null.
    // ArgumentNullException ("bookmarkName") for null.
    [[nodiscard]] Ref<Bookmark> Item(const String& bookmarkName);
    // -1 when none.
    [[nodiscard]] int32_t IndexOf(const String& bookmarkName);
    // ArgumentNullException ("bookmark") for null.
    void Remove(Bookmark* bookmark);
    // ArgumentNullException ("bookmarkName") for a null name, ("bookmark") for a name that
    // matches no bookmark.
    void Remove(const String& bookmarkName);
    void RemoveAt(int32_t index);
    void Clear();

    // Over a fresh enumeration of the starts; Current is a new facade (null off the ends).
    class Enumerator {
    public:
        explicit Enumerator(Ref<NodeCollection> nodes) : nodes_(nodes), inner_(nodes_->GetEnumerator()) {}
        bool MoveNext() { return valid_ = inner_.MoveNext(); }
        [[nodiscard]] Ref<Bookmark> Current() const;
        void Reset() {
            inner_ = nodes_->GetEnumerator();
            valid_ = false;
        }

    private:
        Ref<NodeCollection> nodes_;
        NodeCollectionEnumerator inner_;
        bool valid_ = false;
    };
    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(nodes_); }

private:
    Ref<NodeCollection> nodes_;
};

}  // namespace Quiren::Tarnel
