// A comment: its block-level content stands where the comment is anchored.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/InlineStory.h"

namespace Quiren::Tarnel {

class Comment : public InlineStory {
public:
    explicit Comment(DocumentBase* document) noexcept : InlineStory(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Comment; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitCommentStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitCommentEnd(this); }

protected:
    Comment(const Comment& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Comment(*this)); }
};

}  // namespace Quiren::Tarnel
