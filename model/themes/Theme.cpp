#include "model/themes/Theme.h"

#include <atomic>
#include <mutex>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/themes/BuiltInThemeData.h"

namespace Quiren::Tarnel::Themes {

namespace {

constexpr char16_t kBuiltInThemeResource[] = u"Quiren.Tarnel.Resources.AllStyles2007.docx";
constexpr char16_t kMsoHtmlThemeResource[] = u"Quiren.Tarnel.Resources.AllStylesMsoHtml.docx";

// One cache per built-in theme: its lock and the theme once read (frozen, never freed).
struct BuiltInCache {
    explicit BuiltInCache(const char16_t* name) : resource(name) {}

    const char16_t* resource;
    std::mutex lock;
    std::atomic<Theme*> theme{nullptr};
};

BuiltInCache gBuiltIn{kBuiltInThemeResource};
BuiltInCache gMsoHtml{kMsoHtmlThemeResource};

Theme* GetCached(BuiltInCache& cache) {
    if (Theme* theme = cache.theme.load(std::memory_order_acquire))
        return theme;
    std::lock_guard<std::mutex> guard(cache.lock);
    if (Theme* theme = cache.theme.load(std::memory_order_acquire))
        return theme;
    Ref<Theme> theme = Theme::ReadBuiltInTheme(String(std::u16string_view(cache.resource)));
    theme->MakeFrozen();
    // Shared by the process: the reference is given up, never released.
    Theme* shared = theme.Leak();
    cache.theme.store(shared, std::memory_order_release);
    return shared;
}

}  // namespace

ThemeColors* Theme::ColorScheme() {
    if (!colors_) {
        CheckNotFrozen();
        colors_ = MakeRef<ThemeColors>(this);
    }
    return colors_.Get();
}

Themes::FormatScheme* Theme::FormatScheme() {
    if (!formatScheme_) {
        CheckNotFrozen();
        formatScheme_ = MakeRef<Themes::FormatScheme>();
    }
    return formatScheme_.Get();
}

void Theme::SetThemePart(Ref<OpcPackaging::OpcPackagePart> part, String themeNamespace) noexcept {
    themePart_ = std::move(part);
    themeNamespace_ = std::move(themeNamespace);
}

bool Theme::IsModified() const noexcept {
    if ((majorFonts_ && majorFonts_->IsModified()) || (minorFonts_ && minorFonts_->IsModified()))
        return true;
    return colors_ && colors_->IsModified();
}

void Theme::Attach(DocumentBase* document) {
    document_ = document;
    if (colors_ && colors_->IsModified())
        UpdateDocument();
}

Ref<Theme> Theme::CreateThemeOverride() const {
    return Clone();
}

Theme* Theme::BuiltInTheme() {
    return GetCached(gBuiltIn);
}

Theme* Theme::BuiltInThemeMsoHtml() {
    return GetCached(gMsoHtml);
}

Ref<Theme> Theme::ReadBuiltInTheme(const String& resourceName) {
    try {
        if (resourceName.View() != std::u16string_view(kBuiltInThemeResource))
            throw Exception(Format(u"Resource '{0}' not found.", resourceName));
        return Detail::BuildOfficeTheme();
    } catch (const Exception& e) {
        throw InvalidOperationException(u"Cannot load built in theme from an embedded resource.", e.Clone());
    }
}

bool Theme::ThemeFontsEquals(const Theme* a, const Theme* b) {
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    for (ThemeFontCore font : kThemeFonts) {
        String left = a->GetFontName(font);
        String right = b->GetFontName(font);
        if (left.IsNull() != right.IsNull() || left.View() != right.View())
            return false;
    }
    return true;
}

bool Theme::ThemeColorsEquals(const Theme* a, const Theme* b) {
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    // A missing scheme reads as an empty one.
    static const ThemeColors kEmpty;
    const ThemeColors& left = a->colors_ ? *a->colors_ : kEmpty;
    const ThemeColors& right = b->colors_ ? *b->colors_ : kEmpty;
    return left.SchemeColorsEqual(right);
}

String Theme::LanguageToScript(int32_t language) {
    switch (language & 0xFF) {
        case 0x01:
            return String(u"Arab");
        case 0x04:
            return UsesTraditionalChineseScript(language) ? String(u"Hant") : String(u"Hans");
        case 0x0D:
            return String(u"Hebr");
        case 0x11:
            return String(u"Jpan");
        case 0x12:
            return String(u"Hang");
        case 0x1E:
            return String(u"Thai");
        case 0x2A:
            return String(u"Viet");
        case 0x39:
        case 0x59:
            return String(u"Deva");
        case 0x45:
            return String(u"Beng");
        case 0x46:
            return String(u"Guru");
        case 0x47:
            return String(u"Gujr");
        case 0x48:
            return String(u"Orya");
        case 0x49:
            return String(u"Taml");
        case 0x4A:
            return String(u"Telu");
        case 0x4B:
            return String(u"Knda");
        case 0x4C:
            return String(u"Mlym");
        case 0x50:
            return String(u"Mong");
        case 0x51:
            return String(u"Tibt");
        case 0x53:
            return String(u"Khmr");
        case 0x54:
            return String(u"Laoo");
        case 0x5A:
            return String(u"Syrc");
        case 0x5B:
            return String(u"Sinh");
        case 0x5C:
            return String(u"Cher");
        case 0x5D:
            return String(u"Cans");
        case 0x65:
            return String(u"Thaa");
        case 0x73:
            return String(u"Ethi");
        case 0x78:
            return String(u"Yiii");
        default:
            return String();
    }
}

bool Theme::UsesTraditionalChineseScript(int32_t language) noexcept {
    return language == 1028 || language == 3076 || language == 5124;
}

String Theme::GetFontName(ThemeFontCore font) const {
    auto value = static_cast<int32_t>(font);
    const ThemeFonts* set =
        (value & static_cast<int32_t>(ThemeFontCore::GroupMask)) == static_cast<int32_t>(ThemeFontCore::Major)
            ? majorFonts_.Get()
            : minorFonts_.Get();
    if (!set)
        return String();
    Languages languages = FontLanguages();
    const String* name = nullptr;
    int32_t language = 1024;
    switch (static_cast<ThemeFontCore>(value & static_cast<int32_t>(ThemeFontCore::RegionMask))) {
        case ThemeFontCore::Ascii:
        case ThemeFontCore::HAnsi:
            name = &set->LatinFont();
            language = languages.latin;
            break;
        case ThemeFontCore::Bidi:
            name = &set->ComplexScriptFont();
            language = languages.complexScript;
            break;
        case ThemeFontCore::EastAsia:
            name = &set->EastAsianFont();
            language = languages.eastAsian;
            break;
        default:
            break;
    }
    String script = LanguageToScript(language);
    if (const ThemeSupplementalFont* supplemental = set->GetSupplementalFont(script))
        if (!supplemental->Typeface().IsEmpty())
            return supplemental->Typeface();
    return name ? *name : String();
}

Ref<Drawing::Core::Dml::DmlColor> Theme::GetThemeColor(ThemeColor color) const {
    if (!colors_)
        return nullptr;
    Ref<Drawing::Core::Dml::DmlColor> found = colors_->GetColor(color);
    return found ? found->Clone() : nullptr;
}

// The scheme is made on demand; a theme without one answers as an empty scheme does.
Ref<Drawing::Core::Dml::DmlFill> Theme::GetBackgroundFillStyle(int32_t index) const {
    return formatScheme_ ? formatScheme_->GetBackgroundFillStyle(index)->Clone()
                         : Themes::FormatScheme().GetBackgroundFillStyle(index);
}

Ref<Drawing::Core::Dml::DmlFill> Theme::GetFillStyle(int32_t index) const {
    return formatScheme_ ? formatScheme_->GetFillStyle(index)->Clone()
                         : Themes::FormatScheme().GetFillStyle(index);
}

Ref<Drawing::Core::Dml::DmlOutline> Theme::GetLineStyle(int32_t index) const {
    return formatScheme_ ? formatScheme_->GetLineStyle(index)->Clone()
                         : Themes::FormatScheme().GetLineStyle(index);
}

Ref<EffectStyle> Theme::GetEffectStyle(int32_t index) const {
    return formatScheme_ ? formatScheme_->GetEffectStyle(index)->Clone()
                         : Themes::FormatScheme().GetEffectStyle(index);
}

void Theme::CheckNotFrozen() const {
    if (IsImmortal())
        throw InvalidOperationException(u"The built-in theme cannot be changed.");
}

}  // namespace Quiren::Tarnel::Themes
