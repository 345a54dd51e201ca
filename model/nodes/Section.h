// A section: its body and its headers and footers, at most one story of each kind.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class Section
    : public CompositeNodeOf<Section, CompositeNode, NodeType::Section, &DocumentVisitor::VisitSectionStart,
                             &DocumentVisitor::VisitSectionEnd> {
public:
    explicit Section(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    bool CanInsert(const Node* newChild) const override;

protected:
    Section(const Section& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel
