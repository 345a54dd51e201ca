#include "model/markup/StructuredDocumentTag.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/UniqueIdManager.h"
#include "model/nodes/WordUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Markup::StructuredDocumentTag* CompositeNode::GetSdt(int32_t index, bool isDeep) const {
    return static_cast<Markup::StructuredDocumentTag*>(
        GetChild(NodeType::StructuredDocumentTag, index, isDeep));
}

namespace {

// The last child that is not an annotation marker, or null.
Node* LastNonAnnotationChild(const CompositeNode* composite) noexcept {
    Node* child = composite->LastChild();
    while (child && NodeUtil::IsCrossStructureAnnotation(child))
        child = child->PreviousSibling();
    return child;
}

}  // namespace

namespace Markup {

StructuredDocumentTag::StructuredDocumentTag(const StructuredDocumentTag& other)
    : CompositeNodeOf(other),
      IMarkupNode(),
      level_(other.level_),
      tag_(other.tag_),
      title_(other.title_),
      placeholderName_(other.placeholderName_),
      controlProperties_(other.controlProperties_->Clone()),
      xmlMapping_(other.xmlMapping_->Clone()),
      contentsRunPr_(AttrCollection::Clone(*other.contentsRunPr_)),
      endCharacterRunPr_(AttrCollection::Clone(*other.endCharacterRunPr_)),
      baseColor_(other.baseColor_),
      themeColor_(other.themeColor_),
      themeShade_(other.themeShade_),
      themeTint_(other.themeTint_),
      label_(other.label_),
      tabIndex_(other.tabIndex_),
      appearance_(other.appearance_),
      webExtensionRelationship_(other.webExtensionRelationship_),
      isLabelDefined_(other.isLabelDefined_),
      isShowingPlaceholderText_(other.isShowingPlaceholderText_),
      isTemporary_(other.isTemporary_),
      lockContentControl_(other.lockContentControl_),
      lockContents_(other.lockContents_) {
    if (auto* list = dynamic_cast<SdtDropDownListBase*>(controlProperties_.Get()))
        list->ListItems()->SetParentSdt(this);
    // The source keeps its id, so the copy's request gives it a fresh one.
    if (other.id_ != -1)
        SetId(other.id_);
}

void StructuredDocumentTag::SetId(int32_t value) {
    id_ = Document()->SdtIdManager().AddUniqueId(value);
}

void StructuredDocumentTag::UpdateId() {
    if (id_ == -1)
        id_ = Document()->SdtIdManager().GetUniqueId();
}

void StructuredDocumentTag::SetTag(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    tag_ = value;
}

void StructuredDocumentTag::SetTitle(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    title_ = value;
}

void StructuredDocumentTag::SetControlProperties(Ref<SdtControlProperties> value) {
    if (!value)
        return;
    controlProperties_ = std::move(value);
    if (auto* list = dynamic_cast<SdtDropDownListBase*>(controlProperties_.Get()))
        list->ListItems()->SetParentSdt(this);
}

SdtListItemCollection* StructuredDocumentTag::ListItems() const {
    auto* list = dynamic_cast<SdtDropDownListBase*>(controlProperties_.Get());
    if (!list)
        throw InvalidOperationException(
            u"ListItems is only accessible for ComboBox or DropDownList SDT types.");
    return list->ListItems();
}

void StructuredDocumentTag::SetPlaceholderNameCore(const String& value) {
    if (!value.IsEmpty())
        placeholderName_ = value;
}

void StructuredDocumentTag::SetContentsRunPr(Ref<RunPr> value) {
    if (value)
        contentsRunPr_ = std::move(value);
}

void StructuredDocumentTag::SetEndCharacterRunPr(Ref<RunPr> value) {
    if (value)
        endCharacterRunPr_ = std::move(value);
}

Revisions::EditRevision* StructuredDocumentTag::InsertRevision() const {
    return dynamic_cast<Revisions::EditRevision*>(contentsRunPr_->InsertRevision());
}

Revisions::EditRevision* StructuredDocumentTag::DeleteRevision() const {
    return dynamic_cast<Revisions::EditRevision*>(contentsRunPr_->DeleteRevision());
}

Revisions::MoveRevision* StructuredDocumentTag::MoveFromRevision() const {
    return dynamic_cast<Revisions::MoveRevision*>(contentsRunPr_->MoveFromRevision());
}

Revisions::MoveRevision* StructuredDocumentTag::MoveToRevision() const {
    return dynamic_cast<Revisions::MoveRevision*>(contentsRunPr_->MoveToRevision());
}

}  // namespace Markup

// Declared with the word utilities, which sit below the content controls.
bool WordUtil::IsAddParagraphNeeded(CompositeNode* composite) {
    // A loop, not recursion: content controls may nest as deep as the input makes them.
    for (;;) {
        Node* last = LastNonAnnotationChild(composite);
        if (!last)
            return true;
        if (last->NodeType() == NodeType::Paragraph)
            return false;
        if (last->NodeType() != NodeType::StructuredDocumentTag)
            return true;
        auto* tag = static_cast<Markup::StructuredDocumentTag*>(last);
        tag->EnsureCorrectLastChild();
        composite = tag;
    }
}

Markup::StructuredDocumentTag* Node::AsStructuredDocumentTag() {
    return As<Markup::StructuredDocumentTag>(this);
}

}  // namespace Quiren::Tarnel
