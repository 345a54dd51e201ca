// The start of a bookmark. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class BookmarkStart : public LeafNodeOf<BookmarkStart, DisplaceableNode, NodeType::BookmarkStart,
                                        &DocumentVisitor::VisitBookmarkStart> {
public:
    explicit BookmarkStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    BookmarkStart(const BookmarkStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
