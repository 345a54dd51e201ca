// A paragraph: inline content followed by its paragraph mark.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class Paragraph
    : public CompositeNodeOf<Paragraph, CompositeNode, NodeType::Paragraph,
                             &DocumentVisitor::VisitParagraphStart, &DocumentVisitor::VisitParagraphEnd> {
public:
    explicit Paragraph(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    bool CanInsert(const Node* newChild) const override;
    // The cell mark when the paragraph ends a cell, else the section break when it ends a
    // section's body, else the paragraph mark.
    [[nodiscard]] String GetEndText() const override;

protected:
    Paragraph(const Paragraph& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel
