#include "model/buildingblocks/BuildingBlock.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
BuildingBlocks::BuildingBlock* CompositeNode::GetBuildingBlock(int32_t index, bool isDeep) const {
    return static_cast<BuildingBlocks::BuildingBlock*>(GetChild(NodeType::BuildingBlock, index, isDeep));
}

}  // namespace Quiren::Tarnel
