// The start of a bookmark. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class BookmarkStart : public Node {
public:
    explicit BookmarkStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::BookmarkStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitBookmarkStart(this)); }

protected:
    BookmarkStart(const BookmarkStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new BookmarkStart(*this)); }
};

}  // namespace Quiren::Tarnel
