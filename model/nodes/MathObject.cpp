#include "model/nodes/MathObject.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/OfficeMath.h"

namespace Quiren::Tarnel::Math {

namespace {

using T = MathObjectType;

constexpr T kArgumentOnly[] = {T::Argument};
constexpr T kOMathOnly[] = {T::OMath};
constexpr T kFractionParts[] = {T::Numerator, T::Denominator};
constexpr T kFunctionParts[] = {T::Argument, T::FunctionName};
constexpr T kLimitParts[] = {T::Argument, T::Limit};
constexpr T kMatrixParts[] = {T::MatrixRow};
constexpr T kScriptParts[] = {T::Argument, T::SubscriptPart, T::SuperscriptPart};
constexpr T kRadicalParts[] = {T::Argument, T::Degree};
constexpr T kSubscriptParts[] = {T::Argument, T::SubscriptPart};
constexpr T kSuperscriptParts[] = {T::Argument, T::SuperscriptPart};

constexpr T kArgumentTypes[] = {T::Degree,       T::Argument, T::Denominator,   T::Numerator,
                                T::FunctionName, T::Limit,    T::SubscriptPart, T::SuperscriptPart};

}  // namespace

const AttrCollection& MathObject::Defaults() {
    static const MathObjectOMath* defaults = [] {
        auto* d = new MathObjectOMath();
        d->SetAttr(kJustification, AttrValue::FromEnum(OfficeMathJustification::CenterGroup));
        d->SetAttr(kBarPosition, AttrValue::FromEnum(MathPosition::Bottom));
        d->SetAttr(kAccentCharacter, AttrValue::FromChar(u'\u0302'));
        d->SetAttr(kNAryCharacter, AttrValue::FromChar(u'\u222B'));
        for (int32_t key : {kHideBottomEdge,
                            kHideTopEdge,
                            kHideLeftEdge,
                            kHideRightEdge,
                            kStrikeBLTR,
                            kStrikeH,
                            kStrikeTLBR,
                            kStrikeV,
                            kIsOperatorEmulation,
                            kIsAlignmentPoint,
                            kIsDifferential,
                            kGrowToMatchOperand,
                            kIsMaximumDistribution,
                            kIsObjectDistribution,
                            kIsTransparent,
                            kIsZeroAscent,
                            kIsZeroDescent,
                            kIsZeroWidth,
                            kIsHidePlaceholders,
                            kIsHideSubscript,
                            kIsHideSuperscript,
                            kIsHideDegree,
                            kIsAlignScripts})
            d->SetAttr(key, AttrValue::FromBool(false));
        d->SetAttr(kIsUnbreakable, AttrValue::FromBool(true));
        d->SetAttr(kIsShown, AttrValue::FromBool(true));
        d->SetAttr(kBeginningCharacter, AttrValue::FromChar(u'('));
        d->SetAttr(kEndingCharacter, AttrValue::FromChar(u')'));
        d->SetAttr(kSeparatorCharacter, AttrValue::FromChar(u'\u2502'));
        d->SetAttr(kDelimiterShape, AttrValue::FromEnum(MathDelimiterShape::Centered));
        d->SetAttr(kBaseJustification, AttrValue::FromEnum(MathBaseJustification::Center));
        d->SetAttr(kRowSpacing, AttrValue::FromInt32(0));
        d->SetAttr(kRowSpacingRule, AttrValue::FromEnum(MathSpacingRule::Single));
        d->SetAttr(kGroupCharacter, AttrValue::FromChar(u'\u23DF'));
        d->SetAttr(kGroupCharacterPosition, AttrValue::FromEnum(MathPosition::Bottom));
        d->SetAttr(kVerticalJustification, AttrValue::FromEnum(MathVerticalJustification::Top));
        d->SetAttr(kFractionType, AttrValue::FromEnum(MathFractionType::Bar));
        d->SetAttr(kMinimumColumnWidth, AttrValue::FromInt32(0));
        d->SetAttr(kColumnSpacingRule, AttrValue::FromEnum(MathSpacingRule::Single));
        d->SetAttr(kColumnGap, AttrValue::FromInt32(0));
        d->SetAttr(kLimitLocation, AttrValue::FromEnum(MathLimitLocation::Undefined));
        d->MakeImmortal();
        return d;
    }();
    return *defaults;
}

void MathObject::SetOrRemove(int32_t key, AttrValue value) {
    AttrValue defaultValue = Defaults().GetDirectAttr(key);
    bool isDefault = !defaultValue.IsNull() && defaultValue == value;
    SetAttr(key, std::move(value), !isDefault);
}

std::span<const MathObjectType> MathObject::PartTypes() const {
    switch (MathObjectType()) {
        case T::OMathPara:
            return kOMathOnly;
        case T::Fraction:
            return kFractionParts;
        case T::Function:
            return kFunctionParts;
        case T::LowerLimit:
        case T::UpperLimit:
            return kLimitParts;
        case T::Matrix:
            return kMatrixParts;
        case T::NAry:
        case T::PreSubSuperscript:
        case T::SubSuperscript:
            return kScriptParts;
        case T::Radical:
            return kRadicalParts;
        case T::Subscript:
            return kSubscriptParts;
        case T::Superscript:
            return kSuperscriptParts;
        default:
            return kArgumentOnly;
    }
}

bool MathObject::CanInsert(const Node* child) const {
    if (!NeedsMathObjectArgumentWrapper())
        return CanBeMathArgument(child);
    if (!child || child->NodeType() != NodeType::OfficeMath)
        return false;
    Math::MathObjectType type = static_cast<const OfficeMath*>(child)->MathObjectType();
    std::span<const Math::MathObjectType> parts = PartTypes();
    return std::find(parts.begin(), parts.end(), type) != parts.end();
}

bool MathObject::CanBeMathArgument(const Node* node) {
    if (!node)
        return false;
    NodeType t = node->NodeType();
    if ((t >= NodeType::BookmarkStart && t <= NodeType::SmartTag) || t == NodeType::CommentRangeStart ||
        t == NodeType::CommentRangeEnd)
        return true;
    if (t == NodeType::StructuredDocumentTag) {
        auto* markup = dynamic_cast<const IMarkupNode*>(node);
        return markup && markup->Level() == Markup::MarkupLevel::Inline;
    }
    if (t == NodeType::OfficeMath) {
        const MathObject* object = static_cast<const OfficeMath*>(node)->MathObject();
        return object && object->CanBeArgument();
    }
    return false;
}

MathObjectArgumentBase::MathObjectArgumentBase(Math::MathObjectType type) : type_(type) {
    if (std::find(std::begin(kArgumentTypes), std::end(kArgumentTypes), type) == std::end(kArgumentTypes))
        throw InvalidOperationException(u"Please report exception");
}

void MathObjectArgumentBase::SetArgumentSize(int32_t value) noexcept {
    int32_t clamped = std::clamp(value, -2, 2);
    if (clamped != 0)
        argumentSize_ = clamped;
}

char16_t MathObjectAccent::ValidateCharacter(char16_t value) noexcept {
    if (value < 0x0300)
        return 0x0300;
    if (value > 0x036F && value < 0x20D0)
        return value < 0x121F ? 0x036F : 0x20D0;
    if (value <= 0x20EF)
        return value;
    if ((value >= 0x2190 && value <= 0x21FF) || (value >= 0x2300 && value <= 0x23FF))
        return value;
    return 0x20EF;
}

bool MathObjectAccent::IsValidAccent(char16_t value) noexcept {
    return (value >= 0x0300 && value <= 0x036F) || (value >= 0x20D0 && value <= 0x20EF) ||
           (value >= 0x2190 && value <= 0x21FF) || (value >= 0x2300 && value <= 0x23FF);
}

void MathObjectBox::SetIsOperatorEmulation(bool value) {
    SetOrRemove(kIsOperatorEmulation, AttrValue::FromBool(value));
    if (!value)
        Remove(kIsAlignmentPoint);
}

void MathObjectBox::SetLineBreak(Ref<MathLineBreak> value) {
    bool present = value != nullptr;
    SetAttr(kLineBreak, AttrValue::FromObject(std::move(value)), present);
}

Ref<AttrCollection> MathObjectMatrix::CloneCore() const {
    Ref<AttrCollection> copy = AttrCollection::CloneCore();
    auto* matrix = static_cast<MathObjectMatrix*>(copy.Get());
    matrix->columns_ = columns_->Clone();
    matrix->isEqArray_ = isEqArray_;
    return copy;
}

}  // namespace Quiren::Tarnel::Math
