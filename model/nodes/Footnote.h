// A footnote or endnote.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/InlineStory.h"

namespace Quiren::Tarnel::Notes {

class Footnote : public InlineStory {
public:
    explicit Footnote(DocumentBase* document) noexcept : InlineStory(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Footnote; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitFootnoteStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitFootnoteEnd(this); }

protected:
    Footnote(const Footnote& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Footnote(*this)); }
};

}  // namespace Quiren::Tarnel::Notes
