#include "model/buildingblocks/GlossaryDocument.h"

#include "model/buildingblocks/BuildingBlock.h"

namespace Quiren::Tarnel::BuildingBlocks {

BuildingBlock* GlossaryDocument::FindBuildingBlockByName(const String& name) const {
    if (String::IsNullOrEmpty(name))
        return nullptr;
    if (!nameIndexValid_ || nameIndexTreeChangeCount_ != TreeChangeCount()) {
        nameIndex_.clear();
        for (Node* node = FirstChild(); node; node = node->NextSibling()) {
            if (auto* block = dynamic_cast<BuildingBlock*>(node))
                nameIndex_.try_emplace(std::u16string(block->Name().View()), block);
        }
        nameIndexTreeChangeCount_ = TreeChangeCount();
        nameIndexValid_ = true;
    }
    const auto found = nameIndex_.find(std::u16string(name.View()));
    return found == nameIndex_.end() ? nullptr : found->second;
}

}  // namespace Quiren::Tarnel::BuildingBlocks
