// A building block of a glossary document: sections.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::BuildingBlocks {

class BuildingBlock : public CompositeNodeOf<BuildingBlock, CompositeNode, NodeType::BuildingBlock,
                                             &DocumentVisitor::VisitBuildingBlockStart,
                                             &DocumentVisitor::VisitBuildingBlockEnd> {
public:
    explicit BuildingBlock(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return newChild->NodeType() == NodeType::Section; }

protected:
    BuildingBlock(const BuildingBlock& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::BuildingBlocks
