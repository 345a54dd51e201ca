// The end of a bookmark. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class BookmarkEnd : public Node {
public:
    explicit BookmarkEnd(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::BookmarkEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitBookmarkEnd(this)); }

protected:
    BookmarkEnd(const BookmarkEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new BookmarkEnd(*this)); }
};

}  // namespace Quiren::Tarnel
