#include "text/fontsources/FontSettingsInternal.h"

#include "base/core/Exceptions.h"
#include "base/platform/PlatformUtilPal.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/FontSourceCore.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren {

namespace {

Ref<TableSubstitutionRuleCore> PlatformTable() {
    if (PlatformUtilPal::IsLinux())
        return TableSubstitutionRuleCore::LoadLinuxSettings();
    if (PlatformUtilPal::IsAndroid())
        return TableSubstitutionRuleCore::LoadAndroidSettings();
    return TableSubstitutionRuleCore::LoadWindowsSettings();
}

String PlatformDefaultFontName() {
    if (PlatformUtilPal::IsLinux())
        return u"FreeSans";
    if (PlatformUtilPal::IsAndroid())
        return u"Droid Sans Fallback";
    return u"Times New Roman";
}

Ref<FontConfigSubstitutionRuleCore> PlatformFontConfig() {
    if (!PlatformUtilPal::IsUnixLike() || PlatformUtilPal::IsAndroid())
        return nullptr;
    auto rule = MakeRef<FontConfigSubstitutionRuleCore>();
    return rule->IsFontConfigAvailable() ? rule : nullptr;
}

FontSourceList SystemSources() {
    return FontSourceList{MakeRef<SystemFontSourceCore>()};
}

}  // namespace

FontSettingsInternal::FontSettingsInternal() : FontSettingsInternal(SystemSources(), PlatformFontConfig()) {}

FontSettingsInternal::FontSettingsInternal(const FontSourceList& sources,
                                           Ref<FontConfigSubstitutionRuleCore> fontConfig)
    : cache_(MakeRef<ExternalFontCache>(&sources)),
      coreSettings_(FontFallbackSettingsCore::CreateMsOfficeSettings()),
      tableRule_(PlatformTable()),
      defaultFontName_(PlatformDefaultFontName()),
      fontConfigRule_(std::move(fontConfig)) {
    // The scan overlaps the set-up above; the font list is complete before the first request.
    cache_->PreloadInBackground();
    (void)cache_->FontSearchInfos();
}

Ref<Fonts::TTFont> FontSettingsInternal::GetFont(const String& name, int32_t style) {
    return cache_->GetFont(name, style);
}

Ref<Fonts::TTFont> FontSettingsInternal::GetFontConfigSubstitution(const String& name, int32_t style) {
    return fontConfigRule_ ? fontConfigRule_->PerformSubstitution(name, style, nullptr, *cache_) : nullptr;
}

Ref<Fonts::TTFont> FontSettingsInternal::GetTableSubstitution(const String& name, int32_t style) {
    return tableRule_ ? tableRule_->PerformSubstitution(name, style, String(), *cache_) : nullptr;
}

Ref<Fonts::TTFont> FontSettingsInternal::GetDefaultSubstitution(int32_t style) {
    return cache_->GetFont(defaultFontName_, style);
}

Ref<Fonts::TTFont> FontSettingsInternal::GetAnyFont() {
    if (Ref<Fonts::TTFont> font = cache_->GetAnyFont())
        return font;
    if (!lastResortFont_)
        lastResortFont_ = FontUtil::LoadLastResortFontFromResources();
    return lastResortFont_;
}

SystemFontProvider& SystemFontProvider::Instance() {
    thread_local Ref<SystemFontProvider> instance =
        MakeRef<SystemFontProvider>(MakeRef<FontSettingsInternal>());
    return *instance;
}

Ref<Fonts::TTFont> SystemFontProvider::GetTTFont(const String& name, int32_t style) {
    if (String::IsNullOrEmpty(name))
        return nullptr;
    return settings_->GetFont(name, style);
}

Ref<Fonts::TTFont> SystemFontProvider::FetchTTFont(const String& name, int32_t style) {
    if (Ref<Fonts::TTFont> font = GetTTFont(name, style))
        return font;
    if (Ref<Fonts::TTFont> font = settings_->GetFontConfigSubstitution(name, style))
        return font;
    if (Ref<Fonts::TTFont> font = settings_->GetTableSubstitution(name, style))
        return font;
    if (Ref<Fonts::TTFont> font = settings_->GetDefaultSubstitution(style))
        return font;
    if (Ref<Fonts::TTFont> font = settings_->GetAnyFont())
        return font;
    throw InvalidOperationException(u"Cannot find any fonts in specified font sources.");
}

Ref<Fonts::TTFont> SystemFontProvider::GetFallbackFont(const Fonts::TTFont& face, int32_t codePoint,
                                                       bool useReplacements) {
    return settings_->CoreSettings().GetFallbackFont(face, codePoint, useReplacements, *this);
}

Ref<DrFont> SystemFontProvider::FetchDrFont(const String& name, float sizePoints, int32_t style) {
    return FetchDrFont(name, sizePoints, style, style, false, false);
}

Ref<DrFont> SystemFontProvider::FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle,
                                            int32_t fetchStyle, bool isRotated, bool useWord97FontMetrics) {
    return MakeRef<DrFont>(sizePoints, requestedStyle, FetchTTFont(name, fetchStyle), isRotated, false,
                           useWord97FontMetrics);
}

}  // namespace Quiren
