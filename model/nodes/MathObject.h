// What an Office Math node is: a property set whose class names the construct (fraction, radical,
// matrix, one of the arguments, ...) and holds its properties under the keys
// 15010-15550. Every construct reads missing keys from one shared table of defaults. The class
// also decides which children the node accepts.
//
// A setter stores its value when it differs from the key's default and removes the key
// otherwise, unless its comment says more.
#pragma once

#include <cstdint>
#include <span>

#include "model/formatting/AttrCollection.h"
#include "model/nodes/MathLineBreak.h"
#include "model/nodes/MathMatrixColumnPr.h"
#include "model/nodes/MathObjectType.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Math {

class MathObject : public AttrCollection {
public:
    static constexpr int32_t kJustification = 15010;
    static constexpr int32_t kBarPosition = 15030;
    static constexpr int32_t kAccentCharacter = 15040;
    static constexpr int32_t kNAryCharacter = 15045;
    static constexpr int32_t kHideBottomEdge = 15050;
    static constexpr int32_t kHideTopEdge = 15060;
    static constexpr int32_t kHideLeftEdge = 15070;
    static constexpr int32_t kHideRightEdge = 15080;
    static constexpr int32_t kStrikeBLTR = 15090;
    static constexpr int32_t kStrikeH = 15100;
    static constexpr int32_t kStrikeTLBR = 15110;
    static constexpr int32_t kStrikeV = 15120;
    static constexpr int32_t kIsOperatorEmulation = 15130;
    static constexpr int32_t kIsAlignmentPoint = 15140;
    static constexpr int32_t kLineBreak = 15150;
    static constexpr int32_t kIsUnbreakable = 15160;
    static constexpr int32_t kIsDifferential = 15170;
    static constexpr int32_t kBeginningCharacter = 15180;
    static constexpr int32_t kEndingCharacter = 15190;
    static constexpr int32_t kSeparatorCharacter = 15200;
    static constexpr int32_t kGrowToMatchOperand = 15210;
    static constexpr int32_t kDelimiterShape = 15220;
    static constexpr int32_t kBaseJustification = 15230;
    static constexpr int32_t kIsMaximumDistribution = 15240;
    static constexpr int32_t kIsObjectDistribution = 15250;
    static constexpr int32_t kRowSpacing = 15260;
    static constexpr int32_t kRowSpacingRule = 15270;
    static constexpr int32_t kGroupCharacter = 15280;
    static constexpr int32_t kGroupCharacterPosition = 15290;
    static constexpr int32_t kVerticalJustification = 15300;
    static constexpr int32_t kIsShown = 15310;
    static constexpr int32_t kIsTransparent = 15320;
    static constexpr int32_t kIsZeroAscent = 15330;
    static constexpr int32_t kIsZeroDescent = 15340;
    static constexpr int32_t kIsZeroWidth = 15450;
    static constexpr int32_t kFractionType = 15460;
    static constexpr int32_t kIsHidePlaceholders = 15470;
    static constexpr int32_t kMinimumColumnWidth = 15480;
    static constexpr int32_t kColumnSpacingRule = 15490;
    static constexpr int32_t kColumnGap = 15500;
    static constexpr int32_t kLimitLocation = 15510;
    static constexpr int32_t kIsHideSubscript = 15520;
    static constexpr int32_t kIsHideSuperscript = 15530;
    static constexpr int32_t kIsHideDegree = 15540;
    static constexpr int32_t kIsAlignScripts = 15550;

    // The one table of defaults, shared by every construct (immortal and frozen).
    [[nodiscard]] static const AttrCollection& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }

    [[nodiscard]] virtual Math::MathObjectType MathObjectType() const = 0;
    // Whether the children must be arguments rather than inline content.
    [[nodiscard]] virtual bool NeedsMathObjectArgumentWrapper() const { return true; }
    // Whether a node of this construct may stand inside an argument.
    [[nodiscard]] virtual bool CanBeArgument() const { return true; }
    // Whether `child` may be a child of a node of this construct.
    [[nodiscard]] virtual bool CanInsert(const Node* child) const;
    // Whether `node` may stand directly inside an argument: inline nodes, inline content
    // controls, and math nodes whose construct can be an argument.
    [[nodiscard]] static bool CanBeMathArgument(const Node* node);

protected:
    MathObject() noexcept = default;
    MathObject(const MathObject& other) = default;

    // The argument kinds a construct that takes arguments accepts.
    [[nodiscard]] std::span<const Math::MathObjectType> PartTypes() const;

    [[nodiscard]] bool GetBool(int32_t key) const { return FetchAttr(key).AsBool(); }
    [[nodiscard]] char16_t GetChar(int32_t key) const { return FetchAttr(key).AsChar(); }
    [[nodiscard]] int32_t GetInt(int32_t key) const { return FetchAttr(key).AsInt32(); }
    template <typename E>
    [[nodiscard]] E GetEnum(int32_t key) const {
        return FetchAttr(key).AsEnum<E>();
    }
    // Stores the value unless it equals the key's default, then removes the key.
    void SetOrRemove(int32_t key, AttrValue value);
};

// Gives a construct its type and its exact-class copy.
template <typename Self, MathObjectType kType>
class MathObjectOf : public MathObject {
public:
    [[nodiscard]] Math::MathObjectType MathObjectType() const override { return kType; }

protected:
    MathObjectOf() noexcept = default;
    MathObjectOf(const MathObjectOf&) = default;
    SortedShortListIntegerFallbackT* MemberwiseClone() const override {
        return new Self(static_cast<const Self&>(*this));
    }
};

// An equation line: inline content.
class MathObjectOMath final : public MathObjectOf<MathObjectOMath, MathObjectType::OMath> {
public:
    MathObjectOMath() noexcept = default;
    MathObjectOMath(const MathObjectOMath&) = default;
    [[nodiscard]] bool NeedsMathObjectArgumentWrapper() const override { return false; }
    [[nodiscard]] bool CanBeArgument() const override { return false; }
};

// A display equation: OMath lines.
class MathObjectOMathPara final : public MathObjectOf<MathObjectOMathPara, MathObjectType::OMathPara> {
public:
    MathObjectOMathPara() noexcept = default;
    MathObjectOMathPara(const MathObjectOMathPara&) = default;
    [[nodiscard]] OfficeMathJustification Justification() const {
        return GetEnum<OfficeMathJustification>(kJustification);
    }
    void SetJustification(OfficeMathJustification value) {
        SetOrRemove(kJustification, AttrValue::FromEnum(value));
    }
};

// Every argument of a construct (degree, argument, numerator, denominator, function name, limit,
// subscript and superscript): inline content.
class MathObjectArgumentBase final : public MathObjectOf<MathObjectArgumentBase, MathObjectType::Argument> {
public:
    // InvalidOperationException "Please report exception" for a type that is no argument part.
    explicit MathObjectArgumentBase(Math::MathObjectType type);
    MathObjectArgumentBase(const MathObjectArgumentBase&) = default;

    [[nodiscard]] Math::MathObjectType MathObjectType() const override { return type_; }
    [[nodiscard]] bool NeedsMathObjectArgumentWrapper() const override { return false; }
    [[nodiscard]] bool CanBeArgument() const override { return false; }
    // The relative size, -2..2.
    [[nodiscard]] int32_t ArgumentSize() const noexcept { return argumentSize_; }
    // Clamped to -2..2; a value that is 0 after clamping leaves the size unchanged.
    void SetArgumentSize(int32_t value) noexcept;

private:
    Math::MathObjectType type_;
    int32_t argumentSize_ = 0;
};

}  // namespace Quiren::Tarnel::Math
