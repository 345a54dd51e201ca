// A section: its body and its headers and footers, at most one story of each kind.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class Section : public CompositeNode {
public:
    explicit Section(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Section; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitSectionStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitSectionEnd(this); }
    bool CanInsert(const Node* newChild) const override;

protected:
    Section(const Section& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Section(*this)); }
};

}  // namespace Quiren::Tarnel
