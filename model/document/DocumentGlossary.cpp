// What lower classes ask of a document's glossary, defined here where the document is known.
#include "base/core/Exceptions.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/markup/SdtPlaceholderManager.h"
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

// Declared with the placeholder manager, which sits below the document.
BuildingBlocks::GlossaryDocument* Markup::SdtPlaceholderManager::Glossary() {
    if (auto* glossary = dynamic_cast<BuildingBlocks::GlossaryDocument*>(owner_))
        return glossary;
    auto* main = dynamic_cast<Tarnel::Document*>(owner_);
    if (!main)
        throw InvalidOperationException(u"Please report exception.");
    if (!main->GlossaryDocument())
        main->SetGlossaryDocument(MakeRef<BuildingBlocks::GlossaryDocument>());
    return main->GlossaryDocument();
}

bool Markup::SdtPlaceholderManager::IsGlossaryEmpty() const {
    if (dynamic_cast<BuildingBlocks::GlossaryDocument*>(owner_))
        return false;
    auto* main = dynamic_cast<Tarnel::Document*>(owner_);
    return !main || !main->GlossaryDocument();
}

}  // namespace Quiren::Tarnel
