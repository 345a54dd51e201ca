#include "model/buildingblocks/BuildingBlock.h"

#include "base/core/Exceptions.h"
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

namespace Quiren::Tarnel::BuildingBlocks {

void BuildingBlock::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    name_ = value;
    OnNameChanged();
}

void BuildingBlock::SetNameSafe(const String& value) {
    if (String::IsNullOrEmpty(value))
        return;
    name_ = value;
    OnNameChanged();
}

void BuildingBlock::SetCategory(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    category_ = value;
}

void BuildingBlock::SetCategorySafe(const String& value) {
    if (!String::IsNullOrEmpty(value))
        category_ = value;
}

void BuildingBlock::OnNameChanged() {
    if (auto* glossary = dynamic_cast<GlossaryDocument*>(Document()))
        glossary->InvalidateNameIndex();
}

}  // namespace Quiren::Tarnel::BuildingBlocks
