// One font set of a theme's font scheme (the major set for headings, the minor set for body
// text): a Latin, an East Asian and a complex-script typeface, and per script code a supplemental
// typeface that wins over them for languages written in that script.
//
// The typefaces are kept as names; an absent font reads as "". FIXME: the fonts become the
// document fonts' `FontInfo` when it exists; only the name is read from it here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Themes {

class ThemeSupplementalFont final : public Object {
public:
    ThemeSupplementalFont(String script, String typeface) noexcept
        : script_(std::move(script)), typeface_(std::move(typeface)) {}
    // A four-letter script code such as "Jpan".
    [[nodiscard]] const String& Script() const noexcept { return script_; }
    [[nodiscard]] const String& Typeface() const noexcept { return typeface_; }
    [[nodiscard]] Ref<ThemeSupplementalFont> Clone() const {
        return MakeRef<ThemeSupplementalFont>(script_, typeface_);
    }

private:
    String script_;
    String typeface_;
};

class ThemeFonts final : public Object {
public:
    // In the order the scripts were first added; script codes compare exactly.
    using SupplementalFontList = std::vector<Ref<ThemeSupplementalFont>>;

    ThemeFonts() = default;

    // Setting the current name (an absent font counts as "") changes nothing; any other value
    // replaces the font, or removes it when null or empty, and marks the set modified. A set
    // shared by the process (the built-in theme's) raises InvalidOperationException.
    [[nodiscard]] String Latin() const { return NameOf(latin_); }
    void SetLatin(const String& value) { SetFont(latin_, value); }
    [[nodiscard]] String EastAsian() const { return NameOf(eastAsian_); }
    void SetEastAsian(const String& value) { SetFont(eastAsian_, value); }
    [[nodiscard]] String ComplexScript() const { return NameOf(complexScript_); }
    void SetComplexScript(const String& value) { SetFont(complexScript_, value); }
    // The stored names: null for an absent font, "" for a typeface the theme gave empty. Readers
    // set them without marking the set modified.
    [[nodiscard]] const String& LatinFont() const noexcept { return latin_; }
    [[nodiscard]] const String& EastAsianFont() const noexcept { return eastAsian_; }
    [[nodiscard]] const String& ComplexScriptFont() const noexcept { return complexScript_; }
    void SetFontsForLoad(String latin, String eastAsian, String complexScript) noexcept;

    [[nodiscard]] const SupplementalFontList& SupplementalFonts() const noexcept { return supplemental_; }
    // Adds the entry of the font's script, or replaces it in its place.
    void AddSupplementalFont(Ref<ThemeSupplementalFont> font);
    // The typeface for the script, or null when there is no entry.
    [[nodiscard]] const ThemeSupplementalFont* GetSupplementalFont(const String& script) const;

    [[nodiscard]] bool IsModified() const noexcept { return modified_; }
    // A copy with its own supplemental entries; the modified flag travels with it.
    [[nodiscard]] Ref<ThemeFonts> Clone() const;
    // Pins the set and its entries for a theme shared by the process; setters then refuse.
    void MakeFrozen() noexcept {
        for (const Ref<ThemeSupplementalFont>& entry : supplemental_)
            entry->MakeImmortal();
        MakeImmortal();
    }

private:
    static String NameOf(const String& font) { return font.IsNull() ? String(u"") : font; }
    void SetFont(String& font, const String& value);

    String complexScript_;
    String eastAsian_;
    String latin_;
    SupplementalFontList supplemental_;
    std::map<std::u16string, size_t> supplementalIndex_;  // script to position in the list
    bool modified_ = false;
};

}  // namespace Quiren::Tarnel::Themes
