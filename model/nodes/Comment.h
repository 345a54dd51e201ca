// A comment: its block-level content stands where the comment is anchored.
#pragma once

#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class Comment
    : public CompositeNodeOf<Comment, InlineStory, NodeType::Comment, &DocumentVisitor::VisitCommentStart,
                             &DocumentVisitor::VisitCommentEnd> {
public:
    explicit Comment(DocumentBase* document) noexcept : CompositeNodeOf(document) {}

protected:
    Comment(const Comment& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel
