#include "model/markup/StructuredDocumentTag.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/formatting/Font.h"
#include "model/markup/SdtContentHelper.h"
#include "model/markup/SdtContentUpdater.h"
#include "model/markup/SdtPlaceholderManager.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/markup/SuspendMappedCustomXmlUpdateDocument.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/UniqueIdManager.h"
#include "model/nodes/WordUtil.h"
#include "model/revisions/records/EditRevision.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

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

namespace {

// The types the public constructor makes; the others come from readers only.
bool SdtTypeIsCreatable(SdtType type) noexcept {
    switch (type) {
        case SdtType::Citation:
        case SdtType::DropDownList:
        case SdtType::ComboBox:
        case SdtType::Date:
        case SdtType::BuildingBlockGallery:
        case SdtType::Group:
        case SdtType::Picture:
        case SdtType::RichText:
        case SdtType::PlainText:
        case SdtType::Checkbox:
        case SdtType::RepeatingSection:
        case SdtType::RepeatingSectionItem:
            return true;
        default:
            return false;
    }
}

bool SdtTypeFitsLevel(SdtType type, MarkupLevel level) noexcept {
    const bool repeating = type == SdtType::RepeatingSection || type == SdtType::RepeatingSectionItem;
    switch (level) {
        case MarkupLevel::Inline:
            return !repeating;
        case MarkupLevel::Row:
            return repeating || type == SdtType::Group || type == SdtType::RichText;
        default:
            return true;
    }
}

Ref<SdtControlProperties> MakeSdtControlProperties(SdtType type) {
    switch (type) {
        case SdtType::Citation:
            return MakeRef<SdtCitation>();
        case SdtType::DropDownList:
            return MakeRef<SdtDropDownList>();
        case SdtType::ComboBox:
            return MakeRef<SdtComboBox>();
        case SdtType::Date:
            return MakeRef<SdtDate>();
        case SdtType::BuildingBlockGallery:
            return MakeRef<SdtBuildingBlockGallery>();
        case SdtType::Group:
            return MakeRef<SdtGroup>();
        case SdtType::Picture:
            return MakeRef<SdtPicture>();
        case SdtType::RichText:
            return MakeRef<SdtText>(true);
        case SdtType::PlainText:
            return MakeRef<SdtText>(false);
        case SdtType::Checkbox:
            return MakeRef<SdtCheckBox>();
        case SdtType::RepeatingSection:
            return MakeRef<SdtRepeatingSection>();
        case SdtType::RepeatingSectionItem:
            return MakeRef<SdtRepeatingSectionItem>();
        default:
            throw ArgumentException(u"Creation of such SdtType is not allowed.");
    }
}

bool SdtIsBreakCharacter(char16_t c) noexcept {
    return c == u'\a' || c == u'\r' || c == u'\f';
}

}  // namespace

StructuredDocumentTag::StructuredDocumentTag(DocumentBase* document, SdtType type, MarkupLevel level)
    : StructuredDocumentTag(document, level) {
    if (!SdtTypeIsCreatable(type))
        throw ArgumentException(u"Creation of such SdtType is not allowed.");
    if (level < MarkupLevel::Inline || level > MarkupLevel::Cell)
        throw ArgumentOutOfRangeException(u"level");
    if (!SdtTypeFitsLevel(type, level))
        throw ArgumentException(u"Can not create such SdtType at this level.");
    ConstructionGuard guard(*this);
    SetControlProperties(MakeSdtControlProperties(type));
    if (BuildingBlocks::BuildingBlock* placeholder =
            document->SdtPlaceholderManager().FetchPlaceholderByType(type)) {
        placeholderName_ = placeholder->Name();
        if (level != MarkupLevel::Row)
            isShowingPlaceholderText_ = true;
    }
    SdtContentHelper::InsertDefaultContent(*this, false);
    id_ = document->SdtIdManager().GetUniqueId();
}

StructuredDocumentTag::StructuredDocumentTag(const StructuredDocumentTag& other)
    : CompositeNodeOf(other),
      IMarkupNode(),
      IRunAttrSource(),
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

template <typename T>
T* StructuredDocumentTag::GuardedProperties(const String& message) const {
    if (!controlProperties_)
        throw InvalidOperationException(u"Please report exception.");
    auto* properties = dynamic_cast<T*>(controlProperties_.Get());
    if (!properties)
        throw InvalidOperationException(message);
    return properties;
}

// Formatting.

void StructuredDocumentTag::SetRunAttr(int32_t key, AttrValue value) {
    auto* checkBox = dynamic_cast<SdtCheckBox*>(controlProperties_.Get());
    if (!checkBox) {
        contentsRunPr_->SetAttr(key, std::move(value));
        return;
    }
    contentsRunPr_->SetAttr(key, value);
    auto* run = static_cast<Run*>(GetChild(NodeType::Run, 0, true));
    if (!run) {
        SdtContentHelper::InsertDefaultContent(*this, false);
        run = static_cast<Run*>(GetChild(NodeType::Run, 0, true));
        if (!run)
            return;
    }
    run->RunPr()->SetAttr(key, std::move(value));
    // The symbol keeps the font of its state whatever font was set.
    const SdtCheckBoxStateInfo* state =
        checkBox->Checked() ? checkBox->CheckedStateInfo() : checkBox->UncheckedStateInfo();
    if (!state->FontName().IsEmpty())
        run->RunPr()->SetName(state->FontName());
}

Font* StructuredDocumentTag::ContentsFont() {
    if (!contentsFont_)
        contentsFont_.Reset(Font::MakeOwnedFont(this, this));
    return contentsFont_.Get();
}

Font* StructuredDocumentTag::EndCharacterFont() {
    if (!endCharacterFont_)
        endCharacterFont_.Reset(Font::MakeOwnedFont(&endCharacterSource_, this));
    return endCharacterFont_.Get();
}

// Style.

namespace {

constexpr int32_t kSdtDefaultParagraphFontIstd = 10;

}  // namespace

Tarnel::Style* StructuredDocumentTag::Style() const {
    StyleCollection* styles = Document()->Styles();
    Tarnel::Style* style = styles->FetchByIstd(contentsRunPr_->Istd(), kSdtDefaultParagraphFontIstd);
    if (style->Istd() == kSdtDefaultParagraphFontIstd)
        return style;
    const int32_t linked = style->LinkedIstd();
    if (linked != Tarnel::Style::kNil) {
        Tarnel::Style* linkedStyle = static_cast<const StyleCollection*>(styles)->GetByIstd(linked);
        return linkedStyle && linkedStyle->Type() == StyleType::Paragraph ? linkedStyle : nullptr;
    }
    return style->Type() == StyleType::Character ? style : nullptr;
}

void StructuredDocumentTag::SetStyle(Tarnel::Style* value) {
    if (!value)
        throw ArgumentNullException(u"value");
    if (value->Collection() != Document()->Styles())
        throw ArgumentException(u"This style belongs to a different document.");
    Tarnel::Style* character = GetCharacterStyle(value);
    if (!character)
        throw InvalidOperationException(
            u"Cannot apply this style to the SDT: Style should be a character or a linked one.");
    const int32_t istd = character->Istd();
    contentsRunPr_->SetIstd(istd == kSdtDefaultParagraphFontIstd ? Tarnel::Style::kNil : istd);
}

String StructuredDocumentTag::StyleName() const {
    Tarnel::Style* style = Style();
    return style ? style->Name() : String();
}

void StructuredDocumentTag::SetStyleName(const String& value) {
    SetStyle(Document()->Styles()->FetchByName(value));
}

Tarnel::Style* StructuredDocumentTag::GetCharacterStyle(Tarnel::Style* style) {
    if (!style)
        return nullptr;
    if (style->Type() == StyleType::Character)
        return style;
    if (style->LinkedIstd() == Tarnel::Style::kNil)
        return nullptr;
    Tarnel::Style* linked = style->GetLinkedStyle();
    return linked && linked->Type() == StyleType::Character ? linked : nullptr;
}

// Check box.

bool StructuredDocumentTag::Checked() const {
    return GuardedProperties<SdtCheckBox>(u"Checked is only accessible for Checkbox SDT type.")->Checked();
}

void StructuredDocumentTag::SetChecked(bool value) {
    GuardedProperties<SdtCheckBox>(u"Checked is only accessible for Checkbox SDT type.")->SetChecked(value);
    RefreshCheckbox();
}

void StructuredDocumentTag::SetCheckedSymbol(int32_t characterCode, const String& fontName) {
    GuardedProperties<SdtCheckBox>(u"SetCheckedSymbol is only accessible for Checkbox SDT type.")
        ->SetCheckedStateInfo(MakeRef<SdtCheckBoxStateInfo>(fontName, characterCode));
    RefreshCheckbox();
}

void StructuredDocumentTag::SetUncheckedSymbol(int32_t characterCode, const String& fontName) {
    GuardedProperties<SdtCheckBox>(u"SetUncheckedSymbol is only accessible for Checkbox SDT type.")
        ->SetUncheckedStateInfo(MakeRef<SdtCheckBoxStateInfo>(fontName, characterCode));
    RefreshCheckbox();
}

void StructuredDocumentTag::RefreshCheckbox() {
    SdtContentHelper::UpdateCheckboxContent(*this);
    // FIXME: a bound check box writes its state into its XML node once bound values can be read;
    // XmlMapping::GetValue answers null until then, so nothing is written.
    if (xmlMapping_->IsEmpty())
        return;
    const String mapped = xmlMapping_->GetValue();
    if (mapped.IsNull())
        return;
    const bool mappedChecked = mapped == u"1" || mapped == u"true";
    if (mappedChecked != Checked())
        xmlMapping_->SetValue(Checked() ? String(u"true") : String(u"false"));
}

bool StructuredDocumentTag::ContentChecked() const {
    const auto* checkBox =
        GuardedProperties<SdtCheckBox>(u"ContentChecked is only accessible for Checkbox SDT type.");
    const auto* run = static_cast<const Run*>(GetChild(NodeType::Run, 0, true));
    return run && run->Text().Length() == 1 &&
           static_cast<int32_t>(run->Text()[0]) == checkBox->CheckedStateInfo()->CharacterCode();
}

// Date.

int32_t StructuredDocumentTag::DateDisplayLocale() const {
    return GuardedProperties<SdtDate>(u"DateDisplayLocale is only accessible for Date SDT type.")->Lid();
}

void StructuredDocumentTag::SetDateDisplayLocale(int32_t value) {
    GuardedProperties<SdtDate>(u"DateDisplayLocale is only accessible for Date SDT type.")->SetLid(value);
    SdtContentUpdater::UpdateNonBoundDataContent(*this);
}

String StructuredDocumentTag::DateDisplayFormat() const {
    return GuardedProperties<SdtDate>(u"DateDisplayFormat is only accessible for Date SDT type.")
        ->DateFormat();
}

void StructuredDocumentTag::SetDateDisplayFormat(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GuardedProperties<SdtDate>(u"DateDisplayFormat is only accessible for Date SDT type.")
        ->SetDateFormat(value);
    SdtContentUpdater::UpdateNonBoundDataContent(*this);
}

DateTime StructuredDocumentTag::FullDate() const {
    return GuardedProperties<SdtDate>(u"FullDate is only accessible for Date SDT type.")->FullDate();
}

void StructuredDocumentTag::SetFullDate(DateTime value) {
    GuardedProperties<SdtDate>(u"FullDate is only accessible for Date SDT type.")->SetFullDate(value);
    SdtContentUpdater::UpdateNonBoundDataContent(*this);
}

SdtDateStorageFormat StructuredDocumentTag::DateStorageFormat() const {
    return GuardedProperties<SdtDate>(u"DateStorageFormat is only accessible for Date SDT type.")
        ->StoreMappedDataAs();
}

void StructuredDocumentTag::SetDateStorageFormat(SdtDateStorageFormat value) {
    GuardedProperties<SdtDate>(u"DateStorageFormat is only accessible for Date SDT type.")
        ->SetStoreMappedDataAs(value);
    SdtContentUpdater::UpdateNonBoundDataContent(*this);
}

SdtCalendarType StructuredDocumentTag::CalendarType() const {
    return GuardedProperties<SdtDate>(u"CalendarType is only accessible for Date SDT type.")->CalendarType();
}

void StructuredDocumentTag::SetCalendarType(SdtCalendarType value) {
    GuardedProperties<SdtDate>(u"CalendarType is only accessible for Date SDT type.")->SetCalendarType(value);
    SdtContentUpdater::UpdateNonBoundDataContent(*this);
}

// Building-block gallery: readable on a document-part object too, writable on a gallery only.

String StructuredDocumentTag::BuildingBlockGallery() const {
    return GuardedProperties<SdtDocPart>(
               u"BuildingBlockType is only accessible for BuildingBlockGallery SDT type.")
        ->BuildingBlockType();
}

void StructuredDocumentTag::SetBuildingBlockGallery(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GuardedProperties<SdtBuildingBlockGallery>(
        u"BuildingBlockType is only accessible for BuildingBlockGallery SDT type.")
        ->SetBuildingBlockType(value);
}

String StructuredDocumentTag::BuildingBlockCategory() const {
    return GuardedProperties<SdtDocPart>(
               u"BuildingBlockCategory is only accessible for BuildingBlockGallery SDT type.")
        ->BuildingBlockCategory();
}

void StructuredDocumentTag::SetBuildingBlockCategory(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GuardedProperties<SdtBuildingBlockGallery>(
        u"BuildingBlockCategory is only accessible for BuildingBlockGallery SDT type.")
        ->SetBuildingBlockCategory(value);
}

bool StructuredDocumentTag::Multiline() const {
    return GuardedProperties<SdtText>(u"Multiline is only accessible for Richtext and Plaintext SDT types.")
        ->IsMultiline();
}

void StructuredDocumentTag::SetMultiline(bool value) {
    GuardedProperties<SdtText>(u"Multiline is only accessible for Richtext and Plaintext SDT types.")
        ->SetIsMultiline(value);
}

// Presentation and placeholder.

void StructuredDocumentTag::SetAppearance(SdtAppearance value) {
    appearance_ = value;
    SdtContentUpdater::UpdateNonBoundDataContent(*this);
}

void StructuredDocumentTag::SetPlaceholderName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    // Looked up before the name is stored, so that a refused name leaves the control as it was.
    const String name = value.IsEmpty() ? placeholderName_ : value;
    BuildingBlocks::BuildingBlock* block =
        Document()->SdtPlaceholderManager().FindPlaceholder(name, GetSdtType(), false);
    if (!block)
        throw InvalidOperationException(
            u"BuildingBlock with such Name does not exist in the document glossary.");
    SetPlaceholderNameCore(value);
    if (!isShowingPlaceholderText_ && !xmlMapping_->IsEmpty())
        return;
    RemoveAllChildren();
    SdtContentHelper::InsertDefaultContent(*this, false);
}

// Kinds of control.

bool StructuredDocumentTag::IsSdtDocPart() const {
    const SdtType type = GetSdtType();
    return type == SdtType::BuildingBlockGallery || type == SdtType::DocPartObj;
}

bool StructuredDocumentTag::IsUpdateable() const {
    switch (GetSdtType()) {
        case SdtType::DropDownList:
        case SdtType::ComboBox:
        case SdtType::Date:
        case SdtType::Picture:
        case SdtType::RichText:
        case SdtType::PlainText:
        case SdtType::Checkbox:
        case SdtType::RepeatingSection:
            return true;
        default:
            return false;
    }
}

bool StructuredDocumentTag::CanBeUpdated() const {
    return GetAncestor(NodeType::Document) && Document()->NodeType() != NodeType::GlossaryDocument;
}

bool StructuredDocumentTag::NeedToUpdateContent() const {
    const auto* date = dynamic_cast<const SdtDate*>(controlProperties_.Get());
    return date && date->NeedToUpdateContent();
}

bool StructuredDocumentTag::IsDocxExtension() const {
    const SdtType type = GetSdtType();
    return type == SdtType::Checkbox || type == SdtType::EntityPicker || IsRepeatingSection() ||
           IsRepeatingSectionItem() || appearance_ != SdtAppearance::BoundingBox ||
           webExtensionRelationship_ != SdtWebExtensionRelationship::None || baseColor_.has_value() ||
           !themeColor_.IsNull() || xmlMapping_->IsDocx15Extension(type);
}

// Texts.

String StructuredDocumentTag::VisibleText() const {
    StringBuilder builder;
    auto* self = const_cast<StructuredDocumentTag*>(this);
    for (Node* node = self->NextPreOrder(this); node; node = node->NextPreOrder(this)) {
        if (node->NodeType() != NodeType::Run)
            continue;
        auto* run = static_cast<Run*>(node);
        if (run->IsDeleteRevision() || run->Font()->Hidden())
            continue;
        builder.Append(run->Text());
    }
    return builder.ToString();
}

String StructuredDocumentTag::ContentValue() const {
    const String text = GetText();
    int32_t start = 0;
    int32_t end = text.Length();
    while (start < end && SdtIsBreakCharacter(text[start]))
        ++start;
    while (end > start && SdtIsBreakCharacter(text[end - 1]))
        --end;
    return text.Substring(start, end - start);
}

void StructuredDocumentTag::RemoveSelfOnly(bool updateMappedContent) {
    if (updateMappedContent)
        xmlMapping_->UpdateContent();
    if (!ParentNode())
        throw InvalidOperationException(u"This node is not attached to any document");
    NodeUtil::ResetDisplacedAnnotationReferences(this, 1);
    CoreRemoveSelfOnly();
}

void StructuredDocumentTag::Clear() {
    throw NotSupportedException(u"Clearing a content control is not supported yet.");
}

// Restructuring.

void StructuredDocumentTag::SetLevel(MarkupLevel value) {
    auto probe = MakeRef<StructuredDocumentTag>(Document(), value);
    if (CompositeNode* parent = ParentNode(); parent && !parent->CanInsert(probe.Get()))
        throw InvalidOperationException(u"Cannot change markup level.");
    // Every check comes before any assignment, so that a refusal changes no level. The nested
    // controls' own controls are checked as their parent takes the new level too.
    std::vector<StructuredDocumentTag*> controls;
    for (Node* node = NextPreOrder(this); node; node = node->NextPreOrder(this)) {
        if (node->NodeType() == NodeType::StructuredDocumentTag)
            controls.push_back(static_cast<StructuredDocumentTag*>(node));
    }
    controls.push_back(this);
    for (StructuredDocumentTag* control : controls) {
        for (Node* child = control->FirstChild(); child; child = child->NextSibling()) {
            if (child->NodeType() != NodeType::StructuredDocumentTag && !probe->CanInsert(child))
                throw InvalidOperationException(u"Cannot change markup level.");
        }
    }
    for (StructuredDocumentTag* control : controls)
        control->level_ = value;
}

void StructuredDocumentTag::ConvertToBlock() {
    auto* paragraph = static_cast<Paragraph*>(GetAncestor(NodeType::Paragraph));
    if (!paragraph)
        throw InvalidOperationException(u"The content control is not inside a paragraph.");
    // The paragraph is split among its siblings, so it must have a parent.
    if (!paragraph->ParentNode())
        throw InvalidOperationException(u"This node is not attached to any document");
    Ref<StructuredDocumentTag> self(this);
    Ref<Paragraph> keepParagraph(paragraph);
    // Only a control standing directly in the paragraph can split it.
    Node* inParagraph = this;
    while (inParagraph->ParentNode() != paragraph)
        inParagraph = inParagraph->ParentNode();
    auto onlyBookmarks = [](Node* from, bool forward) {
        for (Node* node = from; node; node = forward ? node->NextSibling() : node->PreviousSibling()) {
            if (!NodeUtil::IsBookmarkNode(node))
                return false;
        }
        return true;
    };
    if (!onlyBookmarks(inParagraph->PreviousSibling(), false)) {
        auto before = MakeRef<Paragraph>(Document());
        while (paragraph->FirstChild() != inParagraph)
            before->AppendChild(paragraph->FirstChild());
        paragraph->ParentNode()->InsertBefore(before.Get(), paragraph);
    }
    if (!onlyBookmarks(inParagraph->NextSibling(), true)) {
        Ref<Node> clone = paragraph->Clone(false);
        auto* after = static_cast<Paragraph*>(clone.Get());
        while (inParagraph->NextSibling())
            after->AppendChild(inParagraph->NextSibling());
        paragraph->ParentNode()->InsertAfter(after, paragraph);
    }
    while (paragraph->FirstChild() != inParagraph)
        paragraph->ParentNode()->InsertBefore(paragraph->FirstChild(), paragraph);
    while (inParagraph->NextSibling())
        paragraph->ParentNode()->InsertAfter(paragraph->LastChild(), paragraph);
    Node* reference = paragraph->FirstChild();
    while (Node* child = FirstChild())
        paragraph->InsertBefore(child, reference);
    Remove();
    SetLevel(MarkupLevel::Block);
    paragraph->ParentNode()->InsertBefore(this, paragraph);
    AppendChild(paragraph);
}

void StructuredDocumentTag::InsertDefaultContentIfEmpty() {
    if (!xmlMapping_->IsEmpty())
        return;
    Node* first = FirstNonMarkupCompositeDescendant();
    bool isEmpty = false;
    if (first) {
        auto* composite = static_cast<CompositeNode*>(first);
        bool onlyAnnotations = true;
        for (Node* child = composite->FirstChild(); child && onlyAnnotations; child = child->NextSibling())
            onlyAnnotations = NodeUtil::IsCrossStructureAnnotation(child);
        isEmpty = first == LastNonMarkupCompositeDescendant() && onlyAnnotations &&
                  first->NodeType() == NodeType::Paragraph;
    } else {
        isEmpty = !HasNonMarkupNonAnnotationDescendant();
    }
    if (!isEmpty)
        return;
    isShowingPlaceholderText_ = true;
    const SdtType type = GetSdtType();
    if (Placeholder() || type == SdtType::Picture || type == SdtType::Checkbox) {
        if (first && first->ParentNode()) {
            Ref<Node> keep(first);
            auto* composite = static_cast<CompositeNode*>(first);
            CompositeNode* parent = first->ParentNode();
            while (Node* child = composite->FirstChild())
                parent->InsertBefore(child, first);
            first->Remove();
        }
        SdtContentHelper::InsertDefaultContent(*this, true);
        return;
    }
    CompositeNode* target = first ? static_cast<CompositeNode*>(first) : this;
    SdtContentHelper::InsertContentForEmptySdt(*target, *contentsRunPr_,
                                               !first && level_ == MarkupLevel::Block, *endCharacterRunPr_);
}

Node* StructuredDocumentTag::ConvertToRange(Node* lastNode, bool insertAfter) {
    if (!lastNode)
        throw ArgumentNullException(u"lastNode");
    CompositeNode* parent = ParentNode();
    // The end mark stands beside `lastNode`, which must stay in the tree when this node goes.
    if (!parent || !lastNode->ParentNode() || lastNode == this)
        throw InvalidOperationException(u"This node is not attached to any document");
    Ref<StructuredDocumentTag> self(this);
    Ref<Node> keepLast(lastNode);
    auto start = MakeRef<StructuredDocumentTagRangeStart>(Document(), this);
    InsertNext(start.Get());
    Node* previous = start.Get();
    while (Node* child = FirstChild()) {
        parent->InsertAfter(child, previous);
        previous = child;
    }
    Remove();
    auto end = MakeRef<StructuredDocumentTagRangeEnd>(Document(), start->Id());
    CompositeNode* lastParent = lastNode->ParentNode();
    if (insertAfter)
        lastParent->InsertAfter(end.Get(), lastNode);
    else
        lastParent->InsertBefore(end.Get(), lastNode);
    return start.Get();
}

void StructuredDocumentTag::ConvertOuterSdtsToRanges(Node* node) {
    std::vector<Ref<StructuredDocumentTag>> controls;
    for (Node* each = node; each; each = each->ParentNode()) {
        if (each->NodeType() == NodeType::StructuredDocumentTag)
            controls.emplace_back(static_cast<StructuredDocumentTag*>(each));
    }
    // Outermost first.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        StructuredDocumentTag& control = **it;
        if (Node* last = control.LastChild())
            control.ConvertToRange(last, true);
    }
}

bool StructuredDocumentTag::IsRangeValid(const Node* start, const Node* end) noexcept {
    return start && end && start->ParentNode() && end->ParentNode() &&
           start->ParentNode()->NodeType() == NodeType::Body &&
           end->ParentNode()->NodeType() == NodeType::Body;
}

bool StructuredDocumentTag::HasNonMarkupNonAnnotationDescendant() const noexcept {
    for (Node* node = NextPreOrder(this); node; node = node->NextPreOrder(this)) {
        if (!NodeUtil::IsMarkupNode(node) && !NodeUtil::IsCrossStructureAnnotation(node))
            return true;
    }
    return false;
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
