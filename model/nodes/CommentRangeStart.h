// The start of the text a comment refers to. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class CommentRangeStart : public LeafNodeOf<CommentRangeStart, Node, NodeType::CommentRangeStart,
                                            &DocumentVisitor::VisitCommentRangeStart> {
public:
    explicit CommentRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    CommentRangeStart(const CommentRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
