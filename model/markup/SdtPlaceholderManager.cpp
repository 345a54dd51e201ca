#include "model/markup/SdtPlaceholderManager.h"

#include "base/core/Exceptions.h"
#include "base/core/Guid.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

Markup::SdtPlaceholderManager& DocumentBase::SdtPlaceholderManager() {
    if (!sdtPlaceholderManager_)
        sdtPlaceholderManager_ = MakeRef<Markup::SdtPlaceholderManager>(this);
    return static_cast<Markup::SdtPlaceholderManager&>(*sdtPlaceholderManager_);
}

namespace Markup {

namespace {

using BuildingBlocks::BuildingBlock;
using BuildingBlocks::BuildingBlockGallery;
using BuildingBlocks::GlossaryDocument;

struct SdtDefaultPlaceholder {
    String name;  // null for the types without a default placeholder
    String text;
};

// The default placeholder serving a type; a null name for the types that have none.
SdtDefaultPlaceholder DefaultPlaceholderOf(SdtType type) noexcept {
    switch (type) {
        case SdtType::DropDownList:
        case SdtType::ComboBox:
            return {SdtPlaceholderManager::kListPlaceholderName, u"Choose an item."};
        case SdtType::Date:
            return {SdtPlaceholderManager::kDatePlaceholderName, u"Click here to enter a date."};
        case SdtType::BuildingBlockGallery:
            return {SdtPlaceholderManager::kGalleryPlaceholderName, u"Choose a building block."};
        case SdtType::Group:
        case SdtType::RichText:
        case SdtType::PlainText:
            return {SdtPlaceholderManager::kTextPlaceholderName, u"Click here to enter text."};
        default:
            return {};
    }
}

// The default placeholders' style: grey text.
constexpr int32_t kPlaceholderGrey = 128;  // red, green and blue alike, alpha 0
constexpr int32_t kPlaceholderStylePriority = 99;
constexpr int32_t kDefaultParagraphFontIstd = 10;

}  // namespace

SdtPlaceholderManager::SdtPlaceholderManager(DocumentBase* owner) : owner_(owner) {}

bool SdtPlaceholderManager::IsPredefinedPlaceholderName(const String& name) noexcept {
    return name == kTextPlaceholderName || name == kListPlaceholderName || name == kDatePlaceholderName ||
           name == kGalleryPlaceholderName;
}

bool SdtPlaceholderManager::IsSdtPlaceholder(const BuildingBlock& block) noexcept {
    return block.Gallery() == BuildingBlockGallery::StructuredDocumentTagPlaceholderText &&
           block.Type() == BuildingBlocks::BuildingBlockType::StructuredDocumentTagPlaceholderText;
}

BuildingBlock* SdtPlaceholderManager::FetchPlaceholderByType(SdtType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= SdtTypeValues::kCount)
        throw IndexOutOfRangeException();
    const String& known = namesByType_[static_cast<size_t>(index)];
    if (!known.IsNull()) {
        if (BuildingBlock* block = FindPlaceholderBlock(known))
            return block;
    }
    return CreatePlaceholder(type);
}

BuildingBlock* SdtPlaceholderManager::FindPlaceholder(const StructuredDocumentTag& sdt, bool fallBackToType) {
    return FindPlaceholder(sdt.PlaceholderName(), sdt.GetSdtType(), fallBackToType);
}

BuildingBlock* SdtPlaceholderManager::FindPlaceholder(const String& name, SdtType type, bool fallBackToType) {
    BuildingBlock* found = nullptr;
    if (!name.IsEmpty()) {
        found = FindPlaceholderBlock(name);
        if (!found)
            found = Glossary()->FindBuildingBlockByName(name);
    }
    if (found || !fallBackToType)
        return found;
    return FetchPlaceholderByType(type);
}

BuildingBlock* SdtPlaceholderManager::FindPlaceholderBlock(const String& name) {
    // The index finds the first block of that name; when it belongs to another gallery, a later
    // block of the same name may still serve (rare, so a scan is fine).
    for (Node* child = Glossary()->FindBuildingBlockByName(name); child; child = child->NextSibling()) {
        auto* block = static_cast<BuildingBlock*>(child);
        if (block->Gallery() == BuildingBlockGallery::StructuredDocumentTagPlaceholderText &&
            block->Name() == name)
            return block;
    }
    return nullptr;
}

BuildingBlock* SdtPlaceholderManager::CreatePlaceholder(SdtType type) {
    const SdtDefaultPlaceholder placeholder = DefaultPlaceholderOf(type);
    if (placeholder.name.IsNull())
        return nullptr;
    const String& name = placeholder.name;
    // A glossary read from a file may already hold it.
    BuildingBlock* block = FindPlaceholderBlock(name);
    if (!block)
        block = CreatePlaceholderCore(name, placeholder.text);
    // Every type served by the same default placeholder learns its name.
    for (SdtType each : SdtTypeValues::GetValues()) {
        const SdtDefaultPlaceholder other = DefaultPlaceholderOf(each);
        if (!other.name.IsNull() && name == other.name)
            namesByType_[static_cast<size_t>(each)] = name;
    }
    return block;
}

BuildingBlock* SdtPlaceholderManager::CreatePlaceholderCore(const String& name, const String& text) {
    Style* style = EnsureStyleCreation();
    GlossaryDocument* glossary = Glossary();
    auto block = MakeRef<BuildingBlock>(glossary);
    block->SetCategory(u"General");
    block->SetGallery(BuildingBlockGallery::StructuredDocumentTagPlaceholderText);
    block->SetType(BuildingBlocks::BuildingBlockType::StructuredDocumentTagPlaceholderText);
    block->SetBehavior(BuildingBlocks::BuildingBlockBehavior::Content);
    block->SetGuid(Guid::NewGuid());
    block->SetName(name);
    glossary->AppendChild(block);
    auto section = MakeRef<Section>(glossary);
    block->AppendChild(section);
    auto body = MakeRef<Body>(glossary);
    section->AppendChild(body);
    auto paragraph = MakeRef<Paragraph>(glossary);
    body->AppendChild(paragraph);
    auto run = MakeRef<Run>(glossary, text);
    run->RunPr()->SetIstd(style->Istd());
    paragraph->AppendChild(run);
    glossary->InvalidateNameIndex();
    return block.Get();
}

Style* SdtPlaceholderManager::EnsureStyleCreation() {
    StyleCollection* styles = Glossary()->Styles();
    styles->EnsureMinimum();
    if (Style* found = styles->GetByName(kPlaceholderStyleName))
        return found;
    Style* style = styles->Add(StyleType::Character, kPlaceholderStyleName);
    style->SetBaseIstd(kDefaultParagraphFontIstd);
    style->SetPriority(kPlaceholderStylePriority);
    style->SetSemiHidden(true);
    style->RunPr()->SetColor(
        Quiren::Drawing::DrColor::FromArgb(0, kPlaceholderGrey, kPlaceholderGrey, kPlaceholderGrey));
    return style;
}

}  // namespace Markup
}  // namespace Quiren::Tarnel
