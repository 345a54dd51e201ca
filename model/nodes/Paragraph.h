// A paragraph: inline content followed by its paragraph mark.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class Paragraph : public CompositeNode {
public:
    explicit Paragraph(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Paragraph; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitParagraphStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitParagraphEnd(this); }
    bool CanInsert(const Node* newChild) const override;
    // The cell mark when the paragraph ends a cell, else the section break when it ends a
    // section's body, else the paragraph mark.
    [[nodiscard]] String GetEndText() const override;

protected:
    Paragraph(const Paragraph& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Paragraph(*this)); }
};

}  // namespace Quiren::Tarnel
