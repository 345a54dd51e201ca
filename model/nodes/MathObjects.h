// The Office Math constructs and their properties. Each takes its arguments as children (see
// MathObject::CanInsert); the argument kinds each construct accepts are listed in MathObject.cpp.
#pragma once

#include "model/nodes/MathObject.h"

namespace Quiren::Tarnel::Math {

class MathObjectAccent final : public MathObjectOf<MathObjectAccent, MathObjectType::Accent> {
public:
    MathObjectAccent() noexcept = default;
    MathObjectAccent(const MathObjectAccent&) = default;
    [[nodiscard]] char16_t Character() const { return GetChar(kAccentCharacter); }
    // Stores ValidateCharacter(value).
    void SetCharacter(char16_t value) {
        SetOrRemove(kAccentCharacter, AttrValue::FromChar(ValidateCharacter(value)));
    }
    // The nearest combining mark: below U+0300 U+0300; up to U+121F U+036F; below U+20D0 U+20D0;
    // U+20D0-U+20EF, the arrows and the technical symbols kept; else U+20EF.
    [[nodiscard]] static char16_t ValidateCharacter(char16_t value) noexcept;
    [[nodiscard]] static bool IsValidAccent(char16_t value) noexcept;
};

class MathObjectBar final : public MathObjectOf<MathObjectBar, MathObjectType::Bar> {
public:
    MathObjectBar() noexcept = default;
    MathObjectBar(const MathObjectBar&) = default;
    [[nodiscard]] MathPosition Position() const { return GetEnum<MathPosition>(kBarPosition); }
    void SetPosition(MathPosition value) { SetOrRemove(kBarPosition, AttrValue::FromEnum(value)); }
};

class MathObjectBorderBox final : public MathObjectOf<MathObjectBorderBox, MathObjectType::BorderBox> {
public:
    MathObjectBorderBox() noexcept = default;
    MathObjectBorderBox(const MathObjectBorderBox&) = default;
    [[nodiscard]] bool HideTopEdge() const { return GetBool(kHideTopEdge); }
    void SetHideTopEdge(bool value) { SetOrRemove(kHideTopEdge, AttrValue::FromBool(value)); }
    [[nodiscard]] bool HideBottomEdge() const { return GetBool(kHideBottomEdge); }
    void SetHideBottomEdge(bool value) { SetOrRemove(kHideBottomEdge, AttrValue::FromBool(value)); }
    [[nodiscard]] bool HideLeftEdge() const { return GetBool(kHideLeftEdge); }
    void SetHideLeftEdge(bool value) { SetOrRemove(kHideLeftEdge, AttrValue::FromBool(value)); }
    [[nodiscard]] bool HideRightEdge() const { return GetBool(kHideRightEdge); }
    void SetHideRightEdge(bool value) { SetOrRemove(kHideRightEdge, AttrValue::FromBool(value)); }
    [[nodiscard]] bool StrikeH() const { return GetBool(kStrikeH); }
    void SetStrikeH(bool value) { SetOrRemove(kStrikeH, AttrValue::FromBool(value)); }
    [[nodiscard]] bool StrikeV() const { return GetBool(kStrikeV); }
    void SetStrikeV(bool value) { SetOrRemove(kStrikeV, AttrValue::FromBool(value)); }
    [[nodiscard]] bool StrikeBLTR() const { return GetBool(kStrikeBLTR); }
    void SetStrikeBLTR(bool value) { SetOrRemove(kStrikeBLTR, AttrValue::FromBool(value)); }
    [[nodiscard]] bool StrikeTLBR() const { return GetBool(kStrikeTLBR); }
    void SetStrikeTLBR(bool value) { SetOrRemove(kStrikeTLBR, AttrValue::FromBool(value)); }
    // The four hide flags: top, left, right, bottom.
    void SetAllEdge(bool value) {
        SetHideTopEdge(value);
        SetHideLeftEdge(value);
        SetHideRightEdge(value);
        SetHideBottomEdge(value);
    }
};

// Writers read the box's keys directly; the model offers the setters.
class MathObjectBox final : public MathObjectOf<MathObjectBox, MathObjectType::Box> {
public:
    MathObjectBox() noexcept = default;
    MathObjectBox(const MathObjectBox&) = default;
    // False also clears the alignment point.
    void SetIsOperatorEmulation(bool value);
    void SetIsAlignmentPoint(bool value) { SetOrRemove(kIsAlignmentPoint, AttrValue::FromBool(value)); }
    // Stored when not null, removed when null.
    void SetLineBreak(Ref<MathLineBreak> value);
    // False is stored and true (the default) removes the key, so a false read from a file stays.
    void SetIsUnbreakable(bool value) { SetAttr(kIsUnbreakable, AttrValue::FromBool(false), !value); }
    void SetIsDifferential(bool value) { SetOrRemove(kIsDifferential, AttrValue::FromBool(value)); }
};

class MathObjectDelimiter final : public MathObjectOf<MathObjectDelimiter, MathObjectType::Delimiter> {
public:
    MathObjectDelimiter() noexcept = default;
    MathObjectDelimiter(const MathObjectDelimiter&) = default;
    [[nodiscard]] char16_t BeginningCharacter() const { return GetChar(kBeginningCharacter); }
    void SetBeginningCharacter(char16_t value) {
        SetOrRemove(kBeginningCharacter, AttrValue::FromChar(value));
    }
    [[nodiscard]] char16_t EndingCharacter() const { return GetChar(kEndingCharacter); }
    void SetEndingCharacter(char16_t value) { SetOrRemove(kEndingCharacter, AttrValue::FromChar(value)); }
    [[nodiscard]] char16_t SeparatorCharacter() const { return GetChar(kSeparatorCharacter); }
    void SetSeparatorCharacter(char16_t value) {
        SetOrRemove(kSeparatorCharacter, AttrValue::FromChar(value));
    }
    // A delimiter grows unless false is stored.
    [[nodiscard]] bool GrowToMatchOperand() const {
        AttrValue value = GetDirectAttr(kGrowToMatchOperand);
        return value.IsNull() || value.AsBool();
    }
    void SetGrowToMatchOperand(bool value) {
        SetAttr(kGrowToMatchOperand, AttrValue::FromBool(false), !value);
    }
    void SetDelimiterShape(MathDelimiterShape value) {
        SetOrRemove(kDelimiterShape, AttrValue::FromEnum(value));
    }
};

class MathObjectArray final : public MathObjectOf<MathObjectArray, MathObjectType::Array> {
public:
    MathObjectArray() noexcept = default;
    MathObjectArray(const MathObjectArray&) = default;
    void SetBaseJustification(MathBaseJustification value) {
        SetOrRemove(kBaseJustification, AttrValue::FromEnum(value));
    }
    void SetIsMaximumDistribution(bool value) {
        SetOrRemove(kIsMaximumDistribution, AttrValue::FromBool(value));
    }
    void SetIsObjectDistribution(bool value) {
        SetOrRemove(kIsObjectDistribution, AttrValue::FromBool(value));
    }
    [[nodiscard]] int32_t RowSpacing() const { return GetInt(kRowSpacing); }
    void SetRowSpacing(int32_t value) { SetOrRemove(kRowSpacing, AttrValue::FromInt32(value)); }
    [[nodiscard]] MathSpacingRule RowSpacingRule() const { return GetEnum<MathSpacingRule>(kRowSpacingRule); }
    void SetRowSpacingRule(MathSpacingRule value) {
        SetOrRemove(kRowSpacingRule, AttrValue::FromEnum(value));
    }
};

class MathObjectFraction final : public MathObjectOf<MathObjectFraction, MathObjectType::Fraction> {
public:
    MathObjectFraction() noexcept = default;
    MathObjectFraction(const MathObjectFraction&) = default;
    [[nodiscard]] MathFractionType FractionType() const { return GetEnum<MathFractionType>(kFractionType); }
    void SetFractionType(MathFractionType value) { SetOrRemove(kFractionType, AttrValue::FromEnum(value)); }
};

class MathObjectFunction final : public MathObjectOf<MathObjectFunction, MathObjectType::Function> {
public:
    MathObjectFunction() noexcept = default;
    MathObjectFunction(const MathObjectFunction&) = default;
};

class MathObjectGroupCharacter final
    : public MathObjectOf<MathObjectGroupCharacter, MathObjectType::GroupCharacter> {
public:
    MathObjectGroupCharacter() noexcept = default;
    MathObjectGroupCharacter(const MathObjectGroupCharacter&) = default;
    [[nodiscard]] char16_t Character() const { return GetChar(kGroupCharacter); }
    void SetCharacter(char16_t value) { SetOrRemove(kGroupCharacter, AttrValue::FromChar(value)); }
    [[nodiscard]] MathPosition Position() const { return GetEnum<MathPosition>(kGroupCharacterPosition); }
    void SetPosition(MathPosition value) { SetOrRemove(kGroupCharacterPosition, AttrValue::FromEnum(value)); }
    [[nodiscard]] MathVerticalJustification VerticalJustification() const {
        return GetEnum<MathVerticalJustification>(kVerticalJustification);
    }
    void SetVerticalJustification(MathVerticalJustification value) {
        SetOrRemove(kVerticalJustification, AttrValue::FromEnum(value));
    }
};

class MathObjectLowerLimit final : public MathObjectOf<MathObjectLowerLimit, MathObjectType::LowerLimit> {
public:
    MathObjectLowerLimit() noexcept = default;
    MathObjectLowerLimit(const MathObjectLowerLimit&) = default;
};

class MathObjectUpperLimit final : public MathObjectOf<MathObjectUpperLimit, MathObjectType::UpperLimit> {
public:
    MathObjectUpperLimit() noexcept = default;
    MathObjectUpperLimit(const MathObjectUpperLimit&) = default;
};

class MathObjectMatrix final : public MathObjectOf<MathObjectMatrix, MathObjectType::Matrix> {
public:
    MathObjectMatrix() : columns_(MakeRef<MathMatrixColumnPrCollection>()) {}
    MathObjectMatrix(const MathObjectMatrix&) = default;

    void SetBaseJustification(MathBaseJustification value) {
        SetOrRemove(kBaseJustification, AttrValue::FromEnum(value));
    }
    [[nodiscard]] int32_t ColumnGap() const { return GetInt(kColumnGap); }
    void SetColumnGap(int32_t value) { SetOrRemove(kColumnGap, AttrValue::FromInt32(value)); }
    [[nodiscard]] MathSpacingRule ColumnSpacingRule() const {
        return GetEnum<MathSpacingRule>(kColumnSpacingRule);
    }
    void SetColumnSpacingRule(MathSpacingRule value) {
        SetOrRemove(kColumnSpacingRule, AttrValue::FromEnum(value));
    }
    [[nodiscard]] int32_t MinimumColumnWidth() const { return GetInt(kMinimumColumnWidth); }
    // In twips; values above 31680 store 31680.
    void SetMinimumColumnWidth(int32_t value) {
        SetOrRemove(kMinimumColumnWidth,
                    AttrValue::FromInt32(value > kMaxColumnWidth ? kMaxColumnWidth : value));
    }
    void SetIsHidePlaceholders(bool value) { SetOrRemove(kIsHidePlaceholders, AttrValue::FromBool(value)); }
    [[nodiscard]] int32_t RowSpacing() const { return GetInt(kRowSpacing); }
    void SetRowSpacing(int32_t value) { SetOrRemove(kRowSpacing, AttrValue::FromInt32(value)); }
    [[nodiscard]] MathSpacingRule RowSpacingRule() const { return GetEnum<MathSpacingRule>(kRowSpacingRule); }
    void SetRowSpacingRule(MathSpacingRule value) {
        SetOrRemove(kRowSpacingRule, AttrValue::FromEnum(value));
    }
    [[nodiscard]] MathMatrixColumnPrCollection* ColumnPrCollection() const noexcept { return columns_.Get(); }
    [[nodiscard]] bool IsEqArray() const noexcept { return isEqArray_; }
    void SetIsEqArray(bool value) noexcept { isEqArray_ = value; }

    // The map, and a copy of every column property.
    [[nodiscard]] Ref<AttrCollection> CloneCore() const override;

    // 22 inches in twips: the widest column the markup describes.
    static constexpr int32_t kMaxColumnWidth = 31680;

private:
    Ref<MathMatrixColumnPrCollection> columns_;
    bool isEqArray_ = false;
};

class MathObjectMatrixRow final : public MathObjectOf<MathObjectMatrixRow, MathObjectType::MatrixRow> {
public:
    MathObjectMatrixRow() noexcept = default;
    MathObjectMatrixRow(const MathObjectMatrixRow&) = default;
    [[nodiscard]] bool CanBeArgument() const override { return false; }
    [[nodiscard]] bool IsOverstrikeRow() const noexcept { return isOverstrikeRow_; }
    void SetIsOverstrikeRow(bool value) noexcept { isOverstrikeRow_ = value; }

private:
    bool isOverstrikeRow_ = false;
};

class MathObjectNAry final : public MathObjectOf<MathObjectNAry, MathObjectType::NAry> {
public:
    MathObjectNAry() noexcept = default;
    MathObjectNAry(const MathObjectNAry&) = default;
    [[nodiscard]] char16_t Character() const { return GetChar(kNAryCharacter); }
    void SetCharacter(char16_t value) { SetOrRemove(kNAryCharacter, AttrValue::FromChar(value)); }
    [[nodiscard]] bool GrowToMatchOperand() const { return GetBool(kGrowToMatchOperand); }
    void SetGrowToMatchOperand(bool value) { SetOrRemove(kGrowToMatchOperand, AttrValue::FromBool(value)); }
    [[nodiscard]] MathLimitLocation LimitLocation() const {
        return GetEnum<MathLimitLocation>(kLimitLocation);
    }
    void SetLimitLocation(MathLimitLocation value) {
        SetOrRemove(kLimitLocation, AttrValue::FromEnum(value));
    }
    [[nodiscard]] bool IsHideSubscript() const { return GetBool(kIsHideSubscript); }
    void SetIsHideSubscript(bool value) { SetOrRemove(kIsHideSubscript, AttrValue::FromBool(value)); }
    [[nodiscard]] bool IsHideSuperscript() const { return GetBool(kIsHideSuperscript); }
    void SetIsHideSuperscript(bool value) { SetOrRemove(kIsHideSuperscript, AttrValue::FromBool(value)); }
};

class MathObjectPhantom final : public MathObjectOf<MathObjectPhantom, MathObjectType::Phantom> {
public:
    MathObjectPhantom() noexcept = default;
    MathObjectPhantom(const MathObjectPhantom&) = default;
    void SetIsShown(bool value) { SetOrRemove(kIsShown, AttrValue::FromBool(value)); }
    void SetIsTransparent(bool value) { SetOrRemove(kIsTransparent, AttrValue::FromBool(value)); }
    void SetIsZeroAscent(bool value) { SetOrRemove(kIsZeroAscent, AttrValue::FromBool(value)); }
    void SetIsZeroDescent(bool value) { SetOrRemove(kIsZeroDescent, AttrValue::FromBool(value)); }
    void SetIsZeroWidth(bool value) { SetOrRemove(kIsZeroWidth, AttrValue::FromBool(value)); }
};

class MathObjectRadical final : public MathObjectOf<MathObjectRadical, MathObjectType::Radical> {
public:
    MathObjectRadical() noexcept = default;
    MathObjectRadical(const MathObjectRadical&) = default;
    void SetIsHideDegree(bool value) { SetOrRemove(kIsHideDegree, AttrValue::FromBool(value)); }
};

class MathObjectPreSubSuperscript final
    : public MathObjectOf<MathObjectPreSubSuperscript, MathObjectType::PreSubSuperscript> {
public:
    MathObjectPreSubSuperscript() noexcept = default;
    MathObjectPreSubSuperscript(const MathObjectPreSubSuperscript&) = default;
};

class MathObjectSubscript final : public MathObjectOf<MathObjectSubscript, MathObjectType::Subscript> {
public:
    MathObjectSubscript() noexcept = default;
    MathObjectSubscript(const MathObjectSubscript&) = default;
};

class MathObjectSubSuperscript final
    : public MathObjectOf<MathObjectSubSuperscript, MathObjectType::SubSuperscript> {
public:
    MathObjectSubSuperscript() noexcept = default;
    MathObjectSubSuperscript(const MathObjectSubSuperscript&) = default;
    void SetIsAlignScripts(bool value) { SetOrRemove(kIsAlignScripts, AttrValue::FromBool(value)); }
};

class MathObjectSuperscript final : public MathObjectOf<MathObjectSuperscript, MathObjectType::Superscript> {
public:
    MathObjectSuperscript() noexcept = default;
    MathObjectSuperscript(const MathObjectSuperscript&) = default;
};

}  // namespace Quiren::Tarnel::Math
