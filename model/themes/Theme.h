// A document's theme: the colour scheme, the font scheme (a major set for headings and a minor set
// for body text), the format scheme shapes name by index, and the object defaults of new shapes.
// Formatting names theme colours and fonts; the theme turns the names into colours and font names
// through `IThemeProvider`.
//
// The built-in theme is shared by the process, frozen and never changed; a document that needs a
// theme of its own takes a `Clone` of it. The members that reach a document, its formatting or its
// settings (`Apply`, `UpdateDocument`, the font languages and what reads them) are declared here
// and defined in model/themes/update, above the node tree.
//
// FIXME: the DrawingML extension list joins with the DrawingML model (kept as read until then);
// `CreateThemeOverride`
// rewrites the theme's package entry as an override once the theme writer exists (now a clone
// with a copy of the entry).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/themes/FormatScheme.h"
#include "model/themes/IThemeProvider.h"
#include "model/themes/ThemeColors.h"
#include "model/themes/ThemeFonts.h"
#include "model/themes/ThemeObjectDefaults.h"

namespace Quiren::Tarnel {
class AttrCollection;
class DocumentBase;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Settings {
class ThemeFontLanguages;
}

namespace Quiren::Tarnel::Themes {

class Theme final : public Object, public Drawing::Core::Dml::Themes::IThemeProvider {
public:
    using RelatedPartMap = std::map<std::u16string, Ref<OpcPackaging::OpcPackagePart>>;

    // An empty theme: no colours, fonts, format scheme, package entry or font languages.
    Theme();
    ~Theme() override;

    [[nodiscard]] ThemeFonts* MajorFonts() const noexcept { return majorFonts_.Get(); }
    [[nodiscard]] ThemeFonts* MinorFonts() const noexcept { return minorFonts_.Get(); }
    void SetMajorFonts(Ref<ThemeFonts> value) noexcept { majorFonts_ = std::move(value); }
    void SetMinorFonts(Ref<ThemeFonts> value) noexcept { minorFonts_ = std::move(value); }
    // The colour scheme, or null; ColorScheme creates it (owned by this theme) when absent.
    [[nodiscard]] ThemeColors* Colors() const noexcept { return colors_.Get(); }
    [[nodiscard]] ThemeColors* ColorScheme();
    // Created when absent.
    [[nodiscard]] Themes::FormatScheme* FormatScheme();
    // The format scheme as held, or null; creates nothing.
    [[nodiscard]] const Themes::FormatScheme* FormatSchemeIfAny() const noexcept {
        return formatScheme_.Get();
    }

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(String value) noexcept { name_ = std::move(value); }
    [[nodiscard]] const String& FontSchemeName() const noexcept { return fontSchemeName_; }
    void SetFontSchemeName(String value) noexcept { fontSchemeName_ = std::move(value); }
    // The record the settings share with the theme, or null (then every language reads 1024).
    [[nodiscard]] Settings::ThemeFontLanguages* ThemeFontLanguages() const noexcept {
        return fontLanguages_.Get();
    }
    void SetThemeFontLanguages(Ref<Settings::ThemeFontLanguages> value);
    [[nodiscard]] ThemeObjectDefaults* ObjectDefaults() const noexcept { return objectDefaults_.Get(); }
    void SetObjectDefaults(Ref<ThemeObjectDefaults> value) noexcept { objectDefaults_ = std::move(value); }
    [[nodiscard]] OpcPackaging::OpcPackagePart* ThemePart() const noexcept { return themePart_.Get(); }
    [[nodiscard]] const String& ThemeNamespace() const noexcept { return themeNamespace_; }
    void SetThemePart(Ref<OpcPackaging::OpcPackagePart> part, String themeNamespace) noexcept;
    [[nodiscard]] RelatedPartMap& RelatedParts() noexcept { return relatedParts_; }
    [[nodiscard]] const RelatedPartMap& RelatedParts() const noexcept { return relatedParts_; }
    // The theme's own extension list as read, or null.
    [[nodiscard]] Drawing::Core::Dml::DmlRawMarkup* Extensions() const noexcept { return extensions_.Get(); }
    void SetExtensions(Ref<Drawing::Core::Dml::DmlRawMarkup> value) noexcept {
        extensions_ = std::move(value);
    }

    // True when a font set or the colour scheme was changed through the public setters.
    [[nodiscard]] bool IsModified() const noexcept;
    // The document the theme is attached to, or null.
    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // Attaches to the document and, when the colours were changed, brings them into its styles.
    void Attach(DocumentBase* document);
    // Called by a document that lets its theme go or ends, so that the theme keeps no dangling
    // link.
    void Detach(const DocumentBase* document) noexcept {
        if (document_ == document)
            document_ = nullptr;
    }
    // Brings the colours into the attached document's styles (nothing when detached).
    void UpdateDocument();

    // A deep copy: colours, fonts, format scheme, object defaults, the package entry and the entries
    // related to it, the font languages. The copy starts detached: a link to this theme's document
    // could outlive the document, which only detaches its own theme.
    [[nodiscard]] Ref<Theme> Clone() const;
    [[nodiscard]] Ref<Theme> CreateThemeOverride() const;

    // The built-in theme, read once per process under a lock; a failed read raises
    // InvalidOperationException "Cannot load built in theme from an embedded resource." and is
    // tried again next time. There is no data for the MsoHtml theme, so it always fails.
    static Theme* BuiltInTheme();
    static Theme* BuiltInThemeMsoHtml();
    [[nodiscard]] static Ref<Theme> ReadBuiltInTheme(const String& resourceName);

    // The eight theme fonts, minor then major, each Latin, high ANSI, East Asian, complex script.
    static constexpr ThemeFontCore kThemeFonts[] = {ThemeFontCore::MinorAscii,    ThemeFontCore::MinorHAnsi,
                                                    ThemeFontCore::MinorEastAsia, ThemeFontCore::MinorBidi,
                                                    ThemeFontCore::MajorAscii,    ThemeFontCore::MajorHAnsi,
                                                    ThemeFontCore::MajorEastAsia, ThemeFontCore::MajorBidi};
    // Whether the eight theme font names agree (the same or both absent themes: true).
    static bool ThemeFontsEquals(const Theme* a, const Theme* b);
    // Whether the twelve scheme colours agree (the same or both absent themes: true).
    static bool ThemeColorsEquals(const Theme* a, const Theme* b);
    // Turns the theme font names of a run attribute collection into font names and drops the
    // theme colour name (key 500). Defined with the colour passes.
    static void Apply(const Theme* theme, AttrCollection& attrs);
    // The ISO 15924 script of a language identifier's low byte, or null.
    static String LanguageToScript(int32_t language);
    static bool UsesTraditionalChineseScript(int32_t language) noexcept;

    // IThemeProvider:
    [[nodiscard]] String GetFontName(ThemeFontCore font) const override;
    [[nodiscard]] Ref<Drawing::Core::Dml::DmlColor> GetThemeColor(ThemeColor color) const override;
    [[nodiscard]] Ref<Drawing::Core::Dml::DmlFill> GetBackgroundFillStyle(int32_t index) const override;
    [[nodiscard]] Ref<Drawing::Core::Dml::DmlFill> GetFillStyle(int32_t index) const override;
    [[nodiscard]] Ref<Drawing::Core::Dml::DmlOutline> GetLineStyle(int32_t index) const override;
    [[nodiscard]] Ref<EffectStyle> GetEffectStyle(int32_t index) const override;
    void OnChange() override { UpdateDocument(); }

    // The font languages as the lookups read them: Latin, East Asian, complex script.
    struct Languages {
        int32_t latin;
        int32_t eastAsian;
        int32_t complexScript;
    };
    [[nodiscard]] Languages FontLanguages() const;

    // Freezes the theme and everything it holds: it is shared by the process.
    void MakeFrozen() noexcept;

private:
    void CheckNotFrozen() const;

    Ref<ThemeColors> colors_;
    String fontSchemeName_;
    Ref<Themes::FormatScheme> formatScheme_;
    Ref<ThemeFonts> majorFonts_;
    Ref<ThemeFonts> minorFonts_;
    String name_;
    RelatedPartMap relatedParts_;
    Ref<ThemeObjectDefaults> objectDefaults_;
    // Shared with the settings. The record's type sits above this folder, so the members that
    // copy or release it (constructor, destructor, Clone, the setter) are defined in the update
    // folder.
    Ref<Settings::ThemeFontLanguages> fontLanguages_;
    Ref<OpcPackaging::OpcPackagePart> themePart_;
    Ref<Drawing::Core::Dml::DmlRawMarkup> extensions_;  // immutable, shared by copies
    DocumentBase* document_ = nullptr;                  // not owned; the document detaches itself
    String themeNamespace_;
};

}  // namespace Quiren::Tarnel::Themes
