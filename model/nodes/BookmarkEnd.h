// The end of a bookmark. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class BookmarkEnd : public LeafNodeOf<BookmarkEnd, DisplaceableNode, NodeType::BookmarkEnd,
                                      &DocumentVisitor::VisitBookmarkEnd> {
public:
    explicit BookmarkEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    BookmarkEnd(const BookmarkEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
