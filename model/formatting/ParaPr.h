// The attribute collection of paragraph formatting: the direct formatting of every paragraph,
// the paragraph formatting of paragraph and table styles and of list levels, and the document
// default paragraph formatting.
//
// Keys (1000-1999 plus the shared revision keys) with their stored forms: lengths in twips,
// character-unit indents in hundredths of a character, line units in hundredths of a line,
// plain Booleans (paragraphs have no toggles), enumerations, and complex values (tab stops,
// borders, shading, line spacing, frame height). Keys without a class default (revisions, the
// old auto-numbering) are read with GetDirectAttr only; FetchAttr of them raises the
// unknown-attribute error. A typed getter over a value of another kind raises
// InvalidCastException.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "drawing/placement/WrapType.h"
#include "model/formatting/Border.h"
#include "model/formatting/DropCapPosition.h"
#include "model/formatting/HeightRule.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/LineSpacingRule.h"
#include "model/formatting/OutlineLevel.h"
#include "model/formatting/ParagraphAlignment.h"
#include "model/formatting/TextOrientation.h"
#include "model/formatting/WordAttrCollection.h"

namespace Quiren::Tarnel {

enum class LoadFormat : int32_t;
class Shading;
class TabStopCollection;

class ParaPr : public WordAttrCollection, public IParaAttrSource {
public:
    // Keys.
    static constexpr int32_t kIstd = 1000;
    static constexpr int32_t kAlignment = 1020;
    static constexpr int32_t kNoSpaceBetweenSameStyle = 1022;
    static constexpr int32_t kSideBySide = 1030;
    static constexpr int32_t kKeepTogether = 1040;
    static constexpr int32_t kKeepWithNext = 1050;
    static constexpr int32_t kPageBreakBefore = 1060;
    static constexpr int32_t kFarEastLineBreakControl = 1070;
    static constexpr int32_t kWordWrap = 1080;
    static constexpr int32_t kHangingPunctuation = 1090;
    static constexpr int32_t kTopLinePunctuation = 1100;
    static constexpr int32_t kListLevel = 1110;
    static constexpr int32_t kListId = 1120;
    static constexpr int32_t kNumberRevision = 1125;
    static constexpr int32_t kSuppressLineNumbers = 1130;
    static constexpr int32_t kTabStops = 1140;
    static constexpr int32_t kMirrorIndents = 1145;
    static constexpr int32_t kRightIndent = 1150;
    static constexpr int32_t kCharacterUnitRightIndent = 1155;
    static constexpr int32_t kLeftIndent = 1160;
    static constexpr int32_t kCharacterUnitLeftIndent = 1165;
    static constexpr int32_t kFirstLineIndent = 1170;
    static constexpr int32_t kCharacterUnitFirstLineIndent = 1175;
    static constexpr int32_t kSpaceBefore = 1200;
    static constexpr int32_t kLineUnitBefore = 1205;
    static constexpr int32_t kSpaceBeforeAuto = 1210;
    static constexpr int32_t kSpaceAfter = 1220;
    static constexpr int32_t kLineUnitAfter = 1225;
    static constexpr int32_t kSpaceAfterAuto = 1230;
    static constexpr int32_t kAddSpaceBetweenFarEastAndAlpha = 1240;
    static constexpr int32_t kAddSpaceBetweenFarEastAndDigit = 1250;
    static constexpr int32_t kSnapToGrid = 1260;
    static constexpr int32_t kAdjustRightIndent = 1270;
    static constexpr int32_t kOutlineLevel = 1280;
    static constexpr int32_t kFrameHorizontalAlignment = 1290;
    static constexpr int32_t kFrameLeft = 1292;
    static constexpr int32_t kFrameVerticalAlignment = 1300;
    static constexpr int32_t kFrameTop = 1302;
    static constexpr int32_t kFrameWidth = 1310;
    static constexpr int32_t kFrameRelativeHorizontalPosition = 1320;
    static constexpr int32_t kFrameRelativeVerticalPosition = 1330;
    static constexpr int32_t kFrameWrapType = 1340;
    static constexpr int32_t kBorderTop = 1350;
    static constexpr int32_t kBorderLeft = 1360;
    static constexpr int32_t kBorderBottom = 1370;
    static constexpr int32_t kBorderRight = 1380;
    static constexpr int32_t kBorderBetween = 1390;
    static constexpr int32_t kBorderBar = 1400;
    static constexpr int32_t kSuppressAutoHyphens = 1410;
    static constexpr int32_t kFrameHeight = 1430;
    static constexpr int32_t kDropCapPosition = 1440;
    static constexpr int32_t kDropCapLinesToDrop = 1450;
    static constexpr int32_t kShading = 1460;
    static constexpr int32_t kWidowControl = 1470;
    static constexpr int32_t kFrameTextOrientation = 1480;
    static constexpr int32_t kFrameVerticalDistanceFromText = 1490;
    static constexpr int32_t kFrameHorizontalDistanceFromText = 1500;
    static constexpr int32_t kBaselineAlignment = 1510;
    static constexpr int32_t kFrameLockAnchor = 1520;
    static constexpr int32_t kBidi = 1560;
    static constexpr int32_t kRsidP = 1580;
    static constexpr int32_t kHtmlBlockId = 1585;
    static constexpr int32_t kTextboxTightWrap = 1590;
    static constexpr int32_t kHtmlMarginLeft = 1592;
    static constexpr int32_t kHtmlMarginRight = 1593;
    static constexpr int32_t kHtmlMarginTop = 1594;
    static constexpr int32_t kHtmlMarginBottom = 1595;
    // Written by the binary and RTF readers relative to the text direction; turned into the
    // physical keys after loading.
    static constexpr int32_t kLogicalAlignment = 1610;
    static constexpr int32_t kLogicalLeftIndent = 1620;
    static constexpr int32_t kLogicalRightIndent = 1630;
    static constexpr int32_t kLogicalFirstLineIndent = 1640;
    static constexpr int32_t kLegacyAutoNumber = 1641;
    static constexpr int32_t kLegacyAutoNumberLevel = 1642;
    static constexpr int32_t kLineSpacing = 1650;
    static constexpr int32_t kFrameSuppressOverlap = 1660;
    static constexpr int32_t kCollapsed = 1670;

    // Expansion flags: the formatting after the tracked change, or the change's own attributes.
    static constexpr int32_t kFlagAfterRevision = 16;
    static constexpr int32_t kFlagRevisionOnly = 32;

    // Static key sets, in their documented order.
    static constexpr std::array<int32_t, 15> kFrameKeys = {1440, 1450, 1290, 1300, 1292, 1302, 1310, 1430,
                                                           1320, 1330, 1340, 1480, 1500, 1490, 1520};
    static constexpr std::array<int32_t, 6> kBorderKeys = {1350, 1360, 1370, 1380, 1390, 1400};
    static constexpr std::array<int32_t, 1> kFormatRevisionKeepKeys = {1125};
    // The key of a paragraph border by border type; -1 for a type paragraphs lack.
    [[nodiscard]] static constexpr int32_t BorderTypeToKey(BorderType borderType) noexcept {
        switch (borderType) {
            case BorderType::Top:
                return kBorderTop;
            case BorderType::Left:
                return kBorderLeft;
            case BorderType::Bottom:
                return kBorderBottom;
            case BorderType::Right:
                return kBorderRight;
            case BorderType::Horizontal:
                return kBorderBetween;
            case BorderType::Vertical:
                return kBorderBar;
            default:
                return -1;
        }
    }

    static Ref<ParaPr> Create() { return Ref<ParaPr>(new ParaPr()); }

    // The class defaults (immortal and frozen, their complex values too).
    [[nodiscard]] static const ParaPr& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }
    [[nodiscard]] static AttrValue FetchDefaultAttr(int32_t key) { return Defaults().FetchAttr(key); }

    // Typed properties (direct value, else class default).
    [[nodiscard]] int32_t Istd() const { return FetchAttr(kIstd).AsInt32(); }
    void SetIstd(int32_t value) { SetAttr(kIstd, AttrValue::FromInt32(value)); }
    [[nodiscard]] ParagraphAlignment Alignment() const {
        return FetchAttr(kAlignment).AsEnum<ParagraphAlignment>();
    }
    void SetAlignment(ParagraphAlignment value) { SetAttr(kAlignment, AttrValue::FromEnum(value)); }
    [[nodiscard]] int32_t ListLevel() const { return FetchAttr(kListLevel).AsInt32(); }
    // A level outside 0-8 is stored as 0.
    void SetListLevel(int32_t value) {
        SetAttr(kListLevel, AttrValue::FromInt32(value >= 0 && value <= 8 ? value : 0));
    }
    [[nodiscard]] int32_t ListId() const { return FetchAttr(kListId).AsInt32(); }
    void SetListId(int32_t value) { SetAttr(kListId, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t LeftIndent() const { return FetchAttr(kLeftIndent).AsInt32(); }
    void SetLeftIndent(int32_t value) { SetAttr(kLeftIndent, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t FirstLineIndent() const { return FetchAttr(kFirstLineIndent).AsInt32(); }
    void SetFirstLineIndent(int32_t value) { SetAttr(kFirstLineIndent, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t RightIndent() const { return FetchAttr(kRightIndent).AsInt32(); }
    void SetRightIndent(int32_t value) { SetAttr(kRightIndent, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t SpaceBefore() const { return FetchAttr(kSpaceBefore).AsInt32(); }
    void SetSpaceBefore(int32_t value) { SetAttr(kSpaceBefore, AttrValue::FromInt32(value)); }
    [[nodiscard]] bool SpaceBeforeAuto() const { return FetchAttr(kSpaceBeforeAuto).AsBool(); }
    void SetSpaceBeforeAuto(bool value) { SetAttr(kSpaceBeforeAuto, AttrValue::FromBool(value)); }
    [[nodiscard]] int32_t SpaceAfter() const { return FetchAttr(kSpaceAfter).AsInt32(); }
    void SetSpaceAfter(int32_t value) { SetAttr(kSpaceAfter, AttrValue::FromInt32(value)); }
    [[nodiscard]] Tarnel::OutlineLevel OutlineLevel() const {
        return FetchAttr(kOutlineLevel).AsEnum<Tarnel::OutlineLevel>();
    }
    void SetOutlineLevel(Tarnel::OutlineLevel value) { SetAttr(kOutlineLevel, AttrValue::FromEnum(value)); }
    [[nodiscard]] Drawing::HorizontalAlignment FrameHorizontalAlignment() const {
        return FetchAttr(kFrameHorizontalAlignment).AsEnum<Drawing::HorizontalAlignment>();
    }
    void SetFrameHorizontalAlignment(Drawing::HorizontalAlignment value) {
        SetAttr(kFrameHorizontalAlignment, AttrValue::FromEnum(value));
    }
    [[nodiscard]] Drawing::VerticalAlignment FrameVerticalAlignment() const {
        return FetchAttr(kFrameVerticalAlignment).AsEnum<Drawing::VerticalAlignment>();
    }
    void SetFrameVerticalAlignment(Drawing::VerticalAlignment value) {
        SetAttr(kFrameVerticalAlignment, AttrValue::FromEnum(value));
    }
    [[nodiscard]] int32_t HtmlBlockId() const { return FetchAttr(kHtmlBlockId).AsInt32(); }
    void SetHtmlBlockId(int32_t value) { SetAttr(kHtmlBlockId, AttrValue::FromInt32(value)); }
    [[nodiscard]] bool Bidi() const { return FetchAttr(kBidi).AsBool(); }
    void SetBidi(bool value) { SetAttr(kBidi, AttrValue::FromBool(value)); }
    // The direct tab stops; null when absent.
    [[nodiscard]] TabStopCollection* TabStops() const;
    void SetTabStops(Ref<TabStopCollection> value);
    // Removes the clearing stops from the direct tab stops, if any.
    void RemoveClearTabStops();
    // The border under one of the six border keys (direct, else the default); another key
    // raises the unknown-attribute error or InvalidCastException.
    [[nodiscard]] Border* GetBorder(int32_t key) const;
    void SetBorder(int32_t key, Ref<Border> value);
    [[nodiscard]] Border* BorderTop() const { return GetBorder(kBorderTop); }
    void SetBorderTop(Ref<Border> value) { SetBorder(kBorderTop, std::move(value)); }
    [[nodiscard]] Border* BorderLeft() const { return GetBorder(kBorderLeft); }
    void SetBorderLeft(Ref<Border> value) { SetBorder(kBorderLeft, std::move(value)); }
    [[nodiscard]] Border* BorderBottom() const { return GetBorder(kBorderBottom); }
    void SetBorderBottom(Ref<Border> value) { SetBorder(kBorderBottom, std::move(value)); }
    [[nodiscard]] Border* BorderRight() const { return GetBorder(kBorderRight); }
    void SetBorderRight(Ref<Border> value) { SetBorder(kBorderRight, std::move(value)); }
    [[nodiscard]] Border* BorderBetween() const { return GetBorder(kBorderBetween); }
    void SetBorderBetween(Ref<Border> value) { SetBorder(kBorderBetween, std::move(value)); }
    [[nodiscard]] Border* BorderBar() const { return GetBorder(kBorderBar); }
    void SetBorderBar(Ref<Border> value) { SetBorder(kBorderBar, std::move(value)); }
    // The shading (direct, else the default).
    [[nodiscard]] Tarnel::Shading* Shading() const;
    void SetShading(Ref<Tarnel::Shading> value);
    // Null when absent.
    [[nodiscard]] Object* NumberRevision() const { return GetDirectAttr(kNumberRevision).GetObject(); }
    void SetNumberRevision(Ref<Object> value) {
        SetAttr(kNumberRevision, AttrValue::FromObject(std::move(value)));
    }
    [[nodiscard]] bool HasNumberRevision() const { return NumberRevision() != nullptr; }

    void SetNoSpaceBetweenSameStyle(bool value) {
        SetAttr(kNoSpaceBetweenSameStyle, AttrValue::FromBool(value));
    }
    void SetKeepTogether(bool value) { SetAttr(kKeepTogether, AttrValue::FromBool(value)); }
    void SetKeepWithNext(bool value) { SetAttr(kKeepWithNext, AttrValue::FromBool(value)); }
    void SetPageBreakBefore(bool value) { SetAttr(kPageBreakBefore, AttrValue::FromBool(value)); }
    void SetSuppressLineNumbers(bool value) { SetAttr(kSuppressLineNumbers, AttrValue::FromBool(value)); }
    void SetSpaceAfterAuto(bool value) { SetAttr(kSpaceAfterAuto, AttrValue::FromBool(value)); }
    void SetSuppressAutoHyphens(bool value) { SetAttr(kSuppressAutoHyphens, AttrValue::FromBool(value)); }
    void SetDropCapLinesToDrop(int32_t value) { SetAttr(kDropCapLinesToDrop, AttrValue::FromInt32(value)); }
    void SetWidowControl(bool value) { SetAttr(kWidowControl, AttrValue::FromBool(value)); }

    [[nodiscard]] int32_t FrameLeft() const { return FetchAttr(kFrameLeft).AsInt32(); }
    [[nodiscard]] int32_t FrameTop() const { return FetchAttr(kFrameTop).AsInt32(); }
    [[nodiscard]] int32_t FrameWidth() const { return FetchAttr(kFrameWidth).AsInt32(); }
    // Value and rule of the frame height.
    [[nodiscard]] int32_t FrameHeight() const;
    [[nodiscard]] HeightRule FrameHeightRule() const;
    [[nodiscard]] Drawing::RelativeHorizontalPosition FrameRelativeHorizontalPosition() const {
        return FetchAttr(kFrameRelativeHorizontalPosition).AsEnum<Drawing::RelativeHorizontalPosition>();
    }
    [[nodiscard]] Drawing::RelativeVerticalPosition FrameRelativeVerticalPosition() const {
        return FetchAttr(kFrameRelativeVerticalPosition).AsEnum<Drawing::RelativeVerticalPosition>();
    }
    [[nodiscard]] Drawing::WrapType FrameWrapType() const {
        return FetchAttr(kFrameWrapType).AsEnum<Drawing::WrapType>();
    }
    [[nodiscard]] bool FrameSuppressOverlap() const { return FetchAttr(kFrameSuppressOverlap).AsBool(); }
    [[nodiscard]] Tarnel::DropCapPosition DropCapPosition() const {
        return FetchAttr(kDropCapPosition).AsEnum<Tarnel::DropCapPosition>();
    }
    [[nodiscard]] TextOrientation FrameTextOrientation() const {
        return FetchAttr(kFrameTextOrientation).AsEnum<TextOrientation>();
    }
    [[nodiscard]] int32_t FrameHorizontalDistanceFromText() const {
        return FetchAttr(kFrameHorizontalDistanceFromText).AsInt32();
    }
    [[nodiscard]] int32_t FrameVerticalDistanceFromText() const {
        return FetchAttr(kFrameVerticalDistanceFromText).AsInt32();
    }
    [[nodiscard]] bool FrameLockAnchor() const { return FetchAttr(kFrameLockAnchor).AsBool(); }
    [[nodiscard]] bool Collapsed() const { return FetchAttr(kCollapsed).AsBool(); }
    [[nodiscard]] int32_t HtmlMarginLeft() const { return FetchAttr(kHtmlMarginLeft).AsInt32(); }
    [[nodiscard]] int32_t HtmlMarginRight() const { return FetchAttr(kHtmlMarginRight).AsInt32(); }
    [[nodiscard]] int32_t HtmlMarginTop() const { return FetchAttr(kHtmlMarginTop).AsInt32(); }
    [[nodiscard]] int32_t HtmlMarginBottom() const { return FetchAttr(kHtmlMarginBottom).AsInt32(); }

    // Line spacing: the value and rule of the line spacing (default when absent). The setters
    // change this collection's own line spacing, created first as a copy of the default.
    [[nodiscard]] int32_t LineSpacing() const;
    [[nodiscard]] Tarnel::LineSpacingRule LineSpacingRule() const;
    void SetLineSpacing(int32_t value);
    void SetLineSpacingRule(Tarnel::LineSpacingRule value);

    // Key 1120 is present and the list id is 0.
    [[nodiscard]] bool IsExplicitlyNotListItem() const;

    // Frames.
    [[nodiscard]] bool HasFrameHorizontalAlignment() const { return ContainsKey(kFrameHorizontalAlignment); }
    [[nodiscard]] bool HasFrameVerticalAlignment() const { return ContainsKey(kFrameVerticalAlignment); }
    [[nodiscard]] bool HasFrameLeft() const { return ContainsKey(kFrameLeft); }
    [[nodiscard]] bool HasFrameTop() const { return ContainsKey(kFrameTop); }
    [[nodiscard]] bool HasFrameWidth() const { return ContainsKey(kFrameWidth); }
    [[nodiscard]] bool HasFrameHeight() const { return ContainsKey(kFrameHeight); }
    [[nodiscard]] bool HasFrameRelativeHorizontalPosition() const {
        return ContainsKey(kFrameRelativeHorizontalPosition);
    }
    [[nodiscard]] bool HasFrameRelativeVerticalPosition() const {
        return ContainsKey(kFrameRelativeVerticalPosition);
    }
    [[nodiscard]] bool HasFrameAttributes() const;
    // Whether these attributes make the paragraph a frame.
    [[nodiscard]] bool IsFloating() const;
    // True when neither is floating; false when only one is; else whether every positioning
    // value is equal.
    [[nodiscard]] static bool IsSameFloatingPositioning(const ParaPr& a, const ParaPr& b);
    void RemoveFloatingAttrs();
    // Called after this (more specific) collection was merged over `target`, so that an explicit
    // alignment and an inherited offset do not both apply.
    void FrameInheritanceHack(ParaPr& target) const;

    // Left and Right swap; every other value is returned unchanged.
    [[nodiscard]] static ParagraphAlignment ReverseAlignment(ParagraphAlignment alignment) noexcept;
    // Binary documents take indents below 31680 twips, RTF magnitudes below 31682; other
    // formats any.
    [[nodiscard]] static bool IsValidIndent(int32_t value, LoadFormat loadFormat) noexcept;
    // The indents a list level supplies.
    [[nodiscard]] static bool IsNoListAttr(int32_t key) noexcept;

    // Revisions.
    [[nodiscard]] bool HasIstdRevision() const;
    [[nodiscard]] bool HasListRevision() const;
    // This collection without a format change; with one: flag 16 gives a clone with the change
    // accepted, else flag 32 the change's attributes, else this collection.
    [[nodiscard]] Ref<ParaPr> GetSourceParaPr(int32_t flags) const;
    // A list change first drops the own left and first-line indents; then accepts with the style
    // key, keeping the number revision.
    void AcceptFormatRevision() override;

    // IParaAttrSource: a bare collection inherits only its class defaults.
    AttrValue GetDirectParaAttr(int32_t key) const override { return GetDirectAttr(key); }
    AttrValue GetDirectParaAttr(int32_t key, RevisionsView view) const override {
        return GetDirectAttr(key, view);
    }
    AttrValue FetchInheritedParaAttr(int32_t key) const override { return FetchInheritedAttr(key); }
    AttrValue FetchParaAttr(int32_t key) const override;
    void SetParaAttr(int32_t key, AttrValue value) override { SetAttr(key, std::move(value)); }
    void RemoveParaAttr(int32_t key) override { Remove(key); }
    void ClearParaAttrs() override { Clear(); }

    // SortedShortListIntegerFallbackT:
    int32_t DefaultCapacity() const override { return 2; }

protected:
    ParaPr() = default;
    ParaPr(const ParaPr& other) : WordAttrCollection(other) {}
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new ParaPr(*this); }
};

}  // namespace Quiren::Tarnel
