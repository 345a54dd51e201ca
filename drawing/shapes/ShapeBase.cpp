#include "drawing/shapes/ShapeBase.h"

#include <initializer_list>
#include <utility>

#include "base/core/Exceptions.h"
#include "drawing/shapes/ShapeTypeLibrary.h"
#include "drawing/shapes/VmlNode.h"
#include "model/formatting/AttrCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Drawing {

namespace {

// The signature-line provider id a new signature line gets: the empty GUID, braced, upper case.
constexpr std::u16string_view kEmptyProviderId = u"{00000000-0000-0000-0000-000000000000}";

bool TypeInRanges(ShapeType type, std::initializer_list<std::pair<int32_t, int32_t>> ranges) noexcept {
    const auto value = static_cast<int32_t>(type);
    for (const auto& [first, last] : ranges)
        if (value >= first && value <= last)
            return true;
    return false;
}

}  // namespace

ShapeBase::ShapeBase(DocumentBase* document, ShapeMarkupLanguage markupLanguage)
    : CompositeNode(document), markupLanguage_(markupLanguage) {
    if (document)
        SetId(document->GetNextShapeId());
}

ShapeBase::ShapeBase(const ShapeBase& other)
    : CompositeNode(other),
      shapePr_(other.shapePr_),
      runPr_(other.runPr_ ? AttrCollection::Clone(*other.runPr_) : nullptr),
      hyperlinkAddress_(other.hyperlinkAddress_),
      hyperlinkSubAddress_(other.hyperlinkSubAddress_),
      textboxId_(other.textboxId_),
      linkedTextboxId_(other.linkedTextboxId_),
      linkedTextboxSeq_(other.linkedTextboxSeq_),
      chartAnchor_(other.chartAnchor_),
      markupLanguage_(other.markupLanguage_),
      isFallback_(other.isFallback_),
      boundsForRelativeSize_(other.boundsForRelativeSize_),
      effectiveCoordSize_(other.effectiveCoordSize_) {
    // FIXME: the DrawingML node is cloned for the copy once the DrawingML tree exists; until then a
    // copy answers through its own VmlNode.
}

void ShapeBase::SetShapePr(Ref<Drawing::ShapePr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    shapePr_.pr = std::move(value);
}

AttrValue ShapeBase::FetchShapeAttr(int32_t key) const {
    AttrValue direct = GetDirectShapeAttr(key);
    return direct.IsNull() ? FetchInheritedShapeAttr(key) : direct;
}

AttrValue ShapeBase::FetchInheritedShapeAttr(int32_t key) const {
    if (const Drawing::ShapePr* shapeTypePr =
            ShapeTypeLibrary::GetShapeTypePr(static_cast<int32_t>(ShapeType()))) {
        AttrValue value = shapeTypePr->GetDirectAttr(key);
        if (!value.IsNull())
            return value;
    }
    const Drawing::ShapePr& defaults = Drawing::ShapePr::Defaults();
    const int32_t index = defaults.IndexOfKey(key);
    return index < 0 ? AttrValue() : defaults.GetByIndex(index);
}

void ShapeBase::SetDmlNode(Ref<Graphic> node) noexcept {
    dmlNode_ = node;
    graphicData_ = std::move(node);
}

Graphic& ShapeBase::GraphicData() const {
    if (!graphicData_)
        graphicData_ = VmlNode::Create(const_cast<ShapeBase*>(this));
    return *graphicData_;
}

void ShapeBase::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GraphicData().SetName(value);
}

void ShapeBase::SetAlternativeText(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GraphicData().SetAlternativeText(value);
}

void ShapeBase::SetTitle(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GraphicData().SetTitle(value);
}

void ShapeBase::SetScreenTip(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    SetShapeAttrInternal(ShapePr::kScreenTip, AttrValue::FromString(value));
}

void ShapeBase::SetHRef(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    GraphicData().SetHRef(value);
}

void ShapeBase::SetTarget(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    SetShapeAttrInternal(ShapePr::kTarget, AttrValue::FromString(value));
}

Paragraph* ShapeBase::ParentParagraph() const noexcept {
    CompositeNode* parent = ParentNode();
    return parent && parent->NodeType() == NodeType::Paragraph ? static_cast<Paragraph*>(parent) : nullptr;
}

bool ShapeBase::IsTopLevel() const noexcept {
    const Node* parent = ParentNode();
    return !parent || (parent->NodeType() != NodeType::GroupShape && parent->NodeType() != NodeType::Shape);
}

void ShapeBase::SetIsSignatureLine(bool value) {
    if (IsSignatureLine() == value)
        return;
    SetShapeAttrInternal(ShapePr::kIsSignatureLine, AttrValue::FromBool(value));
    if (value)
        SetShapeAttrInternal(ShapePr::kSignatureLineProviderId,
                             AttrValue::FromString(String(kEmptyProviderId)));
}

bool ShapeBase::IsCalloutShapeType() const {
    return TypeInRanges(ShapeType(), {{41, 52}, {61, 63}, {77, 83}, {106, 106}, {178, 181}});
}

bool ShapeBase::IsConnectorShapeType() const {
    return TypeInRanges(ShapeType(), {{32, 40}, {120, 120}, {177, 177}});
}

bool ShapeBase::IsBracket() const {
    return TypeInRanges(ShapeType(), {{85, 86}, {185, 185}});
}

bool ShapeBase::IsBrace() const {
    return TypeInRanges(ShapeType(), {{87, 88}, {186, 186}});
}

bool ShapeBase::CanHaveFillImage() const {
    const Drawing::ShapeType type = ShapeType();
    return type != Drawing::ShapeType::Image && type != Drawing::ShapeType::CustomShape &&
           type != Drawing::ShapeType::NonPrimitive && !IsOle();
}

bool ShapeBase::IsAllowedShapeTypes(Drawing::ShapeType type) noexcept {
    return type != Drawing::ShapeType::NonPrimitive && type != Drawing::ShapeType::CustomShape &&
           type != Drawing::ShapeType::OleControl && type != Drawing::ShapeType::OleObject;
}

void ShapeBase::SetIsInline(bool value) {
    if (value)
        SetWrapType(Drawing::WrapType::Inline);
    else if (WrapType() == Drawing::WrapType::Inline)
        SetWrapType(Drawing::WrapType::None);
}

}  // namespace Quiren::Tarnel::Drawing
