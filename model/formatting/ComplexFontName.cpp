#include "model/formatting/ComplexFontName.h"

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "drawing/dml/styles/ThemeFontConverter.h"
#include "model/formatting/RunPr.h"
#include "model/themes/IThemeProvider.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kRegionBits = static_cast<int32_t>(Themes::ThemeFontCore::RegionMask);
constexpr int32_t kFirstRegion = static_cast<int32_t>(Themes::ThemeFontCore::Ascii);
constexpr int32_t kLastRegion = static_cast<int32_t>(Themes::ThemeFontCore::HAnsi);

}  // namespace

Ref<ComplexFontName> ComplexFontName::Create(const String& name) {
    if (name.IsEmpty())
        throw InvalidOperationException(u"Empty name.");
    return Ref<ComplexFontName>(new ComplexFontName(name, Themes::ThemeFontCore::None));
}

Ref<ComplexFontName> ComplexFontName::FromName(const String& name) {
    return Create(name.Length() > kMaxNameLength ? name.Substring(0, kMaxNameLength) : name);
}

Ref<ComplexFontName> ComplexFontName::FromTheme(Themes::ThemeFontCore core) {
    return Ref<ComplexFontName>(new ComplexFontName(String::Empty(), core));
}

Ref<ComplexFontName> ComplexFontName::FromTheme(Themes::ThemeFont family, Themes::ThemeFontCore region) {
    return FromTheme(static_cast<Themes::ThemeFontCore>(static_cast<int32_t>(ToThemeFontCore(family)) |
                                                        static_cast<int32_t>(region)));
}

Themes::ThemeFontCore ComplexFontName::ToThemeFontCore(Themes::ThemeFont family) {
    switch (family) {
        case Themes::ThemeFont::Major:
            return Themes::ThemeFontCore::Major;
        case Themes::ThemeFont::Minor:
            return Themes::ThemeFontCore::Minor;
        default:
            throw ArgumentOutOfRangeException(u"themeFont");
    }
}

Themes::ThemeFont ComplexFontName::ToThemeFont(Themes::ThemeFontCore core) {
    auto value = static_cast<int32_t>(core);
    if (value == 0)
        return Themes::ThemeFont::None;
    int32_t region = value & kRegionBits;
    int32_t group = value & ~kRegionBits;
    if (region >= kFirstRegion && region <= kLastRegion) {
        if (group == static_cast<int32_t>(Themes::ThemeFontCore::Major))
            return Themes::ThemeFont::Major;
        if (group == static_cast<int32_t>(Themes::ThemeFontCore::Minor))
            return Themes::ThemeFont::Minor;
    }
    throw ArgumentOutOfRangeException(u"themeFontCore");
}

const String& ComplexFontName::Name() const {
    if (IsThemeFont())
        throw InvalidOperationException(u"Inaccessible because font is defined by theme font.");
    return name_;
}

Themes::ThemeFontCore ComplexFontName::ThemeFontCore() const {
    if (!IsThemeFont())
        throw InvalidOperationException(u"Inaccessible because font is defined by font name.");
    return core_;
}

Themes::ThemeFont ComplexFontName::ThemeFont() const {
    return IsThemeFont() ? ToThemeFont(core_) : Themes::ThemeFont::None;
}

String ComplexFontName::Resolve(const ComplexFontName* value, const IThemeProvider* theme,
                                const String& fallback, const String& noThemeFallback) {
    if (value == nullptr)
        return String();
    if (!value->IsThemeFont())
        return value->name_;
    if (theme == nullptr)
        return noThemeFallback;
    String name = theme->GetFontName(value->core_);
    return name.IsEmpty() ? fallback : name;
}

String ComplexFontName::Resolve(const ComplexFontName* value, const IThemeProvider* theme) {
    const String& fallback = RunPr::DefaultNameAscii();
    return Resolve(value, theme, fallback, fallback);
}

bool ComplexFontName::IsAsianFont(const ComplexFontName* value) {
    if (value == nullptr)
        return false;
    if (value->IsThemeFont()) {
        return (static_cast<int32_t>(value->core_) & kRegionBits) ==
               static_cast<int32_t>(Themes::ThemeFontCore::EastAsia);
    }
    return FontUtil::IsAsianFont(value->name_);
}

bool ComplexFontName::Equals(const Object* other) const {
    auto* font = dynamic_cast<const ComplexFontName*>(other);
    return font != nullptr && name_.EqualsIgnoreCase(font->name_) && core_ == font->core_;
}

int32_t ComplexFontName::GetHashCode() const {
    return (name_.ToLowerInvariant() + Common::FormatterPal::IntToStr(static_cast<int32_t>(core_)))
        .GetHashCode();
}

String ComplexFontName::ToString() const {
    return IsThemeFont() ? Drawing::Core::Dml::ThemeFontConverter::ToString(core_) : name_;
}

Ref<Object> ComplexFontName::DeepCloneComplexAttr() const {
    return Ref<ComplexFontName>(new ComplexFontName(name_, core_));
}

}  // namespace Quiren::Tarnel
