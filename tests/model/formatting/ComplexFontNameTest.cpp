#include "model/formatting/ComplexFontName.h"

#include <gtest/gtest.h>

#include "model/formatting/TestAttrs.h"
#include "model/themes/FakeTheme.h"

namespace Quiren::Tarnel {
namespace {

using namespace Testing;
using Themes::ThemeFont;
using Themes::ThemeFontCore;

TEST(ComplexFontNameTest, NamesAreCutAndMustNotBeEmpty) {
    String forty(u'x', 40);
    EXPECT_EQ(ComplexFontName::FromName(forty)->Name().Length(), 31);
    EXPECT_EQ(ComplexFontName::FromName(String(u'x', 31))->Name().Length(), 31);
    EXPECT_EQ(ComplexFontName::Create(forty)->Name().Length(), 40);
    EXPECT_EQ(ThrownBy<InvalidOperationException>([] { ComplexFontName::FromName(u""); }), "Empty name.");
    EXPECT_EQ(ThrownBy<InvalidOperationException>([] { ComplexFontName::FromName(String()); }),
              "Empty name.");
}

TEST(ComplexFontNameTest, ThemeReferencesAndNamesGuardEachOther) {
    auto theme = ComplexFontName::FromTheme(ThemeFont::Minor, ThemeFontCore::HAnsi);
    EXPECT_TRUE(theme->IsThemeFont());
    EXPECT_EQ(theme->ThemeFontCore(), ThemeFontCore::MinorHAnsi);
    EXPECT_EQ(theme->ThemeFont(), ThemeFont::Minor);
    EXPECT_EQ(theme->ToString(), u"MinorHAnsi");
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)theme->Name(); }),
              "Inaccessible because font is defined by theme font.");
    auto named = ComplexFontName::FromName(u"Arial");
    EXPECT_EQ(named->ThemeFont(), ThemeFont::None);
    EXPECT_EQ(named->ToString(), u"Arial");
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)named->ThemeFontCore(); }),
              "Inaccessible because font is defined by font name.");
}

TEST(ComplexFontNameTest, ThemeFontConversions) {
    EXPECT_EQ(ComplexFontName::ToThemeFontCore(ThemeFont::Major), ThemeFontCore::Major);
    EXPECT_EQ(
        ThrownBy<ArgumentOutOfRangeException>([] { ComplexFontName::ToThemeFontCore(ThemeFont::None); }),
        "Specified argument was out of the range of valid values.|themeFont");
    struct Row {
        int32_t core;
        int32_t family;  // -1: fails
    } rows[] = {{0, 0}, {0x10001, 1}, {0x10004, 1}, {0x20003, 2}, {0x10000, -1}, {0x20005, -1}, {3, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.core);
        auto core = static_cast<ThemeFontCore>(row.core);
        if (row.family < 0)
            EXPECT_THROW(ComplexFontName::ToThemeFont(core), ArgumentOutOfRangeException);
        else
            EXPECT_EQ(ComplexFontName::ToThemeFont(core), static_cast<ThemeFont>(row.family));
    }
}

TEST(ComplexFontNameTest, EqualityIgnoresCaseOfNames) {
    auto a = ComplexFontName::FromName(u"Times New Roman");
    auto b = ComplexFontName::FromName(u"TIMES new roman");
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(ComplexFontName::FromName(u"Arial").Get()));
    EXPECT_FALSE(ComplexFontName::FromTheme(ThemeFontCore::MinorAscii)
                     ->Equals(ComplexFontName::FromTheme(ThemeFontCore::MajorAscii).Get()));
    Ref<Object> clone = a->DeepCloneComplexAttr();
    EXPECT_NE(clone.Get(), a.Get());
    EXPECT_TRUE(clone->Equals(a.Get()));
}

TEST(ComplexFontNameTest, ResolveAsksTheThemeForReferences) {
    FakeTheme theme;
    theme.SetFont(ThemeFontCore::MinorAscii, u"Calibri");
    auto minor = ComplexFontName::FromTheme(ThemeFontCore::MinorAscii);
    auto major = ComplexFontName::FromTheme(ThemeFontCore::MajorAscii);
    EXPECT_TRUE(ComplexFontName::Resolve(nullptr, &theme, u"F").IsNull());
    EXPECT_EQ(ComplexFontName::Resolve(ComplexFontName::FromName(u"Arial").Get(), &theme, u"F"), u"Arial");
    EXPECT_EQ(ComplexFontName::Resolve(minor.Get(), &theme, u"F"), u"Calibri");
    EXPECT_EQ(ComplexFontName::Resolve(major.Get(), &theme, u"F", u"N"), u"F");
    EXPECT_EQ(ComplexFontName::Resolve(minor.Get(), nullptr, u"F", u"N"), u"N");
}

}  // namespace
}  // namespace Quiren::Tarnel
