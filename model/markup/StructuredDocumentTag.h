// A content control; it stands at the level its markup level names and accepts what that level
// allows. It owns its control properties (which fix its type), its XML mapping and the run
// properties of its contents and of its end mark; those also carry its tracked revisions.
#pragma once

#include <optional>

#include "base/core/DateTime.h"
#include "base/core/OwnedObject.h"
#include "drawing/DrColor.h"
#include "model/formatting/Font.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/markup/SdtAppearance.h"
#include "model/markup/SdtControlProperties.h"
#include "model/markup/SdtType.h"
#include "model/markup/XmlMapping.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {
class Style;
}
namespace Quiren::Tarnel::BuildingBlocks {
class BuildingBlock;
}
namespace Quiren::Tarnel::Revisions {
class EditRevision;
class MoveRevision;
}  // namespace Quiren::Tarnel::Revisions

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag
    : public CompositeNodeOf<StructuredDocumentTag, CompositeNode, NodeType::StructuredDocumentTag,
                             &DocumentVisitor::VisitStructuredDocumentTagStart,
                             &DocumentVisitor::VisitStructuredDocumentTagEnd>,
      public IMarkupNode,
      public IRunAttrSource {
public:
    // A complete control of `type` at `level`: its type's properties, its default placeholder (from
    // the document's glossary, made there when missing) and default content, and a fresh id.
    // ArgumentException "Creation of such SdtType is not allowed." for None, Bibliography,
    // Equation, DocPartObj, EntityPicker and values outside the type list; ArgumentException "Can
    // not create such SdtType at this level." for a type the level does not take;
    // ArgumentOutOfRangeException ("level") for a level outside Inline..Cell. The type is checked
    // first; a refused control touches nothing.
    StructuredDocumentTag(DocumentBase* document, SdtType type, MarkupLevel level);
    // An empty control without a type (SdtEmpty), with id -1, for readers to fill.
    StructuredDocumentTag(DocumentBase* document, MarkupLevel level)
        : CompositeNodeOf(document),
          level_(level),
          controlProperties_(MakeRef<SdtEmpty>()),
          xmlMapping_(MakeRef<Markup::XmlMapping>()),
          contentsRunPr_(RunPr::Create()),
          endCharacterRunPr_(RunPr::Create()) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override {
        return NodeUtil::CanInsertIntoMarkupNode(this, newChild);
    }
    // IMarkupNode:
    [[nodiscard]] MarkupLevel Level() const override { return level_; }
    // IRunAttrSource: the contents run properties. A value set on a check box also goes to its
    // symbol run, which keeps the symbol font of its state.
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
        return contentsRunPr_->GetDirectRunAttr(key);
    }
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const override {
        return contentsRunPr_->GetDirectRunAttr(key, revisionsView);
    }
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override {
        return contentsRunPr_->FetchInheritedRunAttr(key);
    }
    void SetRunAttr(int32_t key, AttrValue value) override;
    void RemoveRunAttr(int32_t key) override { contentsRunPr_->Remove(key); }
    void ClearRunAttrs() override { contentsRunPr_->Clear(); }
    [[nodiscard]] DocumentBase* FacadeDocument() const noexcept override { return Document(); }
    // Facades over the contents formatting and over the end mark's formatting; made on first use
    // and kept (a copy of the control makes its own).
    [[nodiscard]] Font* ContentsFont();
    [[nodiscard]] Font* EndCharacterFont();
    // The character style of the contents: the style of the stored index (Default Paragraph Font
    // when none), or the paragraph style a character style is linked to; null for a style of
    // another kind.
    [[nodiscard]] Tarnel::Style* Style() const;
    // Applies `value`, or the character style linked to it. ArgumentNullException "value" for
    // null; ArgumentException "This style belongs to a different document."; InvalidOperationException
    // "Cannot apply this style to the SDT: Style should be a character or a linked one.".
    void SetStyle(Tarnel::Style* value);
    // The name of Style, null without one. The setter fetches the style by name
    // (InvalidOperationException "Cannot find style '{0}'." for an unknown name).
    [[nodiscard]] String StyleName() const;
    void SetStyleName(const String& value);
    // `style` when it is a character style, else its linked style when that is one, else null.
    [[nodiscard]] static Tarnel::Style* GetCharacterStyle(Tarnel::Style* style);
    // Stores the level without looking at parent or children (readers, which fix the content
    // afterwards).
    void SetLevelUnchecked(MarkupLevel value) noexcept { level_ = value; }

    // Identity. The id is -1 while the control has none.
    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    // Takes `value` when the document has not handed it out yet, otherwise a fresh id.
    void SetId(int32_t value);
    // Stores the id without registering it.
    void SetIdExplicitly(int32_t value) noexcept { id_ = value; }
    // Gives the control a fresh id of its document when it has none.
    void UpdateId();
    [[nodiscard]] const String& Tag() const noexcept { return tag_; }
    // Null raises the argument-null error naming "value".
    void SetTag(const String& value);
    [[nodiscard]] const String& Title() const noexcept { return title_; }
    // Null raises the argument-null error naming "value".
    void SetTitle(const String& value);
    [[nodiscard]] SdtType GetSdtType() const { return controlProperties_->Type(); }

    // The type object; never null. Setting null is ignored.
    [[nodiscard]] SdtControlProperties* ControlProperties() const noexcept {
        return controlProperties_.Get();
    }
    void SetControlProperties(Ref<SdtControlProperties> value);
    // The items of a drop-down list or combo box; InvalidOperationException "ListItems is only
    // accessible for ComboBox or DropDownList SDT types." for any other type.
    [[nodiscard]] SdtListItemCollection* ListItems() const;

    // Members of some types only: each raises InvalidOperationException "<member> is only
    // accessible for <types> SDT type(s)." on a control of another type, changing nothing.
    // Check box: the state and the symbols of both states; setting either refreshes the symbol.
    [[nodiscard]] bool Checked() const;
    void SetChecked(bool value);
    void SetCheckedSymbol(int32_t characterCode, const String& fontName);
    void SetUncheckedSymbol(int32_t characterCode, const String& fontName);
    // The first run shows exactly the checked symbol.
    [[nodiscard]] bool ContentChecked() const;
    // Date: the language id (-1 for none), the display format (null raises ArgumentNullException
    // "value"), the date (DateTime::MinValue() for none), the stored form and the calendar.
    [[nodiscard]] int32_t DateDisplayLocale() const;
    void SetDateDisplayLocale(int32_t value);
    [[nodiscard]] String DateDisplayFormat() const;
    void SetDateDisplayFormat(const String& value);
    [[nodiscard]] DateTime FullDate() const;
    void SetFullDate(DateTime value);
    [[nodiscard]] SdtDateStorageFormat DateStorageFormat() const;
    void SetDateStorageFormat(SdtDateStorageFormat value);
    [[nodiscard]] SdtCalendarType CalendarType() const;
    void SetCalendarType(SdtCalendarType value);
    // Building-block gallery (read also on a document-part object); null raises
    // ArgumentNullException "value".
    [[nodiscard]] String BuildingBlockGallery() const;
    void SetBuildingBlockGallery(const String& value);
    [[nodiscard]] String BuildingBlockCategory() const;
    void SetBuildingBlockCategory(const String& value);
    // Rich and plain text.
    [[nodiscard]] bool Multiline() const;
    void SetMultiline(bool value);
    [[nodiscard]] Markup::XmlMapping* XmlMapping() const noexcept { return xmlMapping_.Get(); }

    // Flags kept and written back.
    [[nodiscard]] bool LockContentControl() const noexcept { return lockContentControl_; }
    void SetLockContentControl(bool value) noexcept { lockContentControl_ = value; }
    [[nodiscard]] bool LockContents() const noexcept { return lockContents_; }
    void SetLockContents(bool value) noexcept { lockContents_ = value; }
    [[nodiscard]] bool IsShowingPlaceholderText() const noexcept { return isShowingPlaceholderText_; }
    void SetIsShowingPlaceholderText(bool value) noexcept { isShowingPlaceholderText_ = value; }
    [[nodiscard]] bool IsTemporary() const noexcept { return isTemporary_; }
    void SetIsTemporary(bool value) noexcept { isTemporary_ = value; }
    [[nodiscard]] int32_t Label() const noexcept { return label_; }
    void SetLabel(int32_t value) noexcept {
        label_ = value;
        isLabelDefined_ = true;
    }
    [[nodiscard]] bool IsLabelDefined() const noexcept { return isLabelDefined_; }
    [[nodiscard]] int32_t TabIndex() const noexcept { return tabIndex_; }
    void SetTabIndex(int32_t value) noexcept { tabIndex_ = value; }
    [[nodiscard]] SdtAppearance Appearance() const noexcept { return appearance_; }
    // Stores the appearance and refreshes the content that is not bound to XML.
    void SetAppearance(SdtAppearance value);
    // Stores the appearance only (readers).
    void SetAppearanceInternal(SdtAppearance value) noexcept { appearance_ = value; }
    [[nodiscard]] SdtWebExtensionRelationship WebExtensionRelationship() const noexcept {
        return webExtensionRelationship_;
    }
    void SetWebExtensionRelationship(SdtWebExtensionRelationship value) noexcept {
        webExtensionRelationship_ = value;
    }

    // Colour: the base colour as read or set, and the theme colour, shade and tint as the texts
    // read (null when absent).
    [[nodiscard]] const std::optional<Quiren::Drawing::DrColor>& BaseColor() const noexcept {
        return baseColor_;
    }
    void SetBaseColor(std::optional<Quiren::Drawing::DrColor> value) noexcept { baseColor_ = value; }
    // The base colour, or the empty colour.
    [[nodiscard]] Quiren::Drawing::DrColor Color() const noexcept {
        return baseColor_.value_or(Quiren::Drawing::DrColor::Empty());
    }
    // Sets the base colour; the theme colour stays.
    void SetColor(Quiren::Drawing::DrColor value) noexcept { baseColor_ = value; }
    [[nodiscard]] const String& ThemeColor() const noexcept { return themeColor_; }
    void SetThemeColor(const String& value) { themeColor_ = value; }
    [[nodiscard]] const String& ThemeShade() const noexcept { return themeShade_; }
    void SetThemeShade(const String& value) { themeShade_ = value; }
    [[nodiscard]] const String& ThemeTint() const noexcept { return themeTint_; }
    void SetThemeTint(const String& value) { themeTint_ = value; }

    // The name of the glossary building block shown while the control is empty; null when none.
    [[nodiscard]] const String& PlaceholderName() const noexcept { return placeholderName_; }
    // Keeps `value` when it has characters; otherwise the name stays.
    void SetPlaceholderNameCore(const String& value);
    // Names the glossary building block to show while empty and, unless the control shows its own
    // content bound to XML, shows it. Null raises ArgumentNullException "value"; an empty name
    // keeps the stored one (and resolves it again). A name no block has raises
    // InvalidOperationException "BuildingBlock with such Name does not exist in the document
    // glossary." and changes nothing (looked up before the name is stored).
    void SetPlaceholderName(const String& value);
    // The building block of the glossary document (the main document's, or the one holding the
    // control) that the placeholder name names; null without a name, glossary or such a block.
    // Defined with the document, which knows its glossary.
    [[nodiscard]] BuildingBlocks::BuildingBlock* Placeholder() const;

    // Never null; the setters replace the set.
    [[nodiscard]] RunPr* ContentsRunPr() const noexcept { return contentsRunPr_.Get(); }
    void SetContentsRunPr(Ref<RunPr> value);
    [[nodiscard]] RunPr* EndCharacterRunPr() const noexcept { return endCharacterRunPr_.Get(); }
    void SetEndCharacterRunPr(Ref<RunPr> value);

    // Tracked revisions of the control itself (on its contents run properties); null when none.
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const;
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const;
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const;
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const;

    // The control's content as a whole package in Flat OPC form, and its slimmed-down form (see
    // formats/docx/writer/OpcDocumentFragmentWriter.h, which defines these two).
    [[nodiscard]] String WordOpenXML();
    [[nodiscard]] String WordOpenXMLMinimal();

    [[nodiscard]] bool IsRepeatingSection() const { return GetSdtType() == SdtType::RepeatingSection; }
    [[nodiscard]] bool IsRepeatingSectionItem() const {
        return GetSdtType() == SdtType::RepeatingSectionItem;
    }
    // A building-block gallery or document-part object.
    [[nodiscard]] bool IsSdtDocPart() const;
    // The types whose content the XML binding rewrites.
    [[nodiscard]] bool IsUpdateable() const;
    // Inside a main document's tree (not a glossary's, not detached).
    [[nodiscard]] bool CanBeUpdated() const;
    // A date control whose date, format or locale changed since its content was written.
    [[nodiscard]] bool NeedToUpdateContent() const;
    // Whether saving the control needs the later markup extension.
    [[nodiscard]] bool IsDocxExtension() const;

    // Texts: the runs' text leaving out hidden and deleted runs; the node's text without leading
    // and trailing cell, paragraph and page break characters.
    [[nodiscard]] String VisibleText() const;
    [[nodiscard]] String ContentValue() const;

    // Replaces the control by its children, in order. InvalidOperationException "This node is not
    // attached to any document" without a parent. `updateMappedContent` first brings bound
    // content up to date.
    void RemoveSelfOnly() { RemoveSelfOnly(true); }
    void RemoveSelfOnly(bool updateMappedContent);
    // FIXME: clearing a control to its placeholder comes with the later content-control features;
    // raises NotSupportedException until then.
    void Clear();

    // Restructuring.
    // Changes the level of the control and of every control nested in it. InvalidOperationException
    // "Cannot change markup level." when the parent would refuse the control or a child of it or of
    // a nested control would not fit the new level; then nothing has changed.
    void SetLevel(MarkupLevel value);
    // Turns an inline control inside a paragraph into a block-level one holding that paragraph:
    // the content before and after it goes into paragraphs of its own. InvalidOperationException
    // "The content control is not inside a paragraph." without a paragraph ancestor, "This node is
    // not attached to any document" when that paragraph has no parent.
    void ConvertToBlock();
    // Fills an empty control that is not bound to XML with its placeholder or default content.
    void InsertDefaultContentIfEmpty();
    // Replaces the control by a ranged one whose start takes its place and whose end stands next to
    // `lastNode` (after it when `insertAfter`); returns the start. ArgumentNullException
    // ("lastNode") for null; InvalidOperationException "This node is not attached to any document"
    // when this node or `lastNode` has no parent, or `lastNode` is this node.
    Node* ConvertToRange(Node* lastNode, bool insertAfter);
    // Turns `node` (when a control) and every control around it into ranged ones, outermost first.
    static void ConvertOuterSdtsToRanges(Node* node);
    // Appends an empty paragraph when the content ends in a table whose last row is one cell merged
    // with the previous one (defined with tables).
    void EnsureCorrectLastChild();
    // Both nodes stand directly in bodies.
    [[nodiscard]] static bool IsRangeValid(const Node* start, const Node* end) noexcept;
    // A descendant that is neither markup nor a cross-structure annotation exists.
    [[nodiscard]] bool HasNonMarkupNonAnnotationDescendant() const noexcept;

protected:
    // A copy has its own control properties, mapping and run properties; its id is a fresh one of
    // the document when the source has one.
    StructuredDocumentTag(const StructuredDocumentTag& other);
    friend CompositeNodeOf;

private:
    // The properties of the wanted class, or InvalidOperationException "Please report exception."
    // without properties and `message` for another type.
    template <typename T>
    [[nodiscard]] T* GuardedProperties(const String& message) const;
    // Redraws the check box symbol and brings a bound value in line with the state.
    void RefreshCheckbox();

    // The end mark's formatting as a run attribute source, following EndCharacterRunPr when it is
    // replaced.
    class EndCharacterSource final : public IRunAttrSource {
    public:
        explicit EndCharacterSource(StructuredDocumentTag* owner) noexcept : owner_(owner) {}
        [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
            return owner_->endCharacterRunPr_->GetDirectRunAttr(key);
        }
        [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const override {
            return owner_->endCharacterRunPr_->GetDirectRunAttr(key, revisionsView);
        }
        [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override {
            return owner_->endCharacterRunPr_->FetchInheritedRunAttr(key);
        }
        void SetRunAttr(int32_t key, AttrValue value) override {
            owner_->endCharacterRunPr_->SetRunAttr(key, std::move(value));
        }
        void RemoveRunAttr(int32_t key) override { owner_->endCharacterRunPr_->Remove(key); }
        void ClearRunAttrs() override { owner_->endCharacterRunPr_->Clear(); }
        [[nodiscard]] DocumentBase* FacadeDocument() const noexcept override { return owner_->Document(); }

    private:
        StructuredDocumentTag* owner_;  // not owned: it owns this source
    };

    MarkupLevel level_;
    int32_t id_ = -1;
    String tag_ = u"";
    String title_ = u"";
    String placeholderName_;
    Ref<SdtControlProperties> controlProperties_;
    Ref<Markup::XmlMapping> xmlMapping_;
    Ref<RunPr> contentsRunPr_;
    Ref<RunPr> endCharacterRunPr_;
    std::optional<Quiren::Drawing::DrColor> baseColor_;
    String themeColor_;
    String themeShade_;
    String themeTint_;
    int32_t label_ = 0;
    int32_t tabIndex_ = 0;
    SdtAppearance appearance_ = SdtAppearance::BoundingBox;
    SdtWebExtensionRelationship webExtensionRelationship_ = SdtWebExtensionRelationship::None;
    bool isLabelDefined_ = false;
    bool isShowingPlaceholderText_ = false;
    bool isTemporary_ = false;
    bool lockContentControl_ = false;
    bool lockContents_ = false;
    EndCharacterSource endCharacterSource_{this};
    OwnedPtr<Font> contentsFont_;
    OwnedPtr<Font> endCharacterFont_;
};

}  // namespace Quiren::Tarnel::Markup
