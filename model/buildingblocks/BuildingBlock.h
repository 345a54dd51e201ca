// A building block of a glossary document: sections.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel::BuildingBlocks {

class BuildingBlock : public CompositeNode {
public:
    explicit BuildingBlock(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::BuildingBlock; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitBuildingBlockStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitBuildingBlockEnd(this); }
    bool CanInsert(const Node* newChild) const override { return newChild->NodeType() == NodeType::Section; }

protected:
    BuildingBlock(const BuildingBlock& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new BuildingBlock(*this)); }
};

}  // namespace Quiren::Tarnel::BuildingBlocks
