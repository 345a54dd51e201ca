// The main text story of a section.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

class Body : public Story {
public:
    explicit Body(DocumentBase* document) noexcept : Story(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Body; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitBodyStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitBodyEnd(this); }
    bool CanInsert(const Node* newChild) const override { return newChild->NodeType() == NodeType::StructuredDocumentTagRangeStart || newChild->NodeType() == NodeType::StructuredDocumentTagRangeEnd || Story::CanInsert(newChild); }
    // Story:
    Tarnel::StoryType StoryType() const override { return StoryType::MainText; }

protected:
    Body(const Body& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Body(*this)); }
};

}  // namespace Quiren::Tarnel
