// A building block of a glossary document: sections, like a document's, under a name, a category
// and the gallery, type and behaviour that say where and how its content is offered.
#pragma once

#include "base/core/Guid.h"
#include "base/core/String.h"
#include "model/buildingblocks/BuildingBlockBehavior.h"
#include "model/buildingblocks/BuildingBlockGallery.h"
#include "model/buildingblocks/BuildingBlockType.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::BuildingBlocks {

class BuildingBlock : public CompositeNodeOf<BuildingBlock, CompositeNode, NodeType::BuildingBlock,
                                             &DocumentVisitor::VisitBuildingBlockStart,
                                             &DocumentVisitor::VisitBuildingBlockEnd> {
public:
    static constexpr char16_t kEmptyName[] = u"(Empty Name)";
    static constexpr char16_t kEmptyCategory[] = u"(Empty Category)";

    // A building block of `document` with the defaults: "(Empty Name)" in "(Empty Category)",
    // gallery All, behaviour Content, type None, no style, description or GUID.
    explicit BuildingBlock(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return newChild->NodeType() == NodeType::Section; }

    // Name and category: the setters raise ArgumentNullException for null; the safe ones (used by
    // readers) keep the current text when given null or empty.
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(const String& value);
    void SetNameSafe(const String& value);
    [[nodiscard]] const String& Category() const noexcept { return category_; }
    void SetCategory(const String& value);
    void SetCategorySafe(const String& value);

    [[nodiscard]] bool Decorated() const noexcept { return decorated_; }
    void SetDecorated(bool value) noexcept { decorated_ = value; }
    [[nodiscard]] BuildingBlockGallery Gallery() const noexcept { return gallery_; }
    void SetGallery(BuildingBlockGallery value) noexcept { gallery_ = value; }
    [[nodiscard]] BuildingBlockBehavior Behavior() const noexcept { return behavior_; }
    void SetBehavior(BuildingBlockBehavior value) noexcept { behavior_ = value; }
    [[nodiscard]] BuildingBlockType Type() const noexcept { return type_; }
    void SetType(BuildingBlockType value) noexcept { type_ = value; }
    // Empty when none; null is kept as empty.
    [[nodiscard]] const String& Style() const noexcept { return style_; }
    void SetStyle(const String& value) { style_ = value.IsNull() ? String::Empty() : value; }
    [[nodiscard]] const String& Description() const noexcept { return description_; }
    void SetDescription(const String& value) { description_ = value.IsNull() ? String::Empty() : value; }
    // The empty GUID when none.
    [[nodiscard]] const Quiren::Guid& Guid() const noexcept { return guid_; }
    void SetGuid(const Quiren::Guid& value) noexcept { guid_ = value; }

protected:
    BuildingBlock(const BuildingBlock& other) = default;
    friend CompositeNodeOf;

private:
    // A renamed block may change which block a content control's placeholder name finds.
    void OnNameChanged();

    String name_ = kEmptyName;
    String category_ = kEmptyCategory;
    String style_ = String::Empty();
    String description_ = String::Empty();
    Quiren::Guid guid_;
    BuildingBlockGallery gallery_ = BuildingBlockGallery::All;
    BuildingBlockBehavior behavior_ = BuildingBlockBehavior::Content;
    BuildingBlockType type_ = BuildingBlockType::None;
    bool decorated_ = false;
};

}  // namespace Quiren::Tarnel::BuildingBlocks
