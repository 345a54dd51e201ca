// The end of a bookmark, paired with its start by name; it carries no column information.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/IBookmarkNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class BookmarkEnd : public LeafNodeOf<BookmarkEnd, DisplaceableNode, NodeType::BookmarkEnd,
                                      &DocumentVisitor::VisitBookmarkEnd>,
                    public IBookmarkNode {
public:
    // An end named "" (for readers).
    explicit BookmarkEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}
    // ArgumentNullException ("name") for a null name.
    BookmarkEnd(DocumentBase* document, const String& name);

    // IBookmarkNode:
    [[nodiscard]] const String& Name() const noexcept override { return name_; }
    // ArgumentNullException ("name") for null.
    void SetName(const String& value);

protected:
    BookmarkEnd(const BookmarkEnd& other) = default;
    friend LeafNodeOf;

private:
    String name_ = String::Empty();  // never null
};

}  // namespace Quiren::Tarnel
