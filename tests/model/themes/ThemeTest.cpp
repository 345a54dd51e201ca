#include "model/themes/Theme.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/settings/ThemeFontLanguages.h"

namespace Quiren::Tarnel::Themes {
namespace {

using Drawing::Core::Dml::DmlColor;
using Drawing::Core::Dml::DmlHexRgbColor;
using Drawing::Core::Dml::DmlNoFill;
using Drawing::Core::Dml::DmlSolidFill;
using Quiren::Drawing::DrColor;

Ref<DmlColor> Rgb(int32_t r, int32_t g, int32_t b) {
    return DmlColor::CreateFromDrColor(DrColor::FromArgb(255, r, g, b));
}

// A theme with all twelve scheme colours, each distinct.
Ref<Theme> FullTheme() {
    auto theme = MakeRef<Theme>();
    for (int32_t slot = 0; slot < 12; ++slot)
        theme->ColorScheme()->AddColor(Rgb(slot, 10 * slot, 100), slot);
    return theme;
}

TEST(ThemeTest, TextAndBackgroundNamesReadTheDarkAndLightSlots) {
    Ref<Theme> theme = FullTheme();
    ThemeColors* colors = theme->Colors();
    EXPECT_EQ(colors->GetColor(ThemeColor::Text1)->CreateDrColor(nullptr), DrColor::FromArgb(255, 0, 0, 100));
    EXPECT_EQ(colors->GetColor(ThemeColor::Background2)->CreateDrColor(nullptr),
              DrColor::FromArgb(255, 3, 30, 100));
    EXPECT_THROW((void)colors->GetColor(ThemeColor::None), IndexOutOfRangeException);
    // By the names formatting stores.
    EXPECT_EQ(colors->GetColor(String(u"accent2"))->CreateDrColor(nullptr),
              DrColor::FromArgb(255, 5, 50, 100));
    EXPECT_EQ(colors->GetColor(String(u"tx2"))->CreateDrColor(nullptr), DrColor::FromArgb(255, 2, 20, 100));
}

TEST(ThemeTest, SettingAColourStoresLowercaseHexAndMarksTheSchemeModified) {
    Ref<Theme> theme = FullTheme();
    ThemeColors* colors = theme->Colors();
    EXPECT_FALSE(theme->IsModified());
    colors->SetAccent1(DrColor::FromArgb(0x80, 0xFF, 0x80, 0x00));
    auto* stored = dynamic_cast<DmlHexRgbColor*>(colors->GetColor(ThemeColor::Accent1).Get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Hex(), u"ff8000");
    EXPECT_TRUE(colors->IsModified());
    EXPECT_TRUE(theme->IsModified());
    EXPECT_EQ(colors->Accent1(), DrColor::FromArgb(0xFF, 0xFF, 0x80, 0x00));
}

TEST(ThemeTest, AllColorsSetNeedsEveryOneOfTheTwelve) {
    Ref<Theme> theme = FullTheme();
    EXPECT_TRUE(theme->Colors()->AreAllColorsSet());
    theme->Colors()->AddColor(nullptr, static_cast<int32_t>(ThemeColor::FollowedHyperlink));
    EXPECT_FALSE(theme->Colors()->AreAllColorsSet());
    // Reading an unset name stores "".
    EXPECT_TRUE(theme->Colors()->Name().IsEmpty());
    EXPECT_FALSE(theme->Colors()->Name().IsNull());
}

TEST(ThemeTest, ACloneIsIndependentAndResolvesAgainstItself) {
    Ref<Theme> source = FullTheme();
    Ref<Theme> copy = source->Clone();
    EXPECT_EQ(copy->Colors()->Theme(), copy.Get());
    copy->Colors()->SetAccent3(DrColor::FromArgb(255, 1, 2, 3));
    EXPECT_EQ(source->Colors()->Accent3(), DrColor::FromArgb(255, 6, 60, 100));
    EXPECT_FALSE(source->IsModified());
    EXPECT_TRUE(copy->IsModified());
}

TEST(ThemeTest, ColourEqualityComparesTheTwelveSchemeColours) {
    Ref<Theme> a = FullTheme();
    Ref<Theme> b = FullTheme();
    EXPECT_TRUE(Theme::ThemeColorsEquals(a.Get(), b.Get()));
    // Only Accent1 differs: the themes differ (the comparison is not limited to Accent3).
    b->Colors()->AddColor(Rgb(200, 0, 0), static_cast<int32_t>(ThemeColor::Accent1));
    EXPECT_FALSE(Theme::ThemeColorsEquals(a.Get(), b.Get()));
    EXPECT_TRUE(Theme::ThemeColorsEquals(nullptr, nullptr));
    EXPECT_FALSE(Theme::ThemeColorsEquals(a.Get(), nullptr));
    // Two themes without colours are equal, and asking creates no scheme.
    auto c = MakeRef<Theme>();
    auto d = MakeRef<Theme>();
    EXPECT_TRUE(Theme::ThemeColorsEquals(c.Get(), d.Get()));
    EXPECT_EQ(c->Colors(), nullptr);
}

TEST(ThemeTest, LanguagesMapToScriptsByTheirLowByte) {
    struct Case {
        int32_t language;
        const char16_t* script;  // null: none
    };
    const Case cases[] = {{2052, u"Hans"}, {4100, u"Hans"}, {1028, u"Hant"}, {3076, u"Hant"},
                          {5124, u"Hant"}, {1025, u"Arab"}, {1115, u"Sinh"}, {1041, u"Jpan"},
                          {1081, u"Deva"}, {1113, u"Deva"}, {1024, nullptr}, {1033, nullptr}};
    for (const Case& c : cases) {
        String script = Theme::LanguageToScript(c.language);
        if (c.script)
            EXPECT_EQ(script, c.script) << c.language;
        else
            EXPECT_TRUE(script.IsNull()) << c.language;
    }
}

TEST(ThemeTest, BuiltInFontNamesFollowTheFontLanguages) {
    Ref<Theme> theme = Theme::BuiltInTheme()->Clone();
    // Without a record every language is 1024.
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MinorEastAsia), u"");
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MinorAscii), u"Calibri");
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MajorHAnsi), u"Cambria");
    auto languages = MakeRef<Settings::ThemeFontLanguages>();
    theme->SetThemeFontLanguages(languages);
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MinorEastAsia), u"");
    languages->SetEastAsian(1041);
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MinorEastAsia), u"\uFF2D\uFF33 \u660E\u671D");
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MajorEastAsia), u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF");
    languages->SetComplexScript(1025);
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MajorBidi), u"Times New Roman");
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MinorBidi), u"Arial");
    languages->SetComplexScript(1115);
    EXPECT_EQ(theme->GetFontName(ThemeFontCore::MajorBidi), u"Iskoola Pota");
    // An unknown group reads the minor set; None and unknown regions give nothing.
    EXPECT_EQ(theme->GetFontName(static_cast<ThemeFontCore>(0x30001)), u"Calibri");
    EXPECT_TRUE(theme->GetFontName(ThemeFontCore::None).IsNull());
    EXPECT_TRUE(theme->GetFontName(static_cast<ThemeFontCore>(0x20005)).IsNull());
    // A theme without font sets has no names.
    EXPECT_TRUE(MakeRef<Theme>()->GetFontName(ThemeFontCore::MinorAscii).IsNull());
}

TEST(ThemeTest, FontEqualityComparesTheEightNames) {
    Ref<Theme> a = Theme::BuiltInTheme()->Clone();
    Ref<Theme> b = Theme::BuiltInTheme()->Clone();
    EXPECT_TRUE(Theme::ThemeFontsEquals(a.Get(), b.Get()));
    EXPECT_TRUE(Theme::ThemeFontsEquals(nullptr, nullptr));
    EXPECT_FALSE(Theme::ThemeFontsEquals(a.Get(), nullptr));
    b->MinorFonts()->SetComplexScript(u"Tahoma");
    EXPECT_FALSE(Theme::ThemeFontsEquals(a.Get(), b.Get()));
}

TEST(ThemeTest, FontSettersMarkOnlyRealChanges) {
    auto fonts = MakeRef<ThemeFonts>();
    fonts->SetFontsForLoad(String(u"Calibri"), String(), String(u""));
    fonts->SetLatin(u"Calibri");
    fonts->SetEastAsian(u"");
    fonts->SetComplexScript(String());
    EXPECT_FALSE(fonts->IsModified());
    fonts->SetLatin(u"");
    EXPECT_TRUE(fonts->IsModified());
    EXPECT_TRUE(fonts->LatinFont().IsNull());
    EXPECT_EQ(fonts->Latin(), u"");
}

TEST(ThemeTest, FormatSchemeLookupsClampAndDefault) {
    FormatScheme scheme;
    scheme.AddFillStyle(MakeRef<DmlNoFill>());
    scheme.AddFillStyle(MakeRef<DmlNoFill>());
    Ref<Drawing::Core::Dml::DmlFill> third = MakeRef<DmlSolidFill>(Rgb(1, 2, 3));
    EXPECT_EQ(scheme.AddFillStyle(third), 2);
    EXPECT_EQ(scheme.GetFillStyle(5), third);
    EXPECT_EQ(scheme.GetFillStyle(2), third);
    EXPECT_NE(dynamic_cast<DmlNoFill*>(scheme.GetBackgroundFillStyle(0).Get()), nullptr);
    EXPECT_EQ(scheme.GetLineStyle(0)->Width(), 0);
    EXPECT_EQ(scheme.GetEffectStyle(3)->Effects(), nullptr);
}

TEST(ThemeTest, TheThemeHandsOutCopiesOfItsStyles) {
    Theme* builtIn = Theme::BuiltInTheme();
    Ref<Theme> theme = builtIn->Clone();
    EXPECT_EQ(theme->FormatScheme()->FillStyleCount(), 3);
    EXPECT_EQ(theme->FormatScheme()->LineStyleCount(), 3);
    EXPECT_EQ(theme->FormatScheme()->EffectStyleCount(), 3);
    EXPECT_EQ(theme->FormatScheme()->BackgroundFillStyleCount(), 3);
    Ref<Drawing::Core::Dml::DmlOutline> line = theme->GetLineStyle(1);
    EXPECT_EQ(line->Width(), 25400);
    line->SetWidth(1);
    EXPECT_EQ(theme->GetLineStyle(1)->Width(), 25400);
    EXPECT_NE(theme->GetFillStyle(0), theme->FormatScheme()->GetFillStyle(0));
    // Effect styles and object defaults are deep copies, not the shared built-in ones.
    EXPECT_NE(theme->FormatScheme()->GetEffectStyle(2), builtIn->FormatScheme()->GetEffectStyle(2));
    EXPECT_EQ(theme->FormatScheme()->GetEffectStyle(2)->Shape3DProperties()->bevelTopWidth, 63500);
    ASSERT_NE(theme->ObjectDefaults(), nullptr);
    EXPECT_NE(theme->ObjectDefaults(), builtIn->ObjectDefaults());
    EXPECT_FALSE(theme->FormatScheme()->GetEffectStyle(0)->IsImmortal());
}

TEST(ThemeTest, BuiltInThemeContentAndSharing) {
    Theme* theme = Theme::BuiltInTheme();
    EXPECT_EQ(theme, Theme::BuiltInTheme());
    EXPECT_EQ(theme->Name(), u"Office Theme");
    EXPECT_EQ(theme->Colors()->Name(), u"Office");
    EXPECT_EQ(theme->FontSchemeName(), u"Office");
    EXPECT_EQ(theme->Colors()->Accent1(), DrColor::FromArgb(255, 0x4F, 0x81, 0xBD));
    EXPECT_EQ(theme->Colors()->FollowedHyperlink(), DrColor::FromArgb(255, 0x80, 0x00, 0x80));
    EXPECT_EQ(theme->Colors()->Dark1(), DrColor::FromArgb(255, 0, 0, 0));
    EXPECT_EQ(theme->MinorFonts()->SupplementalFonts().size(), 29u);
    EXPECT_EQ(theme->ThemePart(), nullptr);
    EXPECT_EQ(theme->Clone()->ThemePart(), nullptr);
    EXPECT_EQ(theme->CreateThemeOverride()->ThemePart(), nullptr);
    // Shared and frozen.
    EXPECT_THROW(theme->Colors()->SetAccent1(DrColor::FromArgb(255, 1, 1, 1)), InvalidOperationException);
    EXPECT_THROW(theme->MinorFonts()->SetLatin(u"Arial"), InvalidOperationException);
    EXPECT_EQ(theme->Colors()->Accent1(), DrColor::FromArgb(255, 0x4F, 0x81, 0xBD));
}

TEST(ThemeTest, TheMsoHtmlThemeFailsEveryTime) {
    for (int i = 0; i < 2; ++i) {
        try {
            (void)Theme::BuiltInThemeMsoHtml();
            FAIL() << "no failure";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Cannot load built in theme from an embedded resource.");
            ASSERT_NE(e.InnerException(), nullptr);
            EXPECT_EQ(e.InnerException()->Message(),
                      u"Resource 'Quiren.Tarnel.Resources.AllStylesMsoHtml.docx' not found.");
        }
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Themes
