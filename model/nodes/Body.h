// The main text story of a section.
#pragma once

#include "model/nodes/NodeClass.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

class Body : public CompositeNodeOf<Body, Story, NodeType::Body, &DocumentVisitor::VisitBodyStart,
                                    &DocumentVisitor::VisitBodyEnd> {
public:
    explicit Body(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // The parent section, or null when detached.
    [[nodiscard]] Section* ParentSection() const;
    // Appends an empty paragraph unless the body ends in one (annotation markers aside).
    void EnsureMinimum();

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override {
        return newChild->NodeType() == NodeType::StructuredDocumentTagRangeStart ||
               newChild->NodeType() == NodeType::StructuredDocumentTagRangeEnd || Story::CanInsert(newChild);
    }
    // Story:
    Tarnel::StoryType StoryType() const override { return StoryType::MainText; }

protected:
    Body(const Body& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel
