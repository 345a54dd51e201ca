// Building blocks: their defaults and setters, copies, and the glossary's look-up by name that a
// content control's placeholder uses.
#include "model/buildingblocks/BuildingBlock.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::BuildingBlocks {
namespace {

Ref<BuildingBlock> AddNamed(GlossaryDocument& glossary, const String& name) {
    auto block = MakeRef<BuildingBlock>(&glossary);
    block->SetName(name);
    glossary.AppendChild(block);
    return block;
}

TEST(BuildingBlockTest, NewBlocksHaveTheDefaultsAndSafeSettersKeepThemOnEmptyText) {
    auto glossary = MakeRef<GlossaryDocument>();
    auto block = MakeRef<BuildingBlock>(glossary.Get());
    EXPECT_EQ(block->Name(), String(u"(Empty Name)"));
    EXPECT_EQ(block->Category(), String(u"(Empty Category)"));
    EXPECT_EQ(block->Gallery(), BuildingBlockGallery::All);
    EXPECT_EQ(block->Behavior(), BuildingBlockBehavior::Content);
    EXPECT_EQ(block->Type(), BuildingBlockType::None);
    EXPECT_EQ(block->Style(), String::Empty());
    EXPECT_EQ(block->Description(), String::Empty());
    EXPECT_EQ(block->Guid(), Quiren::Guid::Empty());
    EXPECT_FALSE(block->Decorated());

    block->SetNameSafe(String());
    block->SetNameSafe(String::Empty());
    block->SetCategorySafe(String::Empty());
    EXPECT_EQ(block->Name(), String(u"(Empty Name)"));
    EXPECT_EQ(block->Category(), String(u"(Empty Category)"));
    EXPECT_THROW(block->SetName(String()), ArgumentNullException);
    EXPECT_THROW(block->SetCategory(String()), ArgumentNullException);
    block->SetName(String::Empty());
    EXPECT_EQ(block->Name(), String::Empty());
    // A block holds sections only.
    EXPECT_TRUE(block->CanInsert(MakeRef<Section>(glossary.Get()).Get()));
    EXPECT_FALSE(block->CanInsert(MakeRef<Paragraph>(glossary.Get()).Get()));
}

TEST(BuildingBlockTest, ACopyKeepsEveryProperty) {
    auto glossary = MakeRef<GlossaryDocument>();
    auto block = AddNamed(*glossary, u"Sig");
    block->SetCategory(u"Letters");
    block->SetDecorated(true);
    block->SetGallery(BuildingBlockGallery::Watermarks);
    block->SetBehavior(BuildingBlockBehavior::Page);
    block->SetType(BuildingBlockType::AutoText);
    block->SetStyle(u"Quote");
    block->SetDescription(u"d");
    block->SetGuid(Quiren::Guid::NewGuid());
    auto copy = DynamicCast<BuildingBlock>(block->Clone(true));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), block->Name());
    EXPECT_EQ(copy->Category(), block->Category());
    EXPECT_TRUE(copy->Decorated());
    EXPECT_EQ(copy->Gallery(), BuildingBlockGallery::Watermarks);
    EXPECT_EQ(copy->Behavior(), BuildingBlockBehavior::Page);
    EXPECT_EQ(copy->Type(), BuildingBlockType::AutoText);
    EXPECT_EQ(copy->Style(), block->Style());
    EXPECT_EQ(copy->Description(), block->Description());
    EXPECT_EQ(copy->Guid(), block->Guid());
}

TEST(BuildingBlockTest, LookUpByNameFollowsRenamesInsertionsAndRemovals) {
    auto glossary = MakeRef<GlossaryDocument>();
    auto first = AddNamed(*glossary, u"A");
    auto twin = AddNamed(*glossary, u"A");
    EXPECT_EQ(glossary->FindBuildingBlockByName(u"A"), first.Get());  // the first of equal names
    EXPECT_EQ(glossary->FindBuildingBlockByName(u"B"), nullptr);
    EXPECT_EQ(glossary->FindBuildingBlockByName(String()), nullptr);
    first->SetName(u"B");
    EXPECT_EQ(glossary->FindBuildingBlockByName(u"B"), first.Get());
    EXPECT_EQ(glossary->FindBuildingBlockByName(u"A"), twin.Get());
    twin->Remove();
    EXPECT_EQ(glossary->FindBuildingBlockByName(u"A"), nullptr);
    auto added = AddNamed(*glossary, u"C");
    EXPECT_EQ(glossary->FindBuildingBlockByName(u"C"), added.Get());
}

TEST(BuildingBlockTest, AControlFindsItsPlaceholderInTheGlossaryOfItsDocument) {
    auto doc = MakeRef<Document>();
    auto glossary = MakeRef<GlossaryDocument>();
    auto block = AddNamed(*glossary, u"Hint");
    auto sdt = MakeRef<Markup::StructuredDocumentTag>(doc.Get(), Markup::MarkupLevel::Block);
    sdt->SetPlaceholderNameCore(u"Hint");
    EXPECT_EQ(sdt->Placeholder(), nullptr);  // no glossary yet
    doc->SetGlossaryDocument(glossary);
    EXPECT_EQ(sdt->Placeholder(), block.Get());
    // A control inside the glossary finds blocks of the glossary itself.
    auto inner = MakeRef<Markup::StructuredDocumentTag>(glossary.Get(), Markup::MarkupLevel::Block);
    inner->SetPlaceholderNameCore(u"Hint");
    EXPECT_EQ(inner->Placeholder(), block.Get());
    auto unnamed = MakeRef<Markup::StructuredDocumentTag>(doc.Get(), Markup::MarkupLevel::Block);
    EXPECT_EQ(unnamed->Placeholder(), nullptr);
}

TEST(BuildingBlockTest, ACloneOfTheDocumentHasACopyOfItsGlossary) {
    auto doc = MakeRef<Document>();
    auto glossary = MakeRef<GlossaryDocument>();
    doc->SetGlossaryDocument(glossary);
    AddNamed(*glossary, u"Kept")->SetCategory(u"Cat");
    Ref<Document> copy = doc->Clone();
    GlossaryDocument* copied = copy->GlossaryDocument();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, glossary.Get());
    EXPECT_EQ(copied->MainDocument(), copy.Get());
    BuildingBlock* block = copied->FindBuildingBlockByName(u"Kept");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Category(), String(u"Cat"));
    EXPECT_EQ(block->Document(), copied);
    EXPECT_EQ(doc->GlossaryDocument(), glossary.Get());
}

}  // namespace
}  // namespace Quiren::Tarnel::BuildingBlocks
