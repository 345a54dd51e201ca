// A paragraph: inline content followed by its paragraph mark.
#pragma once

#include "base/core/OwnedObject.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class RunCollection;

class Paragraph
    : public CompositeNodeOf<Paragraph, CompositeNode, NodeType::Paragraph,
                             &DocumentVisitor::VisitParagraphStart, &DocumentVisitor::VisitParagraphEnd> {
public:
    explicit Paragraph(DocumentBase* document) noexcept;
    ~Paragraph() override;
    bool CanInsert(const Node* newChild) const override;
    // The cell mark when the paragraph ends a cell, else the section break when it ends a
    // section's body, else the paragraph mark.
    [[nodiscard]] String GetEndText() const override;

    // The live collection of the runs among the children, made on first use and kept; a handle
    // to it keeps the paragraph alive.
    [[nodiscard]] RunCollection* Runs();

protected:
    // A clone never shares the source's cached collections.
    Paragraph(const Paragraph& other) noexcept;
    friend CompositeNodeOf;

private:
    OwnedPtr<RunCollection> runs_;
};

}  // namespace Quiren::Tarnel
