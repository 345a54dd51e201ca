// A content control; it stands at the level its markup level names and accepts what that level
// allows. It owns its control properties (which fix its type), its XML mapping and the run
// properties of its contents and of its end mark; those also carry its tracked revisions.
#pragma once

#include <optional>

#include "drawing/DrColor.h"
#include "model/formatting/RunPr.h"
#include "model/markup/SdtAppearance.h"
#include "model/markup/SdtControlProperties.h"
#include "model/markup/SdtType.h"
#include "model/markup/XmlMapping.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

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
      public IMarkupNode {
public:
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
    // Made block-level when the content read inside an inline control holds paragraphs.
    void SetLevel(MarkupLevel value) noexcept { level_ = value; }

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
    // FIXME: refreshes the content that is not bound to XML once content editing exists.
    void SetAppearance(SdtAppearance value) noexcept { appearance_ = value; }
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

    // Repairs the content so that its last child suits the tag's level, before a caller looks
    // at that last child.
    // FIXME: does nothing until content controls carry their content rules.
    void EnsureCorrectLastChild() noexcept {}

protected:
    // A copy has its own control properties, mapping and run properties; its id is a fresh one of
    // the document when the source has one.
    StructuredDocumentTag(const StructuredDocumentTag& other);
    friend CompositeNodeOf;

private:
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
};

}  // namespace Quiren::Tarnel::Markup
