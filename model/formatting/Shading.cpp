#include "model/formatting/Shading.h"

#include <typeinfo>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/util/HashFold.h"
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "model/formatting/IShadingAttrSource.h"
#include "model/formatting/InheritedAttrInternal.h"
#include "model/formatting/TintAndShadeUtil.h"

namespace Quiren::Tarnel {

using Drawing::Core::Dml::ThemeColorConverter;

IShadingAttrSource::IShadingAttrSource() = default;

IShadingAttrSource::~IShadingAttrSource() {
    for (const Ref<Shading>& shading : linkedShadings_)
        if (shading->source_ == this)
            shading->source_ = nullptr;
}

Ref<Shading> Shading::MakeInherited(const IShadingAttrSource* source, int32_t key) {
    auto shading = MakeRef<Shading>();
    shading->key_ = key;
    shading->LinkTo(source);
    return shading;
}

void Shading::LinkTo(const IShadingAttrSource* source) {
    source_ = source;
    if (!source)
        return;
    Detail::RecordLink(source->linkedShadings_, *this, source, [](const Shading& s) { return s.source_; });
}

Ref<Shading> Shading::Inherited() const {
    if (source_ == nullptr)
        return nullptr;
    return Ref<Shading>(source_->FetchInheritedShadingAttr(key_).As<Shading>());
}

void Shading::BeforeChange() {
    NotifyChanging();
    if (source_ == nullptr)
        return;
    Ref<Shading> inherited = Inherited();
    if (inherited)
        CopyFrom(inherited.Get());
    source_ = nullptr;
}

TextureIndex Shading::Texture() const {
    return static_cast<TextureIndex>(
        Detail::ReadInherited(*this, [](const Shading& s) { return s.texture_; }));
}

void Shading::SetTexture(TextureIndex value) {
    BeforeChange();
    texture_ = static_cast<int32_t>(value);
}

Shading::DrColor Shading::ForegroundPatternColorInternal() const {
    return Detail::ReadInherited(*this, [](const Shading& s) { return s.foreground_; });
}

void Shading::SetForegroundPatternColorInternal(DrColor value) {
    BeforeChange();
    foreground_ = value;
}

Shading::DrColor Shading::BackgroundPatternColorInternal() const {
    return Detail::ReadInherited(*this, [](const Shading& s) { return s.background_; });
}

void Shading::SetBackgroundPatternColorInternal(DrColor value) {
    BeforeChange();
    background_ = value;
}

void Shading::SetForegroundPatternColor(DrColor value) {
    SetForegroundPatternColorInternal(value);
    themeColor_ = String();
    themeShade_ = String();
    themeTint_ = String();
}

void Shading::SetBackgroundPatternColor(DrColor value) {
    SetBackgroundPatternColorInternal(value);
    themeFill_ = String();
    themeFillShade_ = String();
    themeFillTint_ = String();
}

Themes::ThemeColor Shading::ForegroundPatternThemeColor() const {
    return ThemeColorConverter::FromString(themeColor_);
}

void Shading::SetForegroundPatternThemeColor(Themes::ThemeColor value) {
    String token = ThemeColorConverter::ToString(value);
    CheckNotFrozen();
    themeColor_ = token;
    foreground_ = DrColor();
}

Themes::ThemeColor Shading::BackgroundPatternThemeColor() const {
    return ThemeColorConverter::FromString(themeFill_);
}

void Shading::SetBackgroundPatternThemeColor(Themes::ThemeColor value) {
    String token = ThemeColorConverter::ToString(value);
    CheckNotFrozen();
    themeFill_ = token;
    background_ = DrColor();
}

double Shading::ForegroundTintAndShade() const {
    return TintAndShadeUtil::Read(themeTint_, themeShade_);
}

void Shading::SetForegroundTintAndShade(double value) {
    CheckNotFrozen();
    TintAndShadeUtil::Write(value, themeColor_, u"ForegroundTintAndShade", themeTint_, themeShade_);
}

double Shading::BackgroundTintAndShade() const {
    return TintAndShadeUtil::Read(themeFillTint_, themeFillShade_);
}

void Shading::SetBackgroundTintAndShade(double value) {
    CheckNotFrozen();
    TintAndShadeUtil::Write(value, themeFill_, u"BackgroundTintAndShade", themeFillTint_, themeFillShade_);
}

void Shading::SetThemeColor(const String& value) {
    CheckNotFrozen();
    themeColor_ = value;
}

void Shading::SetThemeShade(const String& value) {
    CheckNotFrozen();
    themeShade_ = value;
}

void Shading::SetThemeTint(const String& value) {
    CheckNotFrozen();
    themeTint_ = value;
}

void Shading::SetThemeFill(const String& value) {
    CheckNotFrozen();
    themeFill_ = value;
}

void Shading::SetThemeFillShade(const String& value) {
    CheckNotFrozen();
    themeFillShade_ = value;
}

void Shading::SetThemeFillTint(const String& value) {
    CheckNotFrozen();
    themeFillTint_ = value;
}

bool Shading::IsVisible() const {
    TextureIndex texture = Texture();
    if (texture == TextureIndex::TextureNil)
        return false;
    if (texture != TextureIndex::TextureNone)
        return true;
    return !BackgroundPatternColorInternal().IsEmpty();
}

void Shading::ClearFormatting() {
    CheckNotFrozen();
    source_ = nullptr;
    texture_ = 0;
    foreground_ = DrColor();
    background_ = DrColor();
    themeColor_ = String();
    themeShade_ = String();
    themeTint_ = String();
    themeFill_ = String();
    themeFillShade_ = String();
    themeFillTint_ = String();
}

Ref<Shading> Shading::Clone() const {
    if (IsInherited())
        throw InvalidOperationException(u"Cannot clone an inherited attribute.");
    auto copy = MakeRef<Shading>();
    copy->CopyFrom(this);
    return copy;
}

void Shading::CopyFrom(const Shading* src) {
    if (src == nullptr)
        throw ArgumentNullException(u"src");
    CheckNotFrozen();
    // Read the effective values before the link changes: src may be this shading.
    TextureIndex texture = src->Texture();
    DrColor foreground = src->ForegroundPatternColorInternal();
    DrColor background = src->BackgroundPatternColorInternal();
    LinkTo(src->source_);
    key_ = src->key_;
    texture_ = static_cast<int32_t>(texture);
    foreground_ = foreground;
    background_ = background;
    themeColor_ = src->themeColor_;
    themeShade_ = src->themeShade_;
    themeTint_ = src->themeTint_;
    themeFill_ = src->themeFill_;
    themeFillShade_ = src->themeFillShade_;
    themeFillTint_ = src->themeFillTint_;
}

bool Shading::Equals(const Shading* other) const {
    if (other == nullptr)
        return false;
    if (other == this)
        return true;
    return Texture() == other->Texture() &&
           ForegroundPatternColorInternal() == other->ForegroundPatternColorInternal() &&
           BackgroundPatternColorInternal() == other->BackgroundPatternColorInternal() &&
           themeColor_ == other->themeColor_ && themeShade_ == other->themeShade_ &&
           themeTint_ == other->themeTint_ && themeFill_ == other->themeFill_ &&
           themeFillShade_ == other->themeFillShade_ && themeFillTint_ == other->themeFillTint_;
}

bool Shading::Equals(const Object* other) const {
    if (other == nullptr || typeid(*other) != typeid(Shading))
        return false;
    return Equals(static_cast<const Shading*>(other));
}

int32_t Shading::GetHashCode() const {
    return HashFold({texture_, foreground_.GetHashCode(), background_.GetHashCode(),
                     TintAndShadeUtil::HashOf(themeColor_), TintAndShadeUtil::HashOf(themeShade_),
                     TintAndShadeUtil::HashOf(themeTint_), TintAndShadeUtil::HashOf(themeFill_),
                     TintAndShadeUtil::HashOf(themeFillShade_), TintAndShadeUtil::HashOf(themeFillTint_)});
}

}  // namespace Quiren::Tarnel
