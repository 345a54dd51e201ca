#include "model/formatting/ParagraphFormat.h"

#include <array>

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Height.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"

namespace Quiren::Tarnel {

namespace {

// The most space before or after a paragraph, in points.
constexpr double kMaxSpace = 1584;

// Sorted by border type.
constexpr std::array<BorderTypeKey, 6> kParagraphBorderKeys = {
    {{BorderType::Bottom, ParaPr::kBorderBottom},
     {BorderType::Left, ParaPr::kBorderLeft},
     {BorderType::Right, ParaPr::kBorderRight},
     {BorderType::Top, ParaPr::kBorderTop},
     {BorderType::Horizontal, ParaPr::kBorderBetween},
     {BorderType::Vertical, ParaPr::kBorderBar}}};

void CheckSpace(double value, const String& paramName) {
    if (!(value >= 0 && value <= kMaxSpace))
        throw ArgumentOutOfRangeException(paramName);
}

}  // namespace

ParagraphFormat::ParagraphFormat(IParaAttrSource* source, const Object* owner)
    : OwnedObject(owner), source_(source) {
    if (!source)
        throw ArgumentNullException(u"source");
}

ParagraphFormat::~ParagraphFormat() = default;

AttrValue ParagraphFormat::Fetch(int32_t key) const {
    return source_->FetchParaAttr(key);
}

void ParagraphFormat::Set(int32_t key, AttrValue value) {
    source_->SetParaAttr(key, std::move(value));
}

bool ParagraphFormat::GetBool(int32_t key) const {
    return Fetch(key).AsBool();
}

void ParagraphFormat::SetBool(int32_t key, bool value) {
    Set(key, AttrValue::FromBool(value));
}

double ParagraphFormat::GetTwips(int32_t key) const {
    return ConvertUtilCore::TwipToPoint(Fetch(key).AsInt32());
}

void ParagraphFormat::SetTwips(int32_t key, double value, int32_t unitKey) {
    if (!source_->GetDirectParaAttr(unitKey).IsNull())
        source_->RemoveParaAttr(unitKey);
    Set(key, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(value)));
}

void ParagraphFormat::SetTwips(int32_t key, double value) {
    Set(key, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(value)));
}

double ParagraphFormat::GetHundredths(int32_t key) const {
    return Fetch(key).AsInt32() / 100.0;
}

void ParagraphFormat::SetHundredths(int32_t key, double value) {
    Set(key, AttrValue::FromInt32(MathUtil::Truncate(value * 100)));
}

// clang-format off
ParagraphAlignment ParagraphFormat::Alignment() const { return Fetch(ParaPr::kAlignment).AsEnum<ParagraphAlignment>(); }
void ParagraphFormat::SetAlignment(ParagraphAlignment value) { Set(ParaPr::kAlignment, AttrValue::FromEnum(value)); }
bool ParagraphFormat::KeepTogether() const { return GetBool(ParaPr::kKeepTogether); }
void ParagraphFormat::SetKeepTogether(bool value) { SetBool(ParaPr::kKeepTogether, value); }
bool ParagraphFormat::KeepWithNext() const { return GetBool(ParaPr::kKeepWithNext); }
void ParagraphFormat::SetKeepWithNext(bool value) { SetBool(ParaPr::kKeepWithNext, value); }
bool ParagraphFormat::PageBreakBefore() const { return GetBool(ParaPr::kPageBreakBefore); }
void ParagraphFormat::SetPageBreakBefore(bool value) { SetBool(ParaPr::kPageBreakBefore, value); }
bool ParagraphFormat::WidowControl() const { return GetBool(ParaPr::kWidowControl); }
void ParagraphFormat::SetWidowControl(bool value) { SetBool(ParaPr::kWidowControl, value); }
bool ParagraphFormat::SuppressLineNumbers() const { return GetBool(ParaPr::kSuppressLineNumbers); }
void ParagraphFormat::SetSuppressLineNumbers(bool value) { SetBool(ParaPr::kSuppressLineNumbers, value); }
bool ParagraphFormat::SuppressAutoHyphens() const { return GetBool(ParaPr::kSuppressAutoHyphens); }
void ParagraphFormat::SetSuppressAutoHyphens(bool value) { SetBool(ParaPr::kSuppressAutoHyphens, value); }
bool ParagraphFormat::Bidi() const { return GetBool(ParaPr::kBidi); }
void ParagraphFormat::SetBidi(bool value) { SetBool(ParaPr::kBidi, value); }
bool ParagraphFormat::SnapToGrid() const { return GetBool(ParaPr::kSnapToGrid); }
void ParagraphFormat::SetSnapToGrid(bool value) { SetBool(ParaPr::kSnapToGrid, value); }
bool ParagraphFormat::SpaceBeforeAuto() const { return GetBool(ParaPr::kSpaceBeforeAuto); }
void ParagraphFormat::SetSpaceBeforeAuto(bool value) { SetBool(ParaPr::kSpaceBeforeAuto, value); }
bool ParagraphFormat::SpaceAfterAuto() const { return GetBool(ParaPr::kSpaceAfterAuto); }
void ParagraphFormat::SetSpaceAfterAuto(bool value) { SetBool(ParaPr::kSpaceAfterAuto, value); }
bool ParagraphFormat::MirrorIndents() const { return GetBool(ParaPr::kMirrorIndents); }
void ParagraphFormat::SetMirrorIndents(bool value) { SetBool(ParaPr::kMirrorIndents, value); }
BaselineAlignment ParagraphFormat::BaselineAlignment() const { return Fetch(ParaPr::kBaselineAlignment).AsEnum<Tarnel::BaselineAlignment>(); }
void ParagraphFormat::SetBaselineAlignment(Tarnel::BaselineAlignment value) { Set(ParaPr::kBaselineAlignment, AttrValue::FromEnum(value)); }
double ParagraphFormat::LeftIndent() const { return GetTwips(ParaPr::kLeftIndent); }
void ParagraphFormat::SetLeftIndent(double value) { SetTwips(ParaPr::kLeftIndent, value, ParaPr::kCharacterUnitLeftIndent); }
double ParagraphFormat::RightIndent() const { return GetTwips(ParaPr::kRightIndent); }
void ParagraphFormat::SetRightIndent(double value) { SetTwips(ParaPr::kRightIndent, value, ParaPr::kCharacterUnitRightIndent); }
double ParagraphFormat::FirstLineIndent() const { return GetTwips(ParaPr::kFirstLineIndent); }
void ParagraphFormat::SetFirstLineIndent(double value) { SetTwips(ParaPr::kFirstLineIndent, value, ParaPr::kCharacterUnitFirstLineIndent); }
double ParagraphFormat::SpaceBefore() const { return GetTwips(ParaPr::kSpaceBefore); }
double ParagraphFormat::SpaceAfter() const { return GetTwips(ParaPr::kSpaceAfter); }
double ParagraphFormat::CharacterUnitLeftIndent() const { return GetHundredths(ParaPr::kCharacterUnitLeftIndent); }
void ParagraphFormat::SetCharacterUnitLeftIndent(double value) { SetHundredths(ParaPr::kCharacterUnitLeftIndent, value); }
double ParagraphFormat::CharacterUnitRightIndent() const { return GetHundredths(ParaPr::kCharacterUnitRightIndent); }
void ParagraphFormat::SetCharacterUnitRightIndent(double value) { SetHundredths(ParaPr::kCharacterUnitRightIndent, value); }
double ParagraphFormat::CharacterUnitFirstLineIndent() const { return GetHundredths(ParaPr::kCharacterUnitFirstLineIndent); }
void ParagraphFormat::SetCharacterUnitFirstLineIndent(double value) { SetHundredths(ParaPr::kCharacterUnitFirstLineIndent, value); }
double ParagraphFormat::LineUnitBefore() const { return GetHundredths(ParaPr::kLineUnitBefore); }
void ParagraphFormat::SetLineUnitBefore(double value) { SetHundredths(ParaPr::kLineUnitBefore, value); }
double ParagraphFormat::LineUnitAfter() const { return GetHundredths(ParaPr::kLineUnitAfter); }
void ParagraphFormat::SetLineUnitAfter(double value) { SetHundredths(ParaPr::kLineUnitAfter, value); }
OutlineLevel ParagraphFormat::OutlineLevel() const { return Fetch(ParaPr::kOutlineLevel).AsEnum<Tarnel::OutlineLevel>(); }
DropCapPosition ParagraphFormat::DropCapPosition() const { return Fetch(ParaPr::kDropCapPosition).AsEnum<Tarnel::DropCapPosition>(); }
int32_t ParagraphFormat::LinesToDrop() const { return Fetch(ParaPr::kDropCapLinesToDrop).AsInt32(); }
int32_t ParagraphFormat::ListId() const { return Fetch(ParaPr::kListId).AsInt32(); }
bool ParagraphFormat::NoSpaceBetweenParagraphsOfSameStyle() const { return GetBool(ParaPr::kNoSpaceBetweenSameStyle); }
void ParagraphFormat::SetNoSpaceBetweenParagraphsOfSameStyle(bool value) { SetBool(ParaPr::kNoSpaceBetweenSameStyle, value); }
bool ParagraphFormat::FarEastLineBreakControl() const { return GetBool(ParaPr::kFarEastLineBreakControl); }
void ParagraphFormat::SetFarEastLineBreakControl(bool value) { SetBool(ParaPr::kFarEastLineBreakControl, value); }
bool ParagraphFormat::WordWrap() const { return GetBool(ParaPr::kWordWrap); }
void ParagraphFormat::SetWordWrap(bool value) { SetBool(ParaPr::kWordWrap, value); }
bool ParagraphFormat::HangingPunctuation() const { return GetBool(ParaPr::kHangingPunctuation); }
void ParagraphFormat::SetHangingPunctuation(bool value) { SetBool(ParaPr::kHangingPunctuation, value); }
bool ParagraphFormat::AddSpaceBetweenFarEastAndAlpha() const { return GetBool(ParaPr::kAddSpaceBetweenFarEastAndAlpha); }
void ParagraphFormat::SetAddSpaceBetweenFarEastAndAlpha(bool value) { SetBool(ParaPr::kAddSpaceBetweenFarEastAndAlpha, value); }
bool ParagraphFormat::AddSpaceBetweenFarEastAndDigit() const { return GetBool(ParaPr::kAddSpaceBetweenFarEastAndDigit); }
void ParagraphFormat::SetAddSpaceBetweenFarEastAndDigit(bool value) { SetBool(ParaPr::kAddSpaceBetweenFarEastAndDigit, value); }
void ParagraphFormat::SetIstd(int32_t value) { Set(ParaPr::kIstd, AttrValue::FromInt32(value)); }
void ParagraphFormat::SetListLevel(int32_t value) { Set(ParaPr::kListLevel, AttrValue::FromInt32(value)); }
double ParagraphFormat::FrameLeft() const { return GetTwips(ParaPr::kFrameLeft); }
void ParagraphFormat::SetFrameLeft(double value) { SetTwips(ParaPr::kFrameLeft, value); }
double ParagraphFormat::FrameTop() const { return GetTwips(ParaPr::kFrameTop); }
void ParagraphFormat::SetFrameTop(double value) { SetTwips(ParaPr::kFrameTop, value); }
double ParagraphFormat::FrameWidth() const { return GetTwips(ParaPr::kFrameWidth); }
void ParagraphFormat::SetFrameWidth(double value) { SetTwips(ParaPr::kFrameWidth, value); }
double ParagraphFormat::FrameHorizontalDistanceFromText() const { return GetTwips(ParaPr::kFrameHorizontalDistanceFromText); }
void ParagraphFormat::SetFrameHorizontalDistanceFromText(double value) { SetTwips(ParaPr::kFrameHorizontalDistanceFromText, value); }
double ParagraphFormat::FrameVerticalDistanceFromText() const { return GetTwips(ParaPr::kFrameVerticalDistanceFromText); }
void ParagraphFormat::SetFrameVerticalDistanceFromText(double value) { SetTwips(ParaPr::kFrameVerticalDistanceFromText, value); }
bool ParagraphFormat::FrameLockAnchor() const { return GetBool(ParaPr::kFrameLockAnchor); }
void ParagraphFormat::SetFrameLockAnchor(bool value) { SetBool(ParaPr::kFrameLockAnchor, value); }
Drawing::HorizontalAlignment ParagraphFormat::HorizontalAlignment() const { return Fetch(ParaPr::kFrameHorizontalAlignment).AsEnum<Drawing::HorizontalAlignment>(); }
void ParagraphFormat::SetHorizontalAlignment(Drawing::HorizontalAlignment value) { Set(ParaPr::kFrameHorizontalAlignment, AttrValue::FromEnum(value)); }
Drawing::VerticalAlignment ParagraphFormat::VerticalAlignment() const { return Fetch(ParaPr::kFrameVerticalAlignment).AsEnum<Drawing::VerticalAlignment>(); }
void ParagraphFormat::SetVerticalAlignment(Drawing::VerticalAlignment value) { Set(ParaPr::kFrameVerticalAlignment, AttrValue::FromEnum(value)); }
Drawing::RelativeHorizontalPosition ParagraphFormat::RelativeHorizontalPosition() const { return Fetch(ParaPr::kFrameRelativeHorizontalPosition).AsEnum<Drawing::RelativeHorizontalPosition>(); }
void ParagraphFormat::SetRelativeHorizontalPosition(Drawing::RelativeHorizontalPosition value) { Set(ParaPr::kFrameRelativeHorizontalPosition, AttrValue::FromEnum(value)); }
Drawing::RelativeVerticalPosition ParagraphFormat::RelativeVerticalPosition() const { return Fetch(ParaPr::kFrameRelativeVerticalPosition).AsEnum<Drawing::RelativeVerticalPosition>(); }
void ParagraphFormat::SetRelativeVerticalPosition(Drawing::RelativeVerticalPosition value) { Set(ParaPr::kFrameRelativeVerticalPosition, AttrValue::FromEnum(value)); }
Drawing::WrapType ParagraphFormat::WrapType() const { return Fetch(ParaPr::kFrameWrapType).AsEnum<Drawing::WrapType>(); }
void ParagraphFormat::SetWrapType(Drawing::WrapType value) { Set(ParaPr::kFrameWrapType, AttrValue::FromEnum(value)); }
TextOrientation ParagraphFormat::FrameTextOrientation() const { return Fetch(ParaPr::kFrameTextOrientation).AsEnum<TextOrientation>(); }
void ParagraphFormat::SetFrameTextOrientation(TextOrientation value) { Set(ParaPr::kFrameTextOrientation, AttrValue::FromEnum(value)); }
// clang-format on

int32_t ParagraphFormat::Istd() const {
    const AttrValue direct = source_->GetDirectParaAttr(ParaPr::kIstd);
    return (direct.IsNull() ? ParaPr::FetchDefaultAttr(ParaPr::kIstd) : direct).AsInt32();
}

void ParagraphFormat::SetSpaceBefore(double value) {
    CheckSpace(value, u"SpaceBefore");
    SetTwips(ParaPr::kSpaceBefore, value, ParaPr::kLineUnitBefore);
}

void ParagraphFormat::SetSpaceAfter(double value) {
    CheckSpace(value, u"SpaceAfter");
    SetTwips(ParaPr::kSpaceAfter, value, ParaPr::kLineUnitAfter);
}

Object* ParagraphFormat::FetchOrCreateComplexParaAttr(int32_t key) {
    const AttrValue direct = source_->GetDirectParaAttr(key);
    if (Object* object = direct.GetObject())
        return object;
    const auto* defaultValue = dynamic_cast<const IComplexAttr*>(ParaPr::FetchDefaultAttr(key).GetObject());
    if (!defaultValue)
        throw InvalidOperationException();
    Ref<Object> copy = defaultValue->DeepCloneComplexAttr();
    Set(key, AttrValue::FromObject(copy));
    return copy.Get();  // held by the source now
}

double ParagraphFormat::LineSpacing() const {
    return ConvertUtilCore::TwipToPoint(Fetch(ParaPr::kLineSpacing).Cast<Tarnel::LineSpacing>()->Value());
}

void ParagraphFormat::SetLineSpacing(double value) {
    static_cast<Tarnel::LineSpacing*>(FetchOrCreateComplexParaAttr(ParaPr::kLineSpacing))
        ->SetValue(ConvertUtilCore::PointToTwip(value));
}

LineSpacingRule ParagraphFormat::LineSpacingRule() const {
    return Fetch(ParaPr::kLineSpacing).Cast<Tarnel::LineSpacing>()->Rule();
}

void ParagraphFormat::SetLineSpacingRule(Tarnel::LineSpacingRule value) {
    static_cast<Tarnel::LineSpacing*>(FetchOrCreateComplexParaAttr(ParaPr::kLineSpacing))->SetRule(value);
}

double ParagraphFormat::FrameHeight() const {
    return ConvertUtilCore::TwipToPoint(Fetch(ParaPr::kFrameHeight).Cast<Height>()->Value());
}

void ParagraphFormat::SetFrameHeight(double value) {
    static_cast<Height*>(FetchOrCreateComplexParaAttr(ParaPr::kFrameHeight))
        ->SetValue(ConvertUtilCore::PointToTwip(value));
}

HeightRule ParagraphFormat::FrameHeightRule() const {
    return Fetch(ParaPr::kFrameHeight).Cast<Height>()->Rule();
}

void ParagraphFormat::SetFrameHeightRule(Tarnel::HeightRule value) {
    static_cast<Height*>(FetchOrCreateComplexParaAttr(ParaPr::kFrameHeight))->SetRule(value);
}

void ParagraphFormat::SetOutlineLevel(Tarnel::OutlineLevel value) {
    const auto level = static_cast<int32_t>(value);
    if (level < 0 || level > 9)
        throw ArgumentOutOfRangeException(u"value");
    Set(ParaPr::kOutlineLevel, AttrValue::FromEnum(value));
}

void ParagraphFormat::SetDropCapPosition(Tarnel::DropCapPosition value) {
    if (source_->GetDirectParaAttr(ParaPr::kDropCapPosition).IsNull() && value == DropCapPosition::None)
        return;
    Set(ParaPr::kDropCapPosition, AttrValue::FromEnum(value));
    if (value == DropCapPosition::None)
        return;
    Set(ParaPr::kFrameRelativeHorizontalPosition,
        AttrValue::FromEnum(value == DropCapPosition::Normal ? Drawing::RelativeHorizontalPosition::Column
                                                             : Drawing::RelativeHorizontalPosition::Page));
    Set(ParaPr::kFrameRelativeVerticalPosition,
        AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Paragraph));
}

void ParagraphFormat::SetLinesToDrop(int32_t value) {
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value");
    Set(ParaPr::kDropCapLinesToDrop, AttrValue::FromInt32(value));
}

TabStopCollection* ParagraphFormat::TabStops() {
    const AttrValue direct = source_->GetDirectParaAttr(ParaPr::kTabStops);
    if (auto* tabs = direct.As<TabStopCollection>())
        return tabs;
    auto tabs = MakeRef<TabStopCollection>();
    Set(ParaPr::kTabStops, AttrValue::FromObject(tabs));
    return tabs.Get();  // held by the source now
}

Shading* ParagraphFormat::Shading() {
    const AttrValue direct = source_->GetDirectParaAttr(ParaPr::kShading);
    if (auto* shading = direct.As<Tarnel::Shading>())
        return shading;
    auto shading = Tarnel::Shading::MakeInherited(this, ParaPr::kShading);
    Set(ParaPr::kShading, AttrValue::FromObject(shading));
    return shading.Get();  // held by the source now
}

BorderCollection* ParagraphFormat::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

void ParagraphFormat::ClearFormatting() {
    source_->ClearParaAttrs();
}

AttrValue ParagraphFormat::GetDirectBorderAttr(int32_t key) const {
    return source_->GetDirectParaAttr(key);
}

AttrValue ParagraphFormat::FetchInheritedBorderAttr(int32_t key) const {
    return source_->FetchInheritedParaAttr(key);
}

void ParagraphFormat::SetBorderAttr(int32_t key, AttrValue value) {
    Set(key, std::move(value));
}

std::span<const BorderTypeKey> ParagraphFormat::PossibleBorderKeys() const {
    return kParagraphBorderKeys;
}

AttrValue ParagraphFormat::FetchInheritedShadingAttr(int32_t key) const {
    return source_->FetchInheritedParaAttr(key);
}

}  // namespace Quiren::Tarnel
