// The attribute collection of character formatting: the direct formatting of every inline node,
// of paragraph marks, of styles and list levels, and the document default run formatting.
//
// Keys (0-999 plus the shared revision keys) with their stored forms: lengths in twips, font
// sizes, position and kerning in half-points, scaling in percent, locales as LCIDs (1024 = not
// set), colours as ARGB (0 = automatic), toggles as AttrBoolEx, font names as ComplexFontName.
// A key without a class default (revisions, picture bullets, math line break, alternate
// content, ruby, symbol marker) is read with GetDirectAttr only; FetchAttr of it raises the
// unknown-attribute error. A typed getter over a value of another kind raises
// InvalidCastException.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "drawing/DrColor.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/CharacterCategory.h"
#include "model/formatting/EmphasisMark.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/LineBreakClear.h"
#include "model/formatting/MathScript.h"
#include "model/formatting/MathStyle.h"
#include "model/formatting/RunVerticalAlignment.h"
#include "model/formatting/TextEffect.h"
#include "model/formatting/Underline.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel {

class AlternateContent;
class Border;
class ComplexFontName;
class FarEastLayout;
class Shading;

class RunPr : public WordAttrCollection, public IRunAttrSource {
public:
    // Keys.
    static constexpr int32_t kSpecVanish = 10;
    static constexpr int32_t kHighlightColor = 20;
    static constexpr int32_t kRsidRPr = 30;
    static constexpr int32_t kRsidR = 40;
    static constexpr int32_t kLineBreakClear = 45;
    static constexpr int32_t kIstd = 50;
    static constexpr int32_t kBold = 60;
    static constexpr int32_t kItalic = 70;
    static constexpr int32_t kStrikeThrough = 80;
    static constexpr int32_t kOutline = 90;
    static constexpr int32_t kShadow = 100;
    static constexpr int32_t kSmallCaps = 110;
    static constexpr int32_t kAllCaps = 120;
    static constexpr int32_t kHidden = 130;
    static constexpr int32_t kWebHidden = 132;
    static constexpr int32_t kUnderline = 140;
    static constexpr int32_t kSpacing = 150;
    static constexpr int32_t kColor = 160;
    static constexpr int32_t kEmboss = 170;
    static constexpr int32_t kEngrave = 180;
    static constexpr int32_t kSize = 190;
    static constexpr int32_t kPosition = 200;
    static constexpr int32_t kVerticalAlignment = 210;
    static constexpr int32_t kKerning = 220;
    static constexpr int32_t kNameAscii = 230;
    static constexpr int32_t kNameFarEast = 235;
    static constexpr int32_t kNameOther = 240;
    static constexpr int32_t kBoldBi = 250;
    static constexpr int32_t kItalicBi = 260;
    static constexpr int32_t kBidi = 265;
    static constexpr int32_t kComplexScript = 268;
    static constexpr int32_t kNameBi = 270;
    static constexpr int32_t kScaling = 290;
    static constexpr int32_t kDoubleStrikeThrough = 300;
    static constexpr int32_t kTextEffect = 310;
    static constexpr int32_t kSnapToGrid = 330;
    static constexpr int32_t kLocaleIdBi = 340;
    static constexpr int32_t kSizeBi = 350;
    static constexpr int32_t kBorder = 360;
    static constexpr int32_t kShading = 370;
    static constexpr int32_t kLocaleId = 380;
    static constexpr int32_t kLocaleIdFarEast = 390;
    // Stored as a CharacterCategory: Other (no hint), FarEast or ComplexScript.
    static constexpr int32_t kCharacterCategoryHint = 400;
    static constexpr int32_t kNoProofing = 440;
    static constexpr int32_t kUnderlineColor = 450;
    static constexpr int32_t kHyphenationRule = 460;
    static constexpr int32_t kHyphenationChar = 470;
    static constexpr int32_t kPictureBulletId = 480;
    static constexpr int32_t kPictureBulletFlags = 490;
    // Theme colour name, shade and tint as written in the source; the empty string is none.
    static constexpr int32_t kThemeColor = 500;
    static constexpr int32_t kThemeShade = 510;
    static constexpr int32_t kThemeTint = 520;
    static constexpr int32_t kUnderlineThemeColor = 521;
    static constexpr int32_t kUnderlineThemeShade = 522;
    static constexpr int32_t kUnderlineThemeTint = 523;
    static constexpr int32_t kMathIsLiteral = 700;
    static constexpr int32_t kMathIsNormalText = 710;
    static constexpr int32_t kMathScript = 720;
    static constexpr int32_t kMathStyle = 730;
    static constexpr int32_t kMathLineBreak = 740;
    static constexpr int32_t kMathIsAlignmentPoint = 750;
    static constexpr int32_t kIsOMath = 760;
    static constexpr int32_t kEmphasisMark = 770;
    static constexpr int32_t kFarEastLayout = 780;
    static constexpr int32_t kAlternateContent = 790;
    static constexpr int32_t kDmlGlow = 810;
    static constexpr int32_t kDmlShadow = 815;
    static constexpr int32_t kDmlReflection = 820;
    static constexpr int32_t kDmlTextOutline = 825;
    static constexpr int32_t kDmlTextFill = 830;
    static constexpr int32_t kDmlScene3D = 835;
    static constexpr int32_t kDmlProps3D = 840;
    static constexpr int32_t kLigatures = 850;
    static constexpr int32_t kNumberForm = 855;
    static constexpr int32_t kNumberSpacing = 860;
    static constexpr int32_t kStylisticSets = 865;
    static constexpr int32_t kContextualAlternates = 870;
    static constexpr int32_t kFitText = 880;
    static constexpr int32_t kRuby = 885;
    static constexpr int32_t kIsSymbol = 890;
    static constexpr int32_t kNumberRevision = 1125;

    // Expansion flags that choose a value version: the format change's own attributes, or the
    // formatting after the change.
    static constexpr int32_t kFlagAfterRevision = 8;
    static constexpr int32_t kFlagRevisionOnly = 16;

    static Ref<RunPr> Create() { return Ref<RunPr>(new RunPr()); }

    // Static key sets, in their documented order.
    static constexpr std::array<int32_t, 6> kMathKeys = {700, 710, 740, 720, 730, 750};
    static constexpr std::array<int32_t, 4> kRevisionKeys = {13, 15, 14, 12};
    static constexpr std::array<int32_t, 4> kFontNameKeys = {230, 270, 235, 240};
    static constexpr std::array<int32_t, 3> kLocaleKeys = {380, 340, 390};
    // The rsids and the symbol marker: carried along or ignored when formatting is compared.
    static constexpr std::array<int32_t, 3> kBookkeepingKeys = {30, 40, 890};
    static constexpr std::array<int32_t, 12> kToggleKeys = {60,  250, 120, 170, 70, 260,
                                                            180, 90,  100, 110, 80, 130};
    static constexpr std::array<int32_t, 6> kRevisionAndFontKeys = {13, 15, 14, 12, 230, 240};

    // The class defaults (immortal and frozen).
    [[nodiscard]] static const RunPr& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }
    // FetchAttr on the class defaults (an unknown key raises) and GetDirectAttr on them (null).
    [[nodiscard]] static AttrValue FetchDefaultAttr(int32_t key) { return Defaults().FetchAttr(key); }
    [[nodiscard]] static AttrValue GetDefaultAttr(int32_t key) { return Defaults().GetDirectAttr(key); }

    // Reads with expansion flags: flag 16 reads the change's own attributes, else flag 8 the
    // formatting after the change, else the own entries.
    [[nodiscard]] static int32_t ToValueVersion(int32_t flags) noexcept {
        return (flags & kFlagRevisionOnly) ? 2 : (flags & kFlagAfterRevision) ? 1 : 0;
    }
    using WordAttrCollection::FetchAttr;
    using WordAttrCollection::GetDirectAttr;
    [[nodiscard]] AttrValue FetchAttr(int32_t key, int32_t flags) const {
        return GetAttr(key, ToValueVersion(flags), true);
    }
    [[nodiscard]] AttrValue GetDirectAttr(int32_t key, int32_t flags) const {
        return GetAttr(key, ToValueVersion(flags), false);
    }
    // This collection without a format change; with one: flag 8 gives a clone with the change
    // accepted, else flag 16 the change's attributes, else this collection.
    [[nodiscard]] Ref<RunPr> GetSourceRunPr(int32_t flags) const;

    // Typed properties (direct value, else class default).
    [[nodiscard]] int32_t Istd() const { return FetchAttr(kIstd).AsInt32(); }
    void SetIstd(int32_t value) { SetAttr(kIstd, AttrValue::FromInt32(value)); }
    [[nodiscard]] AttrBoolEx Bold() const { return FetchAttr(kBold).AsBoolEx(); }
    void SetBold(AttrBoolEx value) { SetAttr(kBold, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx Italic() const { return FetchAttr(kItalic).AsBoolEx(); }
    void SetItalic(AttrBoolEx value) { SetAttr(kItalic, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx StrikeThrough() const { return FetchAttr(kStrikeThrough).AsBoolEx(); }
    void SetStrikeThrough(AttrBoolEx value) { SetAttr(kStrikeThrough, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx Hidden() const { return FetchAttr(kHidden).AsBoolEx(); }
    void SetHidden(AttrBoolEx value) { SetAttr(kHidden, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] Tarnel::Underline Underline() const {
        return FetchAttr(kUnderline).AsEnum<Tarnel::Underline>();
    }
    void SetUnderline(Tarnel::Underline value) { SetAttr(kUnderline, AttrValue::FromEnum(value)); }
    [[nodiscard]] int32_t Spacing() const { return FetchAttr(kSpacing).AsInt32(); }
    void SetSpacing(int32_t value) { SetAttr(kSpacing, AttrValue::FromInt32(value)); }
    [[nodiscard]] ::Quiren::Drawing::DrColor Color() const { return ColorOf(FetchAttr(kColor)); }
    void SetColor(::Quiren::Drawing::DrColor value) { SetAttr(kColor, ColorValue(value)); }
    [[nodiscard]] int32_t Size() const { return FetchAttr(kSize).AsInt32(); }
    void SetSize(int32_t value) { SetAttr(kSize, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t Position() const { return FetchAttr(kPosition).AsInt32(); }
    void SetPosition(int32_t value) { SetAttr(kPosition, AttrValue::FromInt32(value)); }
    [[nodiscard]] RunVerticalAlignment VerticalAlignment() const {
        return FetchAttr(kVerticalAlignment).AsEnum<RunVerticalAlignment>();
    }
    void SetVerticalAlignment(RunVerticalAlignment value) {
        SetAttr(kVerticalAlignment, AttrValue::FromEnum(value));
    }
    [[nodiscard]] int32_t Kerning() const { return FetchAttr(kKerning).AsInt32(); }
    void SetKerning(int32_t value) { SetAttr(kKerning, AttrValue::FromInt32(value)); }
    [[nodiscard]] AttrBoolEx BoldBi() const { return FetchAttr(kBoldBi).AsBoolEx(); }
    void SetBoldBi(AttrBoolEx value) { SetAttr(kBoldBi, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx ItalicBi() const { return FetchAttr(kItalicBi).AsBoolEx(); }
    void SetItalicBi(AttrBoolEx value) { SetAttr(kItalicBi, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx Bidi() const { return FetchAttr(kBidi).AsBoolEx(); }
    void SetBidi(AttrBoolEx value) { SetAttr(kBidi, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx ComplexScript() const { return FetchAttr(kComplexScript).AsBoolEx(); }
    void SetComplexScript(AttrBoolEx value) { SetAttr(kComplexScript, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] AttrBoolEx DoubleStrikeThrough() const {
        return FetchAttr(kDoubleStrikeThrough).AsBoolEx();
    }
    void SetDoubleStrikeThrough(AttrBoolEx value) {
        SetAttr(kDoubleStrikeThrough, AttrValue::FromBoolEx(value));
    }
    [[nodiscard]] int32_t LocaleIdBi() const { return FetchAttr(kLocaleIdBi).AsInt32(); }
    void SetLocaleIdBi(int32_t value) { SetAttr(kLocaleIdBi, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t SizeBi() const { return FetchAttr(kSizeBi).AsInt32(); }
    void SetSizeBi(int32_t value) { SetAttr(kSizeBi, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t LocaleId() const { return FetchAttr(kLocaleId).AsInt32(); }
    void SetLocaleId(int32_t value) { SetAttr(kLocaleId, AttrValue::FromInt32(value)); }
    [[nodiscard]] int32_t LocaleIdFarEast() const { return FetchAttr(kLocaleIdFarEast).AsInt32(); }
    void SetLocaleIdFarEast(int32_t value) { SetAttr(kLocaleIdFarEast, AttrValue::FromInt32(value)); }
    [[nodiscard]] CharacterCategory CharacterCategoryHint() const {
        return FetchAttr(kCharacterCategoryHint).AsEnum<CharacterCategory>();
    }
    void SetCharacterCategoryHint(CharacterCategory value) {
        SetAttr(kCharacterCategoryHint, AttrValue::FromEnum(value));
    }
    [[nodiscard]] AttrBoolEx NoProofing() const { return FetchAttr(kNoProofing).AsBoolEx(); }
    void SetNoProofing(AttrBoolEx value) { SetAttr(kNoProofing, AttrValue::FromBoolEx(value)); }
    [[nodiscard]] ::Quiren::Drawing::DrColor UnderlineColor() const {
        return ColorOf(FetchAttr(kUnderlineColor));
    }
    void SetUnderlineColor(::Quiren::Drawing::DrColor value) { SetAttr(kUnderlineColor, ColorValue(value)); }
    [[nodiscard]] ::Quiren::Drawing::DrColor HighlightColor() const {
        return ColorOf(FetchAttr(kHighlightColor));
    }
    void SetHighlightColor(::Quiren::Drawing::DrColor value) { SetAttr(kHighlightColor, ColorValue(value)); }
    [[nodiscard]] Tarnel::LineBreakClear LineBreakClear() const {
        return FetchAttr(kLineBreakClear).AsEnum<Tarnel::LineBreakClear>();
    }
    void SetLineBreakClear(Tarnel::LineBreakClear value) {
        SetAttr(kLineBreakClear, AttrValue::FromEnum(value));
    }
    // The shading (direct, else the default); a value of another class raises InvalidCastException.
    [[nodiscard]] Tarnel::Shading* Shading() const;
    void SetShading(Ref<Tarnel::Shading> value);
    // The border (direct, else the default).
    [[nodiscard]] Tarnel::Border* Border() const;
    [[nodiscard]] int32_t RsidRPr() const { return FetchAttr(kRsidRPr).AsInt32(); }
    [[nodiscard]] int32_t RsidR() const { return FetchAttr(kRsidR).AsInt32(); }
    [[nodiscard]] AttrBoolEx SmallCaps() const { return FetchAttr(kSmallCaps).AsBoolEx(); }
    [[nodiscard]] AttrBoolEx AllCaps() const { return FetchAttr(kAllCaps).AsBoolEx(); }
    [[nodiscard]] int32_t Scaling() const { return FetchAttr(kScaling).AsInt32(); }
    void SetTextEffect(Tarnel::TextEffect value) { SetAttr(kTextEffect, AttrValue::FromEnum(value)); }
    void SetSnapToGrid(AttrBoolEx value) { SetAttr(kSnapToGrid, AttrValue::FromBoolEx(value)); }

    // Font names. Reading the name of a theme font reference raises InvalidOperationException
    // "Inaccessible because font is defined by theme font."; setting a name of 32 characters or
    // more stores its first 31.
    [[nodiscard]] const String& NameAscii() const;
    void SetNameAscii(const String& value) { SetFontName(kNameAscii, value); }
    [[nodiscard]] const String& NameFarEast() const;
    void SetNameFarEast(const String& value) { SetFontName(kNameFarEast, value); }
    [[nodiscard]] const String& NameOther() const;
    void SetNameOther(const String& value) { SetFontName(kNameOther, value); }
    [[nodiscard]] const String& NameBi() const;
    void SetNameBi(const String& value) { SetFontName(kNameBi, value); }
    [[nodiscard]] const String& Name() const { return NameAscii(); }
    // Sets the ASCII, right-to-left, East Asian and other names, in this order.
    void SetName(const String& value);
    [[nodiscard]] ComplexFontName* ComplexNameAscii() const { return FontNameAt(kNameAscii); }
    void SetComplexNameAscii(Ref<ComplexFontName> value);
    [[nodiscard]] ComplexFontName* ComplexNameFarEast() const { return FontNameAt(kNameFarEast); }
    void SetComplexNameFarEast(Ref<ComplexFontName> value);
    [[nodiscard]] ComplexFontName* ComplexNameOther() const { return FontNameAt(kNameOther); }
    void SetComplexNameOther(Ref<ComplexFontName> value);
    [[nodiscard]] ComplexFontName* ComplexNameBi() const { return FontNameAt(kNameBi); }
    void SetComplexNameBi(Ref<ComplexFontName> value);
    // The theme slot of the East Asian name; a named font raises InvalidOperationException.
    [[nodiscard]] Themes::ThemeFontCore ThemeFarEast() const;
    void SetThemeFarEast(Themes::ThemeFontCore value);
    // Whether any of the ASCII, right-to-left, East Asian and other names is a theme reference.
    [[nodiscard]] bool HasThemeFont() const;
    [[nodiscard]] bool AreAllComplexFontNamesThemeFont() const;
    // Sets the other and then the ASCII name, also on the format change's attributes when there
    // is one; a null or empty name does nothing.
    void SetSymbolFonts(const String& name);
    [[nodiscard]] static const String& DefaultNameAscii();
    [[nodiscard]] static const String& DefaultNameBi();
    // The theme font slots, minor then major, in the order two themes are compared.
    static constexpr std::array<Themes::ThemeFontCore, 8> kThemeFonts = {
        Themes::ThemeFontCore::MinorAscii,    Themes::ThemeFontCore::MinorHAnsi,
        Themes::ThemeFontCore::MinorEastAsia, Themes::ThemeFontCore::MinorBidi,
        Themes::ThemeFontCore::MajorAscii,    Themes::ThemeFontCore::MajorHAnsi,
        Themes::ThemeFontCore::MajorEastAsia, Themes::ThemeFontCore::MajorBidi};

    // Math keys are stored only when they differ from their natural value (false, Roman,
    // Italic, no line break); setting the natural value removes the key.
    [[nodiscard]] bool MathIsLiteral() const { return FetchAttr(kMathIsLiteral).AsBool(); }
    void SetMathIsLiteral(bool value) { SetAttr(kMathIsLiteral, AttrValue::FromBool(value), value); }
    [[nodiscard]] bool MathIsNormalText() const { return FetchAttr(kMathIsNormalText).AsBool(); }
    void SetMathIsNormalText(bool value) { SetAttr(kMathIsNormalText, AttrValue::FromBool(value), value); }
    [[nodiscard]] bool MathIsAlignmentPoint() const { return FetchAttr(kMathIsAlignmentPoint).AsBool(); }
    void SetMathIsAlignmentPoint(bool value) {
        SetAttr(kMathIsAlignmentPoint, AttrValue::FromBool(value), value);
    }
    [[nodiscard]] bool IsOMath() const { return FetchAttr(kIsOMath).AsBool(); }
    void SetIsOMath(bool value) { SetAttr(kIsOMath, AttrValue::FromBool(value), value); }
    [[nodiscard]] Tarnel::MathScript MathScript() const {
        return FetchAttr(kMathScript).AsEnum<Tarnel::MathScript>();
    }
    void SetMathScript(Tarnel::MathScript value) {
        SetAttr(kMathScript, AttrValue::FromEnum(value), value != Tarnel::MathScript::Roman);
    }
    [[nodiscard]] Tarnel::MathStyle MathStyle() const {
        return FetchAttr(kMathStyle).AsEnum<Tarnel::MathStyle>();
    }
    void SetMathStyle(Tarnel::MathStyle value) {
        SetAttr(kMathStyle, AttrValue::FromEnum(value), value != Tarnel::MathStyle::Italic);
    }
    // The math line break; null when absent. Setting null removes it.
    [[nodiscard]] Object* MathLineBreak() const { return GetDirectAttr(kMathLineBreak).GetObject(); }
    void SetMathLineBreak(Ref<Object> value) {
        const bool set = value != nullptr;
        SetAttr(kMathLineBreak, AttrValue::FromObject(std::move(value)), set);
    }
    // Whether any math key has a direct value.
    [[nodiscard]] bool IsMathRunPr() const { return ContainsAnyKey(kMathKeys); }

    // Keys without a default; null when absent.
    // Defined with the alternate content, above this folder.
    [[nodiscard]] Tarnel::AlternateContent* AlternateContent() const;
    [[nodiscard]] Tarnel::FarEastLayout* FarEastLayout() const;
    [[nodiscard]] Object* NumberRevision() const { return GetDirectAttr(kNumberRevision).GetObject(); }
    [[nodiscard]] bool HasNumberRevision() const { return NumberRevision() != nullptr; }

    // Comparison: whether two runs may share formatting, ignoring the rsids, the style and the
    // formatting of the script `other` does not use (right-to-left when its Bidi is on).
    [[nodiscard]] bool IsSameFormatting(const RunPr& other) const;
    // `ignoredKeys` sorted.
    [[nodiscard]] bool IsSameFormatting(const RunPr& other, std::span<const int32_t> ignoredKeys) const {
        return AttrCollection::Equals(other, *this, ignoredKeys);
    }

    // Revisions: accepts with the style key, keeping the revision marks (and the ASCII and other
    // font names when `runSpecific`).
    void AcceptFormatRevision() override { AcceptRunSpecificFormatRevision(false); }
    void AcceptRunSpecificFormatRevision(bool runSpecific);

    // Called after this (more specific) collection was merged over `target`, so that an
    // inherited theme colour does not override an explicit colour.
    void ThemeColorInheritanceHack(RunPr& target) const;

    // IRunAttrSource: a bare collection inherits only its class defaults.
    AttrValue GetDirectRunAttr(int32_t key) const override { return GetDirectAttr(key); }
    AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override {
        return GetDirectAttr(key, view);
    }
    AttrValue FetchInheritedRunAttr(int32_t key) const override { return FetchInheritedAttr(key); }
    void SetRunAttr(int32_t key, AttrValue value) override { SetAttr(key, std::move(value)); }
    void RemoveRunAttr(int32_t key) override { Remove(key); }
    void ClearRunAttrs() override { Clear(); }

    // SortedShortListIntegerFallbackT:
    int32_t DefaultCapacity() const override { return 4; }

    // Colours are stored as packed ARGB values.
    [[nodiscard]] static ::Quiren::Drawing::DrColor ColorOf(const AttrValue& value) {
        return ::Quiren::Drawing::DrColor(static_cast<int32_t>(value.AsColor()));
    }
    [[nodiscard]] static AttrValue ColorValue(::Quiren::Drawing::DrColor value) noexcept {
        return AttrValue::FromColor(static_cast<uint32_t>(value.ToArgb()));
    }

protected:
    RunPr() = default;
    RunPr(const RunPr& other) : WordAttrCollection(other) {}
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new RunPr(*this); }

private:
    // The font name under `key` (direct, else default); a value of another class raises
    // InvalidCastException.
    [[nodiscard]] ComplexFontName* FontNameAt(int32_t key) const;
    void SetFontName(int32_t key, const String& name);
};

}  // namespace Quiren::Tarnel
