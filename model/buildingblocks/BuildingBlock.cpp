#include "model/buildingblocks/BuildingBlock.h"

#include "model/buildingblocks/GlossaryDocument.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
BuildingBlocks::BuildingBlock* CompositeNode::GetBuildingBlock(int32_t index, bool isDeep) const {
    return static_cast<BuildingBlocks::BuildingBlock*>(GetChild(NodeType::BuildingBlock, index, isDeep));
}

BuildingBlocks::GlossaryDocument* Node::AsGlossaryDocument() {
    return As<BuildingBlocks::GlossaryDocument>(this);
}

BuildingBlocks::BuildingBlock* Node::AsBuildingBlock() {
    return As<BuildingBlocks::BuildingBlock>(this);
}

}  // namespace Quiren::Tarnel
