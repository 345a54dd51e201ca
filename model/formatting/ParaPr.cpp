#include "model/formatting/ParaPr.h"

#include <cstdlib>

#include "model/formatting/BaselineAlignment.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/FrameFormat.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/formatting/TextboxTightWrap.h"

namespace Quiren::Tarnel {

namespace {

// The largest indent (exclusive) binary documents and RTF can carry.
constexpr int32_t kMaxDocIndent = 31680;
constexpr int32_t kMaxRtfIndent = 31682;
constexpr int32_t kLoadFormatDoc = 10;
constexpr int32_t kLoadFormatRtf = 30;

void InitDefaults(ParaPr& d) {
    const auto integer = [&](int32_t key, int32_t value) { d.SetAttr(key, AttrValue::FromInt32(value)); };
    const auto boolean = [&](int32_t key, bool value) { d.SetAttr(key, AttrValue::FromBool(value)); };
    integer(ParaPr::kIstd, 0);
    d.SetAttr(ParaPr::kAlignment, AttrValue::FromEnum(ParagraphAlignment::Left));
    for (int32_t key : {ParaPr::kNoSpaceBetweenSameStyle, ParaPr::kSideBySide, ParaPr::kKeepTogether,
                        ParaPr::kKeepWithNext, ParaPr::kPageBreakBefore, ParaPr::kTopLinePunctuation,
                        ParaPr::kSuppressLineNumbers, ParaPr::kMirrorIndents, ParaPr::kSpaceBeforeAuto,
                        ParaPr::kSpaceAfterAuto, ParaPr::kSuppressAutoHyphens, ParaPr::kFrameLockAnchor,
                        ParaPr::kBidi, ParaPr::kFrameSuppressOverlap, ParaPr::kCollapsed})
        boolean(key, false);
    for (int32_t key : {ParaPr::kFarEastLineBreakControl, ParaPr::kWordWrap, ParaPr::kHangingPunctuation,
                        ParaPr::kAddSpaceBetweenFarEastAndAlpha, ParaPr::kAddSpaceBetweenFarEastAndDigit,
                        ParaPr::kSnapToGrid, ParaPr::kAdjustRightIndent, ParaPr::kWidowControl})
        boolean(key, true);
    for (int32_t key : {ParaPr::kListLevel,
                        ParaPr::kListId,
                        ParaPr::kRightIndent,
                        ParaPr::kCharacterUnitRightIndent,
                        ParaPr::kLeftIndent,
                        ParaPr::kCharacterUnitLeftIndent,
                        ParaPr::kFirstLineIndent,
                        ParaPr::kCharacterUnitFirstLineIndent,
                        ParaPr::kSpaceBefore,
                        ParaPr::kLineUnitBefore,
                        ParaPr::kSpaceAfter,
                        ParaPr::kLineUnitAfter,
                        ParaPr::kFrameLeft,
                        ParaPr::kFrameTop,
                        ParaPr::kFrameWidth,
                        ParaPr::kDropCapLinesToDrop,
                        ParaPr::kFrameVerticalDistanceFromText,
                        ParaPr::kFrameHorizontalDistanceFromText,
                        ParaPr::kRsidP,
                        ParaPr::kHtmlBlockId,
                        ParaPr::kHtmlMarginLeft,
                        ParaPr::kHtmlMarginRight,
                        ParaPr::kHtmlMarginTop,
                        ParaPr::kHtmlMarginBottom,
                        ParaPr::kLogicalLeftIndent,
                        ParaPr::kLogicalRightIndent,
                        ParaPr::kLogicalFirstLineIndent})
        integer(key, 0);
    d.SetAttr(ParaPr::kOutlineLevel, AttrValue::FromEnum(OutlineLevel::BodyText));
    d.SetAttr(ParaPr::kFrameHorizontalAlignment, AttrValue::FromEnum(Drawing::HorizontalAlignment::None));
    d.SetAttr(ParaPr::kFrameVerticalAlignment, AttrValue::FromEnum(Drawing::VerticalAlignment::None));
    d.SetAttr(ParaPr::kFrameRelativeHorizontalPosition,
              AttrValue::FromEnum(Drawing::RelativeHorizontalPosition::Column));
    d.SetAttr(ParaPr::kFrameRelativeVerticalPosition,
              AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Margin));
    d.SetAttr(ParaPr::kFrameWrapType, AttrValue::FromEnum(Drawing::WrapType::Inline));
    d.SetAttr(ParaPr::kFrameHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::Auto, 0)));
    d.SetAttr(ParaPr::kDropCapPosition, AttrValue::FromEnum(DropCapPosition::None));
    d.SetAttr(ParaPr::kFrameTextOrientation, AttrValue::FromEnum(TextOrientation::Horizontal));
    d.SetAttr(ParaPr::kBaselineAlignment, AttrValue::FromEnum(BaselineAlignment::Auto));
    d.SetAttr(ParaPr::kTextboxTightWrap, AttrValue::FromEnum(TextboxTightWrap::None));
    d.SetAttr(ParaPr::kLogicalAlignment, AttrValue::FromEnum(ParagraphAlignment::Left));
    d.SetAttr(ParaPr::kLineSpacing, AttrValue::FromObject(LineSpacing::CreateDefault()));
    d.SetAttr(ParaPr::kTabStops, AttrValue::FromObject(MakeRef<TabStopCollection>()));
    d.SetAttr(ParaPr::kShading, AttrValue::FromObject(MakeRef<Shading>()));
    for (int32_t key : ParaPr::kBorderKeys)
        d.SetAttr(key, AttrValue::FromObject(MakeRef<Border>()));
}

}  // namespace

const ParaPr& ParaPr::Defaults() {
    static ParaPr* defaults = [] {
        auto* d = new ParaPr();
        InitDefaults(*d);
        d->MakeImmortalDefaults();
        return d;
    }();
    return *defaults;
}

AttrValue ParaPr::FetchParaAttr(int32_t key) const {
    AttrValue direct = GetDirectParaAttr(key);
    return direct.IsNull() ? FetchInheritedParaAttr(key) : direct;
}

TabStopCollection* ParaPr::TabStops() const {
    AttrValue value = GetDirectAttr(kTabStops);
    if (value.IsNull())
        return nullptr;
    return value.Cast<TabStopCollection>().Get();  // held by this collection
}

void ParaPr::SetTabStops(Ref<TabStopCollection> value) {
    SetAttr(kTabStops, AttrValue::FromObject(std::move(value)));
}

void ParaPr::RemoveClearTabStops() {
    if (TabStopCollection* tabs = TabStops())
        tabs->RemoveClearTabStops();
}

Border* ParaPr::GetBorder(int32_t key) const {
    return FetchAttr(key).Cast<Border>().Get();  // held by this collection or the defaults
}

void ParaPr::SetBorder(int32_t key, Ref<Border> value) {
    SetAttr(key, AttrValue::FromObject(std::move(value)));
}

Shading* ParaPr::Shading() const {
    return FetchAttr(kShading).Cast<Tarnel::Shading>().Get();  // held by this collection or the defaults
}

void ParaPr::SetShading(Ref<Tarnel::Shading> value) {
    SetAttr(kShading, AttrValue::FromObject(std::move(value)));
}

int32_t ParaPr::FrameHeight() const {
    return FetchAttr(kFrameHeight).Cast<Height>()->Value();
}

HeightRule ParaPr::FrameHeightRule() const {
    return FetchAttr(kFrameHeight).Cast<Height>()->Rule();
}

int32_t ParaPr::LineSpacing() const {
    return FetchAttr(kLineSpacing).Cast<Tarnel::LineSpacing>()->Value();
}

LineSpacingRule ParaPr::LineSpacingRule() const {
    return FetchAttr(kLineSpacing).Cast<Tarnel::LineSpacing>()->Rule();
}

void ParaPr::SetLineSpacing(int32_t value) {
    GetOrCreateComplexAttr(kLineSpacing).Cast<Tarnel::LineSpacing>()->SetValue(value);
}

void ParaPr::SetLineSpacingRule(Tarnel::LineSpacingRule value) {
    GetOrCreateComplexAttr(kLineSpacing).Cast<Tarnel::LineSpacing>()->SetRule(value);
}

bool ParaPr::IsExplicitlyNotListItem() const {
    return ContainsKey(kListId) && ListId() == 0;
}

bool ParaPr::HasFrameAttributes() const {
    return HasFrameHeight() || HasFrameWidth() || HasFrameLeft() || HasFrameTop() ||
           HasFrameHorizontalAlignment() || HasFrameVerticalAlignment() ||
           HasFrameRelativeHorizontalPosition() || HasFrameRelativeVerticalPosition();
}

bool ParaPr::IsFloating() const {
    return FrameFormat::IsFloatingCore(*this);
}

bool ParaPr::IsSameFloatingPositioning(const ParaPr& a, const ParaPr& b) {
    const bool aFloating = a.IsFloating();
    if (aFloating != b.IsFloating())
        return false;
    if (!aFloating)
        return true;
    return a.FrameRelativeHorizontalPosition() == b.FrameRelativeHorizontalPosition() &&
           a.FrameRelativeVerticalPosition() == b.FrameRelativeVerticalPosition() &&
           a.FrameLeft() == b.FrameLeft() && a.FrameTop() == b.FrameTop() &&
           a.FrameHorizontalAlignment() == b.FrameHorizontalAlignment() &&
           a.FrameVerticalAlignment() == b.FrameVerticalAlignment() && a.FrameWidth() == b.FrameWidth() &&
           a.FrameHeight() == b.FrameHeight() && a.FrameHeightRule() == b.FrameHeightRule() &&
           a.FrameHorizontalDistanceFromText() == b.FrameHorizontalDistanceFromText() &&
           a.FrameVerticalDistanceFromText() == b.FrameVerticalDistanceFromText() &&
           a.FrameWrapType() == b.FrameWrapType() && a.FrameLockAnchor() == b.FrameLockAnchor() &&
           a.FrameTextOrientation() == b.FrameTextOrientation();
}

void ParaPr::RemoveFloatingAttrs() {
    for (int32_t key : kFrameKeys)
        Remove(key);
}

void ParaPr::FrameInheritanceHack(ParaPr& target) const {
    if (FrameVerticalAlignment() != Drawing::VerticalAlignment::None)
        target.Remove(kFrameTop);
    else if (FrameTop() > 0)
        target.Remove(kFrameVerticalAlignment);
    if (FrameHorizontalAlignment() != Drawing::HorizontalAlignment::None)
        target.Remove(kFrameLeft);
    else if (FrameLeft() > 0)
        target.Remove(kFrameHorizontalAlignment);
}

ParagraphAlignment ParaPr::ReverseAlignment(ParagraphAlignment alignment) noexcept {
    switch (alignment) {
        case ParagraphAlignment::Left:
            return ParagraphAlignment::Right;
        case ParagraphAlignment::Right:
            return ParagraphAlignment::Left;
        default:
            return alignment;
    }
}

bool ParaPr::IsValidIndent(int32_t value, LoadFormat loadFormat) noexcept {
    switch (static_cast<int32_t>(loadFormat)) {
        case kLoadFormatDoc:
            return value < kMaxDocIndent;
        case kLoadFormatRtf:
            // Widened: the magnitude of the smallest int32 does not fit in one.
            return std::llabs(static_cast<int64_t>(value)) < kMaxRtfIndent;
        default:
            return true;
    }
}

bool ParaPr::IsNoListAttr(int32_t key) noexcept {
    return key == kLeftIndent || key == kCharacterUnitLeftIndent || key == kFirstLineIndent ||
           key == kCharacterUnitFirstLineIndent;
}

bool ParaPr::HasIstdRevision() const {
    Tarnel::FormatRevision* revision = FormatRevision();
    if (!revision)
        return false;
    return !revision->RevPr()->FetchAttr(kIstd).Equals(FetchAttr(kIstd));
}

bool ParaPr::HasListRevision() const {
    Tarnel::FormatRevision* revision = FormatRevision();
    if (!revision)
        return false;
    AttrValue revised = revision->RevPr()->GetDirectAttr(kListId);
    if (revised.IsNull())
        return false;
    AttrValue own = GetDirectAttr(kListId);
    if (!own.IsNull())
        return !own.Equals(revised);
    return revised.AsInt32() != 0;
}

Ref<ParaPr> ParaPr::GetSourceParaPr(int32_t flags) const {
    return GetSourceAttrs<ParaPr>((flags & kFlagAfterRevision) != 0, (flags & kFlagRevisionOnly) != 0);
}

void ParaPr::AcceptFormatRevision() {
    if (HasListRevision()) {
        Remove(kLeftIndent);
        Remove(kFirstLineIndent);
    }
    AcceptFormatRevisionCore(kIstd, kFormatRevisionKeepKeys);
}

}  // namespace Quiren::Tarnel
