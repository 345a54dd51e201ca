// What lower classes ask of a document's glossary, defined here where the document is known.
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/markup/StructuredDocumentTag.h"

namespace Quiren::Tarnel {

// Declared with StructuredDocumentTag, which sits below the document.
BuildingBlocks::BuildingBlock* Markup::StructuredDocumentTag::Placeholder() const {
    DocumentBase* owner = Document();
    BuildingBlocks::GlossaryDocument* glossary = nullptr;
    if (auto* main = dynamic_cast<Tarnel::Document*>(owner))
        glossary = main->GlossaryDocument();
    else
        glossary = dynamic_cast<BuildingBlocks::GlossaryDocument*>(owner);
    return glossary ? glossary->FindBuildingBlockByName(PlaceholderName()) : nullptr;
}

}  // namespace Quiren::Tarnel
