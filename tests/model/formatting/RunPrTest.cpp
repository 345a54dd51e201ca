#include "model/formatting/RunPr.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/dml/format/DmlNullEffect.h"
#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FarEastLayout.h"
#include "model/formatting/FitText.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/HyphenRule.h"
#include "model/formatting/Shading.h"
#include "tests/model/themes/FakeTheme.h"

namespace Quiren::Tarnel {
namespace {

using DrColor = ::Quiren::Drawing::DrColor;

AttrBoolEx Toggle(bool value) {
    return AttrBoolEx::FromBool(value);
}

TEST(RunPrTest, NewCollectionReadsTheClassDefaults) {
    Ref<RunPr> pr = RunPr::Create();
    EXPECT_EQ(pr->Count(), 0);
    EXPECT_EQ(pr->Size(), 20);
    EXPECT_EQ(pr->SizeBi(), 20);
    EXPECT_EQ(pr->Istd(), 10);
    EXPECT_EQ(pr->LocaleId(), 1024);
    EXPECT_EQ(pr->LocaleIdBi(), 1024);
    EXPECT_EQ(pr->LocaleIdFarEast(), 1024);
    EXPECT_EQ(pr->Scaling(), 100);
    EXPECT_EQ(pr->FetchAttr(RunPr::kSnapToGrid).AsBoolEx(), Toggle(true));
    EXPECT_EQ(pr->Bold(), Toggle(false));
    EXPECT_EQ(pr->Underline(), Underline::None);
    EXPECT_TRUE(pr->Color().IsEmpty());
    EXPECT_EQ(pr->NameAscii(), u"Times New Roman");
    EXPECT_EQ(pr->NameBi(), u"Times New Roman");
    EXPECT_EQ(RunPr::DefaultNameAscii(), u"Times New Roman");
    EXPECT_NE(pr->ComplexNameAscii(), pr->ComplexNameOther());  // one instance per key
    EXPECT_EQ(pr->FetchAttr(RunPr::kDmlGlow).GetObject(), &Drawing::Core::Dml::DmlNullEffect::Instance());
    EXPECT_EQ(pr->FetchAttr(RunPr::kDmlProps3D).GetObject(), &Drawing::Core::Dml::DmlNullEffect::Instance());
    EXPECT_TRUE(pr->FetchAttr(RunPr::kFitText).GetObject()->Equals(MakeRef<FitText>(0, 0).Get()));
    EXPECT_EQ(pr->MathStyle(), MathStyle::Italic);
    EXPECT_EQ(pr->MathScript(), MathScript::Roman);
    EXPECT_EQ(pr->FetchAttr(RunPr::kHyphenationRule).AsEnum<HyphenRule>(), HyphenRule::Normal);
    EXPECT_EQ(pr->FetchAttr(RunPr::kThemeColor).AsString(), u"");
    EXPECT_EQ(pr->CharacterCategoryHint(), CharacterCategory::Other);
    EXPECT_EQ(pr->Shading()->Texture(), TextureIndex::TextureNone);
    EXPECT_FALSE(pr->Border()->IsVisible());
    EXPECT_THROW(pr->Shading()->SetTexture(TextureIndex::TextureSolid), InvalidOperationException);  // frozen
    EXPECT_EQ(RunPr::FetchDefaultAttr(RunPr::kKerning), AttrValue::FromInt32(0));

    // Keys without a default are read directly only.
    for (int32_t key : {RunPr::kPictureBulletId, RunPr::kMathLineBreak, RunPr::kAlternateContent,
                        RunPr::kRuby, RunPr::kIsSymbol, RunPr::kNumberRevision, 12, 9999, 10010, 999}) {
        EXPECT_TRUE(RunPr::GetDefaultAttr(key).IsNull()) << key;
        EXPECT_THROW((void)pr->FetchAttr(key), InvalidOperationException) << key;
    }
    EXPECT_EQ(pr->MathLineBreak(), nullptr);
    EXPECT_EQ(pr->FarEastLayout(), nullptr);  // direct only
    EXPECT_TRUE(pr->FetchAttr(RunPr::kFarEastLayout).GetObject()->Equals(MakeRef<FarEastLayout>().Get()));
    EXPECT_FALSE(pr->HasNumberRevision());
    // The defaults are frozen.
    EXPECT_THROW(const_cast<RunPr&>(RunPr::Defaults()).SetSize(4), InvalidOperationException);
    EXPECT_EQ(&pr->GetDefaults(), &RunPr::Defaults());
}

TEST(RunPrTest, MathKeysAreStoredOnlyAwayFromTheirNaturalValue) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetMathStyle(MathStyle::Bold);
    EXPECT_TRUE(pr->ContainsKey(RunPr::kMathStyle));
    EXPECT_TRUE(pr->IsMathRunPr());
    pr->SetMathStyle(MathStyle::Italic);
    EXPECT_FALSE(pr->ContainsKey(RunPr::kMathStyle));
    EXPECT_EQ(pr->MathStyle(), MathStyle::Italic);

    pr->SetMathScript(MathScript::Fraktur);
    pr->SetMathIsLiteral(true);
    pr->SetIsOMath(true);
    EXPECT_EQ(pr->Count(), 3);
    pr->SetMathScript(MathScript::Roman);
    pr->SetMathIsLiteral(false);
    pr->SetIsOMath(false);
    pr->SetMathLineBreak(nullptr);
    EXPECT_EQ(pr->Count(), 0);
    EXPECT_FALSE(pr->IsMathRunPr());
    pr->SetMathIsNormalText(true);
    EXPECT_TRUE(pr->IsMathRunPr());
    pr->SetIsOMath(true);  // not a math formatting key
    pr->SetMathIsNormalText(false);
    EXPECT_FALSE(pr->IsMathRunPr());
}

TEST(RunPrTest, FontNames) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetName(u"Arial");
    for (int32_t key : RunPr::kFontNameKeys)
        EXPECT_EQ(pr->GetDirectAttr(key).As<ComplexFontName>()->Name(), u"Arial") << key;
    EXPECT_EQ(pr->Name(), u"Arial");
    pr->SetNameFarEast(String(u'x', 40));
    EXPECT_EQ(pr->NameFarEast().Length(), 31);

    EXPECT_FALSE(pr->HasThemeFont());
    pr->SetThemeFarEast(Themes::ThemeFontCore::MinorEastAsia);
    EXPECT_EQ(pr->ThemeFarEast(), Themes::ThemeFontCore::MinorEastAsia);
    EXPECT_TRUE(pr->HasThemeFont());
    EXPECT_FALSE(pr->AreAllComplexFontNamesThemeFont());
    try {
        (void)pr->NameFarEast();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Inaccessible because font is defined by theme font.");
    }
    EXPECT_THROW((void)RunPr::Create()->ThemeFarEast(), InvalidOperationException);  // a named font
    pr->SetComplexNameAscii(ComplexFontName::FromTheme(Themes::ThemeFontCore::MajorAscii));
    pr->SetComplexNameOther(ComplexFontName::FromTheme(Themes::ThemeFontCore::MajorHAnsi));
    pr->SetComplexNameBi(ComplexFontName::FromTheme(Themes::ThemeFontCore::MajorBidi));
    EXPECT_TRUE(pr->AreAllComplexFontNamesThemeFont());

    // Symbol fonts: the other and ASCII names, on the format change too; empty does nothing.
    Ref<RunPr> symbols = RunPr::Create();
    symbols->SetSymbolFonts(u"");
    symbols->SetSymbolFonts(String());
    EXPECT_EQ(symbols->Count(), 0);
    Ref<RunPr> after = RunPr::Create();
    symbols->SetFormatRevision(MakeRef<FormatRevision>(after, String(u"me")));
    symbols->SetSymbolFonts(u"Wingdings");
    EXPECT_EQ(symbols->NameOther(), u"Wingdings");
    EXPECT_EQ(symbols->NameAscii(), u"Wingdings");
    EXPECT_EQ(symbols->NameBi(), u"Times New Roman");
    EXPECT_EQ(after->NameAscii(), u"Wingdings");
    EXPECT_EQ(after->Count(), 2);
}

TEST(RunPrTest, FontNamesResolveToTheRunDefaultsAndKnowAsianFonts) {
    Ref<ComplexFontName> minorEastAsia = ComplexFontName::FromTheme(Themes::ThemeFontCore::MinorEastAsia);
    Testing::FakeTheme theme;
    EXPECT_EQ(ComplexFontName::Resolve(minorEastAsia.Get(), nullptr), u"Times New Roman");
    EXPECT_EQ(ComplexFontName::Resolve(minorEastAsia.Get(), &theme), u"Times New Roman");
    theme.SetFont(Themes::ThemeFontCore::MinorEastAsia, u"SimSun");
    EXPECT_EQ(ComplexFontName::Resolve(minorEastAsia.Get(), &theme), u"SimSun");
    EXPECT_TRUE(ComplexFontName::Resolve(nullptr, &theme).IsNull());

    EXPECT_FALSE(ComplexFontName::IsAsianFont(nullptr));
    EXPECT_TRUE(ComplexFontName::IsAsianFont(minorEastAsia.Get()));
    EXPECT_TRUE(
        ComplexFontName::IsAsianFont(ComplexFontName::FromTheme(Themes::ThemeFontCore::MajorEastAsia).Get()));
    EXPECT_FALSE(
        ComplexFontName::IsAsianFont(ComplexFontName::FromTheme(Themes::ThemeFontCore::MajorAscii).Get()));
    EXPECT_TRUE(ComplexFontName::IsAsianFont(ComplexFontName::FromName(u"SimSun").Get()));
    EXPECT_FALSE(ComplexFontName::IsAsianFont(ComplexFontName::FromName(u"Arial").Get()));
}

TEST(RunPrTest, IsSameFormattingIgnoresTheUnusedScript) {
    struct Case {
        const char* label;
        void (*change)(RunPr&);
        bool sameLeftToRight;
        bool sameRightToLeft;
    };
    const Case cases[] = {
        {"nothing", [](RunPr&) {}, true, true},
        {"bold", [](RunPr& p) { p.SetBold(AttrBoolEx::FromBool(true)); }, false, true},
        {"rsid", [](RunPr& p) { p.SetAttr(RunPr::kRsidR, AttrValue::FromInt32(7)); }, true, true},
        {"style", [](RunPr& p) { p.SetIstd(12); }, true, true},
        {"size bi", [](RunPr& p) { p.SetSizeBi(30); }, true, false},
        {"size", [](RunPr& p) { p.SetSize(30); }, false, true},
        {"bold bi", [](RunPr& p) { p.SetBoldBi(AttrBoolEx::FromBool(true)); }, true, false},
        {"underline", [](RunPr& p) { p.SetUnderline(Underline::Double); }, false, false},
        {"symbol marker", [](RunPr& p) { p.SetAttr(RunPr::kIsSymbol, AttrValue::FromBool(true)); }, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (bool rightToLeft : {false, true}) {
            Ref<RunPr> a = RunPr::Create();
            Ref<RunPr> b = RunPr::Create();
            a->SetBidi(AttrBoolEx::FromBool(rightToLeft));
            b->SetBidi(AttrBoolEx::FromBool(rightToLeft));
            c.change(*b);
            EXPECT_EQ(a->IsSameFormatting(*b), rightToLeft ? c.sameRightToLeft : c.sameLeftToRight)
                << rightToLeft;
        }
    }
}

TEST(RunPrTest, ThemeColorInheritance) {
    // An explicit colour over an inherited theme colour keeps the explicit colour.
    Ref<RunPr> style = RunPr::Create();
    style->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u"accent1"));
    style->SetAttr(RunPr::kThemeShade, AttrValue::FromString(u"BF"));
    Ref<RunPr> run = RunPr::Create();
    run->SetColor(DrColor(255, 0, 0));
    run->ExpandTo(style.Get());
    run->ThemeColorInheritanceHack(*style);
    EXPECT_FALSE(style->ContainsKey(RunPr::kThemeColor));
    EXPECT_EQ(style->Color(), DrColor(255, 0, 0));

    // A theme colour of its own clears the inherited shade and tint.
    Ref<RunPr> base = RunPr::Create();
    base->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u"accent1"));
    base->SetAttr(RunPr::kThemeShade, AttrValue::FromString(u"BF"));
    base->SetAttr(RunPr::kThemeTint, AttrValue::FromString(u"99"));
    Ref<RunPr> own = RunPr::Create();
    own->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u"accent2"));
    own->SetAttr(RunPr::kThemeTint, AttrValue::FromString(u"33"));
    own->ExpandTo(base.Get());
    own->ThemeColorInheritanceHack(*base);
    EXPECT_EQ(base->GetDirectAttr(RunPr::kThemeColor).AsString(), u"accent2");
    EXPECT_EQ(base->GetDirectAttr(RunPr::kThemeShade).AsString(), u"");
    EXPECT_EQ(base->GetDirectAttr(RunPr::kThemeTint).AsString(), u"33");

    // An empty theme colour on the target is dropped.
    Ref<RunPr> empty = RunPr::Create();
    empty->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u""));
    RunPr::Create()->ThemeColorInheritanceHack(*empty);
    EXPECT_FALSE(empty->ContainsKey(RunPr::kThemeColor));
}

TEST(RunPrTest, FormatRevisionReadsAndAcceptance) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetSize(24);
    pr->SetIstd(11);
    pr->SetAttr(RunPr::kInsertRevisionKey, AttrValue::FromObject(MakeRef<Object>()));
    EXPECT_EQ(pr->GetSourceRunPr(RunPr::kFlagAfterRevision).Get(), pr.Get());  // no change yet

    Ref<RunPr> after = RunPr::Create();
    after->SetSize(32);
    after->SetIstd(12);
    pr->SetFormatRevision(MakeRef<FormatRevision>(after, String(u"me")));
    EXPECT_EQ(pr->FetchAttr(RunPr::kSize, 0).AsInt32(), 24);
    EXPECT_EQ(pr->FetchAttr(RunPr::kSize, RunPr::kFlagAfterRevision).AsInt32(), 32);
    EXPECT_TRUE(pr->GetDirectAttr(RunPr::kKerning, RunPr::kFlagRevisionOnly).IsNull());
    EXPECT_EQ(pr->GetSourceRunPr(RunPr::kFlagRevisionOnly).Get(), after.Get());
    EXPECT_EQ(pr->GetSourceRunPr(0).Get(), pr.Get());
    Ref<RunPr> accepted = pr->GetSourceRunPr(RunPr::kFlagAfterRevision);
    EXPECT_NE(accepted.Get(), pr.Get());
    EXPECT_EQ(accepted->Size(), 32);
    EXPECT_TRUE(pr->HasFormatRevision());  // the source is untouched

    // Accepting with a style change keeps only the revision marks of the own entries.
    pr->AcceptFormatRevision();
    EXPECT_FALSE(pr->HasFormatRevision());
    EXPECT_EQ(pr->Size(), 32);
    EXPECT_EQ(pr->Istd(), 12);
    EXPECT_TRUE(pr->HasInsertRevision());
}

TEST(RunPrTest, IsARunAttributeSource) {
    Ref<RunPr> pr = RunPr::Create();
    IRunAttrSource& source = *pr;
    source.SetRunAttr(RunPr::kSize, AttrValue::FromInt32(40));
    EXPECT_EQ(source.GetDirectRunAttr(RunPr::kSize).AsInt32(), 40);
    EXPECT_EQ(source.FetchInheritedRunAttr(RunPr::kSize).AsInt32(), 20);
    EXPECT_TRUE(source.GetDirectRunAttr(RunPr::kBold, RevisionsView::Final).IsNull());
    source.RemoveRunAttr(RunPr::kSize);
    EXPECT_TRUE(source.GetDirectRunAttr(RunPr::kSize).IsNull());
    source.SetRunAttr(RunPr::kSize, AttrValue::FromInt32(40));
    source.ClearRunAttrs();
    EXPECT_EQ(pr->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel
