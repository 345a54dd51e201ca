// The members of Theme, ThemeColors and Document that reach the settings' font-language record,
// formatting or the document: declared with their classes below, defined here above them.
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"
#include "model/settings/ThemeFontLanguages.h"
#include "model/themes/Theme.h"
#include "model/themes/update/ThemeColorUpdater.h"

namespace Quiren::Tarnel::Themes {

Theme::Theme() = default;

Theme::~Theme() {
    // A scheme kept alive by a caller must not reach back into a freed theme.
    if (colors_ && colors_->Theme() == this)
        colors_->SetTheme(nullptr);
}

void Theme::SetThemeFontLanguages(Ref<Settings::ThemeFontLanguages> value) {
    CheckNotFrozen();
    fontLanguages_ = std::move(value);
}

Theme::Languages Theme::FontLanguages() const {
    // Without a record (a theme made by the constructor) every language is the default.
    if (!fontLanguages_)
        return {Settings::ThemeFontLanguages::kDefaultLanguage,
                Settings::ThemeFontLanguages::kDefaultLanguage,
                Settings::ThemeFontLanguages::kDefaultLanguage};
    return {fontLanguages_->Latin(), fontLanguages_->EastAsian(), fontLanguages_->ComplexScript()};
}

// Here because the font languages record sits above the theme folder.
void Theme::MakeFrozen() noexcept {
    if (colors_)
        colors_->MakeFrozen();
    if (formatScheme_)
        formatScheme_->MakeFrozen();
    if (majorFonts_)
        majorFonts_->MakeFrozen();
    if (minorFonts_)
        minorFonts_->MakeFrozen();
    if (objectDefaults_) {
        if (objectDefaults_->SourceMarkup())
            objectDefaults_->SourceMarkup()->MakeImmortal();
        objectDefaults_->MakeImmortal();
    }
    if (extensions_)
        extensions_->MakeImmortal();
    if (fontLanguages_)
        fontLanguages_->MakeImmortal();
    MakeImmortal();
}

Ref<Theme> Theme::Clone() const {
    auto copy = MakeRef<Theme>();
    copy->fontSchemeName_ = fontSchemeName_;
    copy->name_ = name_;
    copy->themeNamespace_ = themeNamespace_;
    if (themePart_)
        copy->themePart_ = themePart_->Clone();
    if (colors_) {
        copy->colors_ = colors_->Clone();
        copy->colors_->SetTheme(copy.Get());
    }
    if (formatScheme_)
        copy->formatScheme_ = formatScheme_->Clone();
    if (majorFonts_)
        copy->majorFonts_ = majorFonts_->Clone();
    if (minorFonts_)
        copy->minorFonts_ = minorFonts_->Clone();
    for (const auto& [id, part] : relatedParts_)
        copy->relatedParts_.emplace(id, part ? part->Clone() : nullptr);
    if (fontLanguages_)
        copy->fontLanguages_ = fontLanguages_->Clone();
    // Deep: the built-in theme's defaults are shared by the process and frozen.
    if (objectDefaults_)
        copy->objectDefaults_ = objectDefaults_->Clone();
    copy->extensions_ = extensions_;
    return copy;
}

void Theme::UpdateDocument() {
    if (document_)
        ThemeColorUpdater::Update(document_);
}

void Theme::Apply(const Theme* theme, AttrCollection& attrs) {
    auto scratch = RunPr::Create();
    bool hasThemeColor = false;
    for (int32_t i = 0; i < attrs.Count(); ++i) {
        int32_t key = attrs.GetKey(i);
        if (key == RunPr::kNameAscii || key == RunPr::kNameFarEast || key == RunPr::kNameOther ||
            key == RunPr::kNameBi) {
            String resolved = ComplexFontName::Resolve(attrs.GetByIndex(i).As<ComplexFontName>(), theme);
            scratch->SetAttr(key, AttrValue::FromObject(ComplexFontName::FromName(resolved)));
        } else if (key == RunPr::kThemeColor) {
            hasThemeColor = true;
        }
    }
    scratch->ExpandTo(&attrs);
    if (hasThemeColor)
        attrs.Remove(RunPr::kThemeColor);
}

Ref<Drawing::Core::Dml::DmlColor> ThemeColors::GetColor(const String& name) const {
    return GetColor(Drawing::Core::Dml::ThemeColorConverter::FromString(name));
}

}  // namespace Quiren::Tarnel::Themes

namespace Quiren::Tarnel {

Themes::Theme* Document::Theme() {
    if (!theme_)
        SetTheme(Themes::Theme::BuiltInTheme()->Clone());
    return theme_.Get();
}

void Document::SetTheme(Ref<Themes::Theme> value) {
    if (theme_)
        theme_->Detach(this);
    theme_ = std::move(value);
    if (theme_)
        theme_->Attach(this);
}

}  // namespace Quiren::Tarnel
