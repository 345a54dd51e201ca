// Finds bookmark markers by name in a subtree, in document order. Names compare ordinally
// ignoring case. Pairs of one name are matched first-opened, first-closed when an end is sought
// for a start, and nest (innermost open start) when a start is sought for an end.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/core/String.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class BookmarkEnd;
class BookmarkStart;
class Node;

class BookmarkFinder : public DocumentVisitor {
public:
    // The first start of the name, or null.
    [[nodiscard]] static BookmarkStart* FindBookmarkStart(Node* root, const String& name);
    // The start the given end closes, or null.
    [[nodiscard]] static BookmarkStart* FindBookmarkStart(Node* root, const String& name, BookmarkEnd* end);
    // The end of the name (of the given start when one is given), or null.
    // ArgumentNullException ("node") for a null root.
    [[nodiscard]] static BookmarkEnd* FindBookmarkEnd(Node* root, const String& name,
                                                      BookmarkStart* start = nullptr);
    // The same; InvalidOperationException "Cannot find bookmark '{0}' in the document." when
    // nothing is found.
    [[nodiscard]] static BookmarkEnd* FetchBookmarkEnd(Node* root, const String& name, BookmarkStart* start);

    // The end FindBookmarkEnd would give each start of the subtree, found in one walk (null for a
    // start without one), so that pairing every bookmark of a document costs one walk.
    [[nodiscard]] static std::unordered_map<const BookmarkStart*, BookmarkEnd*> PairAll(Node* root);

    // DocumentVisitor:
    VisitorAction VisitBookmarkStart(BookmarkStart* node) override;
    VisitorAction VisitBookmarkEnd(BookmarkEnd* node) override;

private:
    enum class Mode { FindStart, FindEnd };
    BookmarkFinder(const String& name, Mode mode) : name_(name), mode_(mode) {}
    [[nodiscard]] bool IsWanted(const String& name) const noexcept;

    String name_;
    Mode mode_;
    BookmarkStart* foundStart_ = nullptr;  // not owned: nodes of the walked tree
    BookmarkEnd* foundEnd_ = nullptr;
    const BookmarkStart* pendingStart_ = nullptr;
    const BookmarkEnd* endToMatch_ = nullptr;
    std::vector<BookmarkStart*> openStarts_;
    int32_t counter_ = 0;
};

}  // namespace Quiren::Tarnel
