#include "model/formatting/Font.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"

namespace Quiren::Tarnel {

namespace {

using ThemeColorConverter = Drawing::Core::Dml::ThemeColorConverter;

// Tint and shade are two upper-case hexadecimal digits; text that does not parse reads 0.
int32_t ParseHexByte(const String& text) {
    int32_t value = 0;
    int32_t digits = 0;
    for (char16_t c : std::u16string_view(text.Data(), static_cast<size_t>(text.Length()))) {
        if (c == u' ' || c == u'\t')
            continue;
        int32_t digit = c >= u'0' && c <= u'9'   ? c - u'0'
                        : c >= u'A' && c <= u'F' ? c - u'A' + 10
                        : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                 : -1;
        if (digit < 0 || ++digits > 2)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

String HexByte(int32_t value) {
    return Format(u"{0:X2}", value);
}

bool IsNonEmptyString(const AttrValue& value) {
    return value.GetKind() == AttrValue::Kind::String && value.AsString().Length() > 0;
}

}  // namespace

Font::Font(IRunAttrSource* source, Ref<Object> keeper, const Object* owner,
           RunAttrSourceAdapter* adapter) noexcept
    : OwnedObject(owner),
      source_(source),
      keeper_(std::move(keeper)),
      ownAdapter_(source),
      adapter_(adapter ? adapter : &ownAdapter_) {}

Ref<Font> Font::MakeFont() {
    Ref<RunPr> runPr = RunPr::Create();
    IRunAttrSource* source = runPr.Get();
    return Ref<Font>(new Font(source, std::move(runPr), nullptr, nullptr));
}

Ref<Font> Font::MakeFont(IRunAttrSource* source) {
    if (!source)
        throw ArgumentNullException(u"parent");
    return Ref<Font>(new Font(source, nullptr, nullptr, nullptr));
}

Ref<Font> Font::MakeFont(IRunAttrSource* source, Ref<Object> keeper, RunAttrSourceAdapter* adapter) {
    if (!source)
        throw ArgumentNullException(u"parent");
    return Ref<Font>(new Font(source, std::move(keeper), nullptr, adapter));
}

Font* Font::MakeOwnedFont(IRunAttrSource* source, const Object* owner) {
    if (!source)
        throw ArgumentNullException(u"parent");
    return new Font(source, nullptr, owner, nullptr);
}

int32_t Font::Istd() const {
    const AttrValue direct = source_->GetDirectRunAttr(RunPr::kIstd);
    return (direct.IsNull() ? RunPr::FetchDefaultAttr(RunPr::kIstd) : direct).AsInt32();
}

void Font::SetIstd(int32_t value) {
    SetValue(RunPr::kIstd, AttrValue::FromInt32(value));
}

Border* Font::Border() {
    const AttrValue direct = source_->GetDirectRunAttr(RunPr::kBorder);
    if (auto* border = direct.As<Tarnel::Border>())
        return border;
    auto border = Tarnel::Border::MakeInherited(adapter_, RunPr::kBorder);
    SetValue(RunPr::kBorder, AttrValue::FromObject(border));
    return border.Get();  // held by the source now
}

Shading* Font::Shading() {
    const AttrValue direct = source_->GetDirectRunAttr(RunPr::kShading);
    if (auto* shading = direct.As<Tarnel::Shading>())
        return shading;
    auto shading = Tarnel::Shading::MakeInherited(adapter_, RunPr::kShading);
    SetValue(RunPr::kShading, AttrValue::FromObject(shading));
    return shading.Get();  // held by the source now
}

bool Font::HasDirectAttr(int32_t key) const {
    return !source_->GetDirectRunAttr(key).IsNull();
}

void Font::SetBool(int32_t key, bool value) {
    SetValue(key, AttrValue::FromBoolEx(AttrBoolEx::FromBool(value)));
}

void Font::SetValue(int32_t key, AttrValue value) {
    source_->SetRunAttr(key, std::move(value));
}

void Font::RemoveDirect(int32_t key) {
    if (HasDirectAttr(key))
        source_->RemoveRunAttr(key);
}

double Font::GetHalfPoints(int32_t key) const {
    return FetchAttr(key).AsInt32() * 0.5;
}

void Font::SetHalfPoints(int32_t key, double value) {
    SetValue(key, AttrValue::FromInt32(ConvertUtilCore::PointToHalfPoint(value)));
}

// clang-format off
bool Font::Bold() const { return GetBool(RunPr::kBold); }
void Font::SetBold(bool value) { SetBool(RunPr::kBold, value); }
bool Font::Italic() const { return GetBool(RunPr::kItalic); }
void Font::SetItalic(bool value) { SetBool(RunPr::kItalic, value); }
bool Font::StrikeThrough() const { return GetBool(RunPr::kStrikeThrough); }
void Font::SetStrikeThrough(bool value) { SetBool(RunPr::kStrikeThrough, value); }
bool Font::DoubleStrikeThrough() const { return GetBool(RunPr::kDoubleStrikeThrough); }
void Font::SetDoubleStrikeThrough(bool value) { SetBool(RunPr::kDoubleStrikeThrough, value); }
bool Font::Outline() const { return GetBool(RunPr::kOutline); }
void Font::SetOutline(bool value) { SetBool(RunPr::kOutline, value); }
bool Font::Shadow() const { return GetBool(RunPr::kShadow); }
void Font::SetShadow(bool value) { SetBool(RunPr::kShadow, value); }
bool Font::SmallCaps() const { return GetBool(RunPr::kSmallCaps); }
void Font::SetSmallCaps(bool value) { SetBool(RunPr::kSmallCaps, value); }
bool Font::AllCaps() const { return GetBool(RunPr::kAllCaps); }
void Font::SetAllCaps(bool value) { SetBool(RunPr::kAllCaps, value); }
bool Font::Hidden() const { return GetBool(RunPr::kHidden); }
void Font::SetHidden(bool value) { SetBool(RunPr::kHidden, value); }
bool Font::Emboss() const { return GetBool(RunPr::kEmboss); }
void Font::SetEmboss(bool value) { SetBool(RunPr::kEmboss, value); }
bool Font::Engrave() const { return GetBool(RunPr::kEngrave); }
void Font::SetEngrave(bool value) { SetBool(RunPr::kEngrave, value); }
bool Font::BoldBi() const { return GetBool(RunPr::kBoldBi); }
void Font::SetBoldBi(bool value) { SetBool(RunPr::kBoldBi, value); }
bool Font::ItalicBi() const { return GetBool(RunPr::kItalicBi); }
void Font::SetItalicBi(bool value) { SetBool(RunPr::kItalicBi, value); }
bool Font::Bidi() const { return GetBool(RunPr::kBidi); }
void Font::SetBidi(bool value) { SetBool(RunPr::kBidi, value); }
bool Font::ComplexScript() const { return GetBool(RunPr::kComplexScript); }
void Font::SetComplexScript(bool value) { SetBool(RunPr::kComplexScript, value); }
bool Font::SnapToGrid() const { return GetBool(RunPr::kSnapToGrid); }
void Font::SetSnapToGrid(bool value) { SetBool(RunPr::kSnapToGrid, value); }
bool Font::NoProofing() const { return GetBool(RunPr::kNoProofing); }
void Font::SetNoProofing(bool value) { SetBool(RunPr::kNoProofing, value); }
double Font::Size() const { return GetHalfPoints(RunPr::kSize); }
void Font::SetSize(double value) { SetHalfPoints(RunPr::kSize, value); }
double Font::SizeBi() const { return GetHalfPoints(RunPr::kSizeBi); }
void Font::SetSizeBi(double value) { SetHalfPoints(RunPr::kSizeBi, value); }
double Font::Position() const { return GetHalfPoints(RunPr::kPosition); }
void Font::SetPosition(double value) { SetHalfPoints(RunPr::kPosition, value); }
double Font::Kerning() const { return GetHalfPoints(RunPr::kKerning); }
void Font::SetKerning(double value) { SetHalfPoints(RunPr::kKerning, value); }
double Font::Spacing() const { return ConvertUtilCore::TwipToPoint(SpacingRaw()); }
void Font::SetSpacing(double value) { SetSpacingRaw(ConvertUtilCore::PointToTwip(value)); }
int32_t Font::SpacingRaw() const { return FetchAttr(RunPr::kSpacing).AsInt32(); }
void Font::SetSpacingRaw(int32_t value) { SetValue(RunPr::kSpacing, AttrValue::FromInt32(value)); }
int32_t Font::Scaling() const { return FetchAttr(RunPr::kScaling).AsInt32(); }
void Font::SetScaling(int32_t value) { SetValue(RunPr::kScaling, AttrValue::FromInt32(value)); }
Underline Font::Underline() const { return FetchAttr(RunPr::kUnderline).AsEnum<Tarnel::Underline>(); }
void Font::SetUnderline(Tarnel::Underline value) { SetValue(RunPr::kUnderline, AttrValue::FromEnum(value)); }
TextEffect Font::TextEffect() const { return FetchAttr(RunPr::kTextEffect).AsEnum<Tarnel::TextEffect>(); }
void Font::SetTextEffect(Tarnel::TextEffect value) { SetValue(RunPr::kTextEffect, AttrValue::FromEnum(value)); }
EmphasisMark Font::EmphasisMark() const { return FetchAttr(RunPr::kEmphasisMark).AsEnum<Tarnel::EmphasisMark>(); }
void Font::SetEmphasisMark(Tarnel::EmphasisMark value) { SetValue(RunPr::kEmphasisMark, AttrValue::FromEnum(value)); }
NumSpacing Font::NumberSpacing() const { return FetchAttr(RunPr::kNumberSpacing).AsEnum<NumSpacing>(); }
void Font::SetNumberSpacing(NumSpacing value) { SetValue(RunPr::kNumberSpacing, AttrValue::FromEnum(value)); }
RunVerticalAlignment Font::VerticalAlignment() const { return FetchAttr(RunPr::kVerticalAlignment).AsEnum<RunVerticalAlignment>(); }
void Font::SetVerticalAlignment(RunVerticalAlignment value) { SetValue(RunPr::kVerticalAlignment, AttrValue::FromEnum(value)); }
int32_t Font::LocaleId() const { return FetchAttr(RunPr::kLocaleId).AsInt32(); }
void Font::SetLocaleId(int32_t value) { SetValue(RunPr::kLocaleId, AttrValue::FromInt32(value)); }
int32_t Font::LocaleIdBi() const { return FetchAttr(RunPr::kLocaleIdBi).AsInt32(); }
void Font::SetLocaleIdBi(int32_t value) { SetValue(RunPr::kLocaleIdBi, AttrValue::FromInt32(value)); }
void Font::SetLocaleIdFarEast(int32_t value) { SetValue(RunPr::kLocaleIdFarEast, AttrValue::FromInt32(value)); }
Font::DrColor Font::Color() const { return RunPr::ColorOf(FetchAttr(RunPr::kColor)); }
Font::DrColor Font::HighlightColor() const { return RunPr::ColorOf(FetchAttr(RunPr::kHighlightColor)); }
void Font::SetHighlightColor(DrColor value) { SetValue(RunPr::kHighlightColor, RunPr::ColorValue(value)); }
Font::DrColor Font::UnderlineColor() const { return RunPr::ColorOf(FetchAttr(RunPr::kUnderlineColor)); }
void Font::SetUnderlineColor(DrColor value) { SetValue(RunPr::kUnderlineColor, RunPr::ColorValue(value)); }
String Font::NameAscii() const { return GetName(RunPr::kNameAscii); }
void Font::SetNameAscii(const String& value) { SetName(RunPr::kNameAscii, value); }
void Font::SetNameFarEast(const String& value) { SetName(RunPr::kNameFarEast, value); }
String Font::NameOther() const { return GetName(RunPr::kNameOther); }
void Font::SetNameOther(const String& value) { SetName(RunPr::kNameOther, value); }
String Font::NameBi() const { return GetName(RunPr::kNameBi); }
void Font::SetNameBi(const String& value) { SetName(RunPr::kNameBi, value); }
// clang-format on

bool Font::Superscript() const {
    return VerticalAlignment() == RunVerticalAlignment::Superscript;
}

void Font::SetSuperscript(bool value) {
    if (value)
        SetVerticalAlignment(RunVerticalAlignment::Superscript);
    else if (!Subscript())
        SetVerticalAlignment(RunVerticalAlignment::Baseline);
}

bool Font::Subscript() const {
    return VerticalAlignment() == RunVerticalAlignment::Subscript;
}

void Font::SetSubscript(bool value) {
    if (value)
        SetVerticalAlignment(RunVerticalAlignment::Subscript);
    else if (!Superscript())
        SetVerticalAlignment(RunVerticalAlignment::Baseline);
}

void Font::SetColor(DrColor value) {
    SetValue(RunPr::kColor, RunPr::ColorValue(value));
    for (int32_t key : {RunPr::kThemeColor, RunPr::kThemeShade, RunPr::kThemeTint})
        RemoveDirect(key);
}

Themes::ThemeColor Font::ThemeColor() const {
    const AttrValue value = FetchAttr(RunPr::kThemeColor);
    return value.GetKind() == AttrValue::Kind::String ? ThemeColorConverter::FromString(value.AsString())
                                                      : Themes::ThemeColor::None;
}

void Font::SetThemeColor(Themes::ThemeColor value) {
    RemoveDirect(RunPr::kThemeTint);
    RemoveDirect(RunPr::kThemeShade);
    if (value == Themes::ThemeColor::None) {
        RemoveDirect(RunPr::kThemeColor);
        return;
    }
    SetValue(RunPr::kThemeColor, AttrValue::FromString(ThemeColorConverter::ToString(value)));
    RemoveDirect(RunPr::kColor);
}

double Font::TintAndShade() const {
    const AttrValue tint = FetchAttr(RunPr::kThemeTint);
    if (IsNonEmptyString(tint))
        return 1 - ParseHexByte(tint.AsString()) / 255.0;
    const AttrValue shade = FetchAttr(RunPr::kThemeShade);
    if (IsNonEmptyString(shade))
        return -1 + ParseHexByte(shade.AsString()) / 255.0;
    return 0;
}

void Font::SetTintAndShade(double value) {
    if (ThemeColor() == Themes::ThemeColor::None)
        throw InvalidOperationException(u"TintAndShade cannot be applied to a non-theme color.");
    if (!(value >= -1 && value <= 1))
        throw ArgumentOutOfRangeException(u"TintAndShade",
                                          Format(u"Expected a value between {0} and {1}.", -1, 1));
    if (value == 0) {
        RemoveDirect(RunPr::kThemeTint);
        RemoveDirect(RunPr::kThemeShade);
    } else if (value > 0) {
        SetValue(RunPr::kThemeTint, AttrValue::FromString(HexByte(MathUtil::Truncate((1 - value) * 255))));
        RemoveDirect(RunPr::kThemeShade);
    } else {
        SetValue(RunPr::kThemeShade, AttrValue::FromString(HexByte(MathUtil::Truncate((1 + value) * 255))));
        RemoveDirect(RunPr::kThemeTint);
    }
}

String Font::GetName(int32_t key) const {
    const AttrValue value = FetchAttr(key);
    return ComplexFontName::Resolve(value.As<ComplexFontName>(), nullptr);
}

void Font::SetName(int32_t key, const String& value) {
    if (String::IsNullOrEmpty(value))
        throw ArgumentException(u"The argument cannot be null or empty string.", u"value");
    SetValue(key, AttrValue::FromObject(ComplexFontName::FromName(value)));
}

Themes::ThemeFont Font::GetThemeFont(int32_t key) const {
    const auto* name = FetchAttr(key).As<ComplexFontName>();
    return name ? name->ThemeFont() : Themes::ThemeFont::None;
}

void Font::SetThemeFont(int32_t key, Themes::ThemeFont value, Themes::ThemeFontCore region) {
    if (value == Themes::ThemeFont::None) {
        SetValue(key, AttrValue::FromObject(ComplexFontName::FromName(GetName(key))));
        return;
    }
    SetValue(key, AttrValue::FromObject(ComplexFontName::FromTheme(value, region)));
}

// clang-format off
Themes::ThemeFont Font::ThemeFontAscii() const { return GetThemeFont(RunPr::kNameAscii); }
void Font::SetThemeFontAscii(Themes::ThemeFont value) { SetThemeFont(RunPr::kNameAscii, value, Themes::ThemeFontCore::Ascii); }
void Font::SetThemeFontFarEast(Themes::ThemeFont value) { SetThemeFont(RunPr::kNameFarEast, value, Themes::ThemeFontCore::EastAsia); }
Themes::ThemeFont Font::ThemeFontOther() const { return GetThemeFont(RunPr::kNameOther); }
void Font::SetThemeFontOther(Themes::ThemeFont value) { SetThemeFont(RunPr::kNameOther, value, Themes::ThemeFontCore::HAnsi); }
Themes::ThemeFont Font::ThemeFontBi() const { return GetThemeFont(RunPr::kNameBi); }
void Font::SetThemeFontBi(Themes::ThemeFont value) { SetThemeFont(RunPr::kNameBi, value, Themes::ThemeFontCore::Bidi); }
// clang-format on

void Font::SetThemeFont(Themes::ThemeFont value) {
    SetThemeFontAscii(value);
    SetThemeFontBi(value);
    SetThemeFontFarEast(value);
    SetThemeFontOther(value);
}

String Font::Name() const {
    return GetFontName(GetCharacterCategory());
}

Themes::ThemeFont Font::ThemeFont() const {
    switch (GetCharacterCategory()) {
        case CharacterCategory::FarEast:
            return ThemeFontFarEast();
        case CharacterCategory::ComplexScript:
            return ThemeFontBi();
        case CharacterCategory::Ascii:
            return ThemeFontAscii();
        default:
            return ThemeFontOther();
    }
}

void Font::SetName(const String& value) {
    for (int32_t key : {RunPr::kNameAscii, RunPr::kNameBi, RunPr::kNameFarEast, RunPr::kNameOther})
        SetName(key, value);
}

String Font::GetFontName(CharacterCategory category) const {
    switch (category) {
        case CharacterCategory::FarEast:
            return NameFarEast();
        case CharacterCategory::ComplexScript:
            return NameBi();
        case CharacterCategory::Ascii:
            return NameAscii();
        default:
            return NameOther();
    }
}

int32_t Font::GetLocaleId(CharacterCategory category) const {
    switch (category) {
        case CharacterCategory::FarEast:
            return LocaleIdFarEast();
        case CharacterCategory::ComplexScript:
            return LocaleIdBi();
        default:
            return LocaleId();
    }
}

namespace {

bool InRange(char16_t c, char16_t first, char16_t last) noexcept {
    return c >= first && c <= last;
}

bool IsAsciiLike(char16_t c) noexcept {
    return c <= 0x7F || InRange(c, 0x0590, 0x07BF) || InRange(c, 0xFB1D, 0xFDFF) ||
           InRange(c, 0xFE70, 0xFEFF);
}

// Latin-1 signs that East Asian fonts draw under an East Asian hint.
bool IsHintedSign(char16_t c) noexcept {
    return c == 0xA1 || c == 0xA4 || c == 0xA7 || c == 0xA8 || c == 0xAA || c == 0xAD ||
           InRange(c, 0xAF, 0xB4) || InRange(c, 0xB6, 0xBA) || InRange(c, 0xBC, 0xBF) || c == 0xD7 ||
           c == 0xF7;
}

// Accented letters of pinyin that the Chinese locales without a region draw with East Asian fonts.
bool IsPinyinLetter(char16_t c) noexcept {
    return InRange(c, 0x1E00, 0x1EFF) || c == 0xE0 || c == 0xE1 || InRange(c, 0xE8, 0xEA) || c == 0xEC ||
           c == 0xED || c == 0xF2 || c == 0xF3 || c == 0xF9 || c == 0xFA || c == 0xFC;
}

bool IsHintedBlock(char16_t c) noexcept {
    return InRange(c, 0x0100, 0x03CF) || InRange(c, 0x0400, 0x04FF) || InRange(c, 0x2000, 0x20CF) ||
           InRange(c, 0x2100, 0x27BF) || InRange(c, 0x2E80, 0x2EFF) || InRange(c, 0xE000, 0xF8FF);
}

bool IsEastAsianBlock(char16_t c) noexcept {
    return InRange(c, 0x1100, 0x11FF) || InRange(c, 0x2F00, 0x319F) || InRange(c, 0x3200, 0x4DBF) ||
           InRange(c, 0x4E00, 0x9FAF) || InRange(c, 0xA000, 0xA4CF) || InRange(c, 0xAC00, 0xD7AF) ||
           InRange(c, 0xD800, 0xDFFF) || InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFB00, 0xFB1C) ||
           InRange(c, 0xFE30, 0xFE6F) || InRange(c, 0xFF00, 0xFFEF);
}

}  // namespace

CharacterCategory Font::GetCharacterCategory(const String& text, int32_t directHint) const {
    if (text.Length() == 0)
        return CharacterCategory::Ascii;
    if (ComplexScript() || Bidi())
        return CharacterCategory::ComplexScript;
    if (NameAscii() == NameOther() && NameFarEast() == u"Times New Roman")
        return CharacterCategory::Ascii;
    const char16_t c = text.Data()[0];
    if (IsAsciiLike(c))
        return CharacterCategory::Ascii;
    const bool hinted = directHint == 1;
    const int32_t locale = LocaleIdFarEast();
    if (hinted && (IsHintedSign(c) || IsHintedBlock(c) ||
                   ((locale == 0x7C04 || locale == 0x0004) && IsPinyinLetter(c))))
        return CharacterCategory::FarEast;
    return IsEastAsianBlock(c) ? CharacterCategory::FarEast : CharacterCategory::Other;
}

int32_t Font::GetFontStyle(CharacterCategory category) const {
    const bool complexPair =
        category == CharacterCategory::FarEast ||
        (category == CharacterCategory::Other && CharacterCategoryHint() == CharacterCategory::FarEast);
    const bool bold = complexPair ? BoldBi() : Bold();
    const bool italic = complexPair ? ItalicBi() : Italic();
    return (bold ? 1 : 0) | (italic ? 2 : 0);
}

float Font::GetActualSize(bool ignoreSmallCaps) const {
    double size = Size();
    if (!ignoreSmallCaps && SmallCaps())
        size *= 0.800000011920929;
    if (Subscript() || Superscript())
        size *= 0.6200000047683716;
    return static_cast<float>(size);
}

bool Font::HasDmlEffect(TextDmlEffect effect) const {
    switch (effect) {
        case TextDmlEffect::Glow:
            return HasDirectAttr(RunPr::kDmlGlow);
        case TextDmlEffect::Fill:
            return HasDirectAttr(RunPr::kDmlTextFill);
        case TextDmlEffect::Shadow:
            return HasDirectAttr(RunPr::kDmlShadow);
        case TextDmlEffect::Outline:
            return HasDirectAttr(RunPr::kDmlTextOutline);
        case TextDmlEffect::Reflection:
            return HasDirectAttr(RunPr::kDmlReflection);
        case TextDmlEffect::Effect3D:
            return HasDirectAttr(RunPr::kDmlProps3D) || HasDirectAttr(RunPr::kDmlScene3D);
    }
    throw InvalidOperationException(u"Unexpected TextDmlEffect.");
}

void Font::ClearFormatting() {
    source_->ClearRunAttrs();
}

String Font::NameFarEast() const {
    return GetName(RunPr::kNameFarEast);
}

Themes::ThemeFont Font::ThemeFontFarEast() const {
    return GetThemeFont(RunPr::kNameFarEast);
}

int32_t Font::LocaleIdFarEast() const {
    return FetchAttr(RunPr::kLocaleIdFarEast).AsInt32();
}

CharacterCategory Font::CharacterCategoryHint() const {
    return FetchAttr(RunPr::kCharacterCategoryHint).AsEnum<CharacterCategory>();
}

}  // namespace Quiren::Tarnel
