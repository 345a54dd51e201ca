#include "model/formatting/RunPr.h"

#include <algorithm>

#include "drawing/dml/format/DmlNullEffect.h"
#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FarEastLayout.h"
#include "model/formatting/FitText.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/HyphenRule.h"
#include "model/formatting/Ligature.h"
#include "model/formatting/NumForm.h"
#include "model/formatting/NumSpacing.h"
#include "model/formatting/Shading.h"
#include "model/formatting/StylisticSets.h"

namespace Quiren::Tarnel {

namespace {

// Ignored by IsSameFormatting (sorted): the rsids, the style, and the formatting of the script
// the run does not use.
constexpr int32_t kIgnoredForRightToLeft[] = {30, 40, 50, 60, 70, 190, 230, 235, 240, 380, 390};
constexpr int32_t kIgnoredForLeftToRight[] = {30, 40, 50, 250, 260, 270, 340, 350};

constexpr char16_t kDefaultFontName[] = u"Times New Roman";

AttrValue Toggle(bool value) {
    return AttrValue::FromBoolEx(AttrBoolEx::FromBool(value));
}

void InitDefaults(RunPr& d) {
    d.SetAttr(RunPr::kSpecVanish, Toggle(false));
    d.SetAttr(RunPr::kHighlightColor, AttrValue::FromColor(0));
    d.SetAttr(RunPr::kRsidRPr, AttrValue::FromInt32(0));
    d.SetAttr(RunPr::kRsidR, AttrValue::FromInt32(0));
    d.SetAttr(RunPr::kLineBreakClear, AttrValue::FromEnum(LineBreakClear::None));
    d.SetAttr(RunPr::kIstd, AttrValue::FromInt32(10));
    for (int32_t key : {RunPr::kBold, RunPr::kItalic, RunPr::kStrikeThrough, RunPr::kOutline, RunPr::kShadow,
                        RunPr::kSmallCaps, RunPr::kAllCaps, RunPr::kHidden, RunPr::kWebHidden, RunPr::kEmboss,
                        RunPr::kEngrave, RunPr::kBoldBi, RunPr::kItalicBi, RunPr::kBidi,
                        RunPr::kComplexScript, RunPr::kDoubleStrikeThrough, RunPr::kNoProofing})
        d.SetAttr(key, Toggle(false));
    d.SetAttr(RunPr::kSnapToGrid, Toggle(true));
    d.SetAttr(RunPr::kUnderline, AttrValue::FromEnum(Underline::None));
    d.SetAttr(RunPr::kSpacing, AttrValue::FromInt32(0));
    d.SetAttr(RunPr::kColor, AttrValue::FromColor(0));
    d.SetAttr(RunPr::kSize, AttrValue::FromInt32(20));
    d.SetAttr(RunPr::kPosition, AttrValue::FromInt32(0));
    d.SetAttr(RunPr::kVerticalAlignment, AttrValue::FromEnum(RunVerticalAlignment::Baseline));
    d.SetAttr(RunPr::kKerning, AttrValue::FromInt32(0));
    d.SetAttr(RunPr::kScaling, AttrValue::FromInt32(100));
    d.SetAttr(RunPr::kTextEffect, AttrValue::FromEnum(TextEffect::None));
    d.SetAttr(RunPr::kLocaleIdBi, AttrValue::FromInt32(1024));
    d.SetAttr(RunPr::kSizeBi, AttrValue::FromInt32(20));
    d.SetAttr(RunPr::kLocaleId, AttrValue::FromInt32(1024));
    d.SetAttr(RunPr::kLocaleIdFarEast, AttrValue::FromInt32(1024));
    d.SetAttr(RunPr::kCharacterCategoryHint, AttrValue::FromEnum(CharacterCategory::Other));
    d.SetAttr(RunPr::kUnderlineColor, AttrValue::FromColor(0));
    d.SetAttr(RunPr::kHyphenationRule, AttrValue::FromEnum(HyphenRule::Normal));
    d.SetAttr(RunPr::kHyphenationChar, AttrValue::FromInt32(0));
    for (int32_t key : {RunPr::kThemeColor, RunPr::kThemeShade, RunPr::kThemeTint,
                        RunPr::kUnderlineThemeColor, RunPr::kUnderlineThemeShade, RunPr::kUnderlineThemeTint})
        d.SetAttr(key, AttrValue::FromString(String::Empty()));
    for (int32_t key : {RunPr::kMathIsLiteral, RunPr::kMathIsNormalText, RunPr::kMathIsAlignmentPoint,
                        RunPr::kIsOMath, RunPr::kContextualAlternates})
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(RunPr::kMathScript, AttrValue::FromEnum(MathScript::Roman));
    d.SetAttr(RunPr::kMathStyle, AttrValue::FromEnum(MathStyle::Italic));
    d.SetAttr(RunPr::kEmphasisMark, AttrValue::FromEnum(EmphasisMark::None));
    d.SetAttr(RunPr::kLigatures, AttrValue::FromEnum(Ligature::None));
    d.SetAttr(RunPr::kNumberForm, AttrValue::FromEnum(NumForm::Default));
    d.SetAttr(RunPr::kNumberSpacing, AttrValue::FromEnum(NumSpacing::Default));
    d.SetAttr(RunPr::kStylisticSets, AttrValue::FromEnum(StylisticSets::Default));
    // Each font name key has its own instance of the same name.
    for (int32_t key : {RunPr::kNameAscii, RunPr::kNameFarEast, RunPr::kNameOther, RunPr::kNameBi})
        d.SetAttr(key, AttrValue::FromObject(ComplexFontName::FromName(kDefaultFontName)));
    // One immortal "no effect" object serves every DrawingML key.
    Ref<Object> nullEffect(&Drawing::Core::Dml::DmlNullEffect::Instance());
    for (int32_t key : {RunPr::kDmlGlow, RunPr::kDmlShadow, RunPr::kDmlReflection, RunPr::kDmlTextOutline,
                        RunPr::kDmlTextFill, RunPr::kDmlScene3D, RunPr::kDmlProps3D})
        d.SetAttr(key, AttrValue::FromObject(nullEffect));
    d.SetAttr(RunPr::kFitText, AttrValue::FromObject(MakeRef<FitText>(0, 0)));
    d.SetAttr(RunPr::kShading, AttrValue::FromObject(MakeRef<Shading>()));
    d.SetAttr(RunPr::kFarEastLayout, AttrValue::FromObject(MakeRef<FarEastLayout>()));
    d.SetAttr(RunPr::kBorder, AttrValue::FromObject(MakeRef<Border>()));
}

}  // namespace

const RunPr& RunPr::Defaults() {
    static RunPr* defaults = [] {
        auto* d = new RunPr();
        InitDefaults(*d);
        d->MakeImmortalDefaults();
        return d;
    }();
    return *defaults;
}

Ref<RunPr> RunPr::GetSourceRunPr(int32_t flags) const {
    return GetSourceAttrs<RunPr>((flags & kFlagAfterRevision) != 0, (flags & kFlagRevisionOnly) != 0);
}

bool RunPr::IsSameFormatting(const RunPr& other) const {
    const bool rightToLeft = other.Bidi().Value() == AttrBoolEx::kTrue;
    if (rightToLeft)
        return IsSameFormatting(other, kIgnoredForRightToLeft);
    return IsSameFormatting(other, kIgnoredForLeftToRight);
}

void RunPr::AcceptRunSpecificFormatRevision(bool runSpecific) {
    if (runSpecific)
        AcceptFormatRevisionCore(kIstd, kRevisionAndFontKeys);
    else
        AcceptFormatRevisionCore(kIstd, kRevisionKeys);
}

void RunPr::ThemeColorInheritanceHack(RunPr& target) const {
    const bool explicitColorOnly = !ContainsKey(kThemeColor) && ContainsKey(kColor);
    if (explicitColorOnly || target.IsDefaultValue(kThemeColor))
        target.Remove(kThemeColor);
    if (!ContainsKey(kThemeColor))
        return;
    if (target.ContainsKey(kThemeShade) && !ContainsKey(kThemeShade))
        target.SetAttr(kThemeShade, AttrValue::FromString(String::Empty()));
    if (target.ContainsKey(kThemeTint) && !ContainsKey(kThemeTint))
        target.SetAttr(kThemeTint, AttrValue::FromString(String::Empty()));
}

Shading* RunPr::Shading() const {
    return FetchAttr(kShading).Cast<Tarnel::Shading>().Get();  // held by this collection or the defaults
}

Border* RunPr::Border() const {
    return FetchAttr(kBorder).Cast<Tarnel::Border>().Get();  // held by this collection or the defaults
}

FarEastLayout* RunPr::FarEastLayout() const {
    return GetDirectAttr(kFarEastLayout).As<Tarnel::FarEastLayout>();
}

void RunPr::SetShading(Ref<Tarnel::Shading> value) {
    SetAttr(kShading, AttrValue::FromObject(std::move(value)));
}

ComplexFontName* RunPr::FontNameAt(int32_t key) const {
    return FetchAttr(key).Cast<ComplexFontName>().Get();  // held by this collection or the defaults
}

void RunPr::SetFontName(int32_t key, const String& name) {
    SetAttr(key, AttrValue::FromObject(ComplexFontName::FromName(name)));
}

const String& RunPr::NameAscii() const {
    return FontNameAt(kNameAscii)->Name();
}
const String& RunPr::NameFarEast() const {
    return FontNameAt(kNameFarEast)->Name();
}
const String& RunPr::NameOther() const {
    return FontNameAt(kNameOther)->Name();
}
const String& RunPr::NameBi() const {
    return FontNameAt(kNameBi)->Name();
}

void RunPr::SetName(const String& value) {
    SetNameAscii(value);
    SetNameBi(value);
    SetNameFarEast(value);
    SetNameOther(value);
}

void RunPr::SetComplexNameAscii(Ref<ComplexFontName> value) {
    SetAttr(kNameAscii, AttrValue::FromObject(std::move(value)));
}
void RunPr::SetComplexNameFarEast(Ref<ComplexFontName> value) {
    SetAttr(kNameFarEast, AttrValue::FromObject(std::move(value)));
}
void RunPr::SetComplexNameOther(Ref<ComplexFontName> value) {
    SetAttr(kNameOther, AttrValue::FromObject(std::move(value)));
}
void RunPr::SetComplexNameBi(Ref<ComplexFontName> value) {
    SetAttr(kNameBi, AttrValue::FromObject(std::move(value)));
}

Themes::ThemeFontCore RunPr::ThemeFarEast() const {
    return FontNameAt(kNameFarEast)->ThemeFontCore();
}

void RunPr::SetThemeFarEast(Themes::ThemeFontCore value) {
    SetComplexNameFarEast(ComplexFontName::FromTheme(value));
}

bool RunPr::HasThemeFont() const {
    for (int32_t key : {kNameAscii, kNameBi, kNameFarEast, kNameOther})
        if (FontNameAt(key)->IsThemeFont())
            return true;
    return false;
}

bool RunPr::AreAllComplexFontNamesThemeFont() const {
    for (int32_t key : {kNameAscii, kNameBi, kNameFarEast, kNameOther})
        if (!FontNameAt(key)->IsThemeFont())
            return false;
    return true;
}

void RunPr::SetSymbolFonts(const String& name) {
    if (name.IsEmpty())
        return;
    SetNameOther(name);
    SetNameAscii(name);
    Tarnel::FormatRevision* revision = FormatRevision();
    if (!revision)
        return;
    AttrCollection* revPr = revision->RevPr();
    revPr->SetAttr(kNameOther, AttrValue::FromObject(ComplexFontName::FromName(name)));
    revPr->SetAttr(kNameAscii, AttrValue::FromObject(ComplexFontName::FromName(name)));
}

const String& RunPr::DefaultNameAscii() {
    return Defaults().NameAscii();
}

const String& RunPr::DefaultNameBi() {
    return Defaults().NameBi();
}

}  // namespace Quiren::Tarnel
