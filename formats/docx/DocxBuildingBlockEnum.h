// The tokens of a glossary building block's gallery, type and behaviour, both ways.
#pragma once

#include "base/core/String.h"
#include "model/buildingblocks/BuildingBlockBehavior.h"
#include "model/buildingblocks/BuildingBlockGallery.h"
#include "model/buildingblocks/BuildingBlockType.h"

namespace Quiren::Tarnel::Docx {

class DocxBuildingBlockEnum {
public:
    DocxBuildingBlockEnum() = delete;

    // Unknown and missing tokens give the first value (All, None, Content).
    [[nodiscard]] static BuildingBlocks::BuildingBlockGallery XmlToGallery(const String& token);
    [[nodiscard]] static BuildingBlocks::BuildingBlockType XmlToType(const String& token);
    [[nodiscard]] static BuildingBlocks::BuildingBlockBehavior XmlToBehavior(const String& token);
    // Empty for a value without a token (All for the type has none: it is an attribute).
    [[nodiscard]] static String GalleryToXml(BuildingBlocks::BuildingBlockGallery gallery);
    [[nodiscard]] static String TypeToXml(BuildingBlocks::BuildingBlockType type);
    [[nodiscard]] static String BehaviorToXml(BuildingBlocks::BuildingBlockBehavior behavior);
};

}  // namespace Quiren::Tarnel::Docx
