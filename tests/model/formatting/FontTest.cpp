#include "model/formatting/Font.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TestAttrs.h"
#include "model/formatting/resolution/FontColorResolver.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
namespace Quiren::Tarnel {
namespace {

using Themes::ThemeColor;
using DrColor = Font::DrColor;

class FontTest : public ::testing::Test {
protected:
    Ref<RunPr> pr_ = RunPr::Create();
    Ref<Font> font_ = Font::MakeFont(pr_.Get());
};

TEST_F(FontTest, ColourAndThemeColourExcludeEachOther) {
    font_->SetThemeColor(ThemeColor::Accent1);
    font_->SetTintAndShade(0.25);
    pr_->SetAttr(RunPr::kThemeShade, AttrValue::FromString(u"10"));
    font_->SetColor(DrColor(255, 0, 0));
    for (int32_t key : {RunPr::kThemeColor, RunPr::kThemeShade, RunPr::kThemeTint})
        EXPECT_FALSE(pr_->ContainsKey(key)) << key;
    EXPECT_EQ(font_->Color(), DrColor(255, 0, 0));
    font_->SetThemeColor(ThemeColor::Text1);
    EXPECT_FALSE(pr_->ContainsKey(RunPr::kColor));
    EXPECT_EQ(pr_->GetDirectAttr(RunPr::kThemeColor).AsString(), u"tx1");
    EXPECT_EQ(font_->ThemeColor(), ThemeColor::Text1);
    font_->SetColor(DrColor(1, 2, 3));
    font_->SetThemeColor(ThemeColor::None);
    EXPECT_EQ(font_->Color(), DrColor(1, 2, 3));
    EXPECT_EQ(font_->ThemeColor(), ThemeColor::None);
}

TEST_F(FontTest, TintAndShadeAsHexBytes) {
    try {
        font_->SetTintAndShade(0.5);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"TintAndShade cannot be applied to a non-theme color.");
    }
    font_->SetThemeColor(ThemeColor::Accent2);
    struct Row {
        double value;
        int32_t key;
        const char16_t* stored;
        double read;
    };
    for (const Row& row : {Row{0.25, RunPr::kThemeTint, u"BF", 1 - 191 / 255.0},
                           Row{-0.25, RunPr::kThemeShade, u"BF", -1 + 191 / 255.0},
                           Row{1, RunPr::kThemeTint, u"00", 1}, Row{-1, RunPr::kThemeShade, u"00", -1}}) {
        SCOPED_TRACE(row.value);
        font_->SetTintAndShade(row.value);
        EXPECT_EQ(pr_->GetDirectAttr(row.key).AsString(), row.stored);
        EXPECT_FALSE(pr_->ContainsKey(row.key == RunPr::kThemeTint ? RunPr::kThemeShade : RunPr::kThemeTint));
        EXPECT_DOUBLE_EQ(font_->TintAndShade(), row.read);
    }
    font_->SetTintAndShade(0);
    EXPECT_FALSE(pr_->ContainsKey(RunPr::kThemeTint) || pr_->ContainsKey(RunPr::kThemeShade));
    EXPECT_EQ(font_->TintAndShade(), 0);
    for (double bad : {-1.01, 1.01, std::nan("")}) {
        try {
            font_->SetTintAndShade(bad);
            FAIL() << bad;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"TintAndShade");
            EXPECT_EQ(e.Message(), u"Expected a value between -1 and 1.");
        }
    }
}

TEST_F(FontTest, PointsRoundToTheStoredUnits) {
    font_->SetSize(10.25);
    EXPECT_EQ(pr_->GetDirectAttr(RunPr::kSize).AsInt32(), 21);
    EXPECT_EQ(font_->Size(), 10.5);
    font_->SetSpacing(0.025);
    EXPECT_EQ(font_->SpacingRaw(), 0);
    font_->SetSpacing(0.075);
    EXPECT_EQ(font_->SpacingRaw(), 2);
    font_->SetKerning(-3.25);
    EXPECT_EQ(pr_->GetDirectAttr(RunPr::kKerning).AsInt32(), -7);
    EXPECT_EQ(Font::MakeFont()->Size(), 10);
}

TEST_F(FontTest, TogglesScriptsAndSizes) {
    font_->SetBold(true);
    EXPECT_TRUE(font_->Bold());
    EXPECT_EQ(pr_->GetDirectAttr(RunPr::kBold).AsBoolEx(), AttrBoolEx::FromBool(true));
    font_->SetSubscript(true);
    font_->SetSuperscript(false);
    EXPECT_TRUE(font_->Subscript());
    font_->SetSuperscript(true);
    EXPECT_TRUE(font_->Superscript());
    EXPECT_FALSE(font_->Subscript());
    font_->SetItalicBi(true);
    EXPECT_EQ(font_->GetFontStyle(CharacterCategory::Ascii), 1);
    EXPECT_EQ(font_->GetFontStyle(CharacterCategory::FarEast), 2);
    EXPECT_EQ(font_->GetFontStyle(CharacterCategory::Other), 1);
    pr_->SetAttr(RunPr::kCharacterCategoryHint, AttrValue::FromEnum(CharacterCategory::FarEast));
    EXPECT_EQ(font_->GetFontStyle(CharacterCategory::Other), 2);
    font_->SetSize(10);
    font_->SetSmallCaps(true);
    EXPECT_FLOAT_EQ(font_->GetActualSize(false),
                    static_cast<float>(10 * 0.800000011920929 * 0.6200000047683716));
    EXPECT_FLOAT_EQ(font_->GetActualSize(true), 6.2f);
    font_->ClearFormatting();
    EXPECT_EQ(pr_->Count(), 0);
}

TEST_F(FontTest, NamesAreCheckedAndSetForEveryScript) {
    font_->SetName(u"Arial");
    EXPECT_EQ(font_->NameAscii(), u"Arial");
    EXPECT_EQ(font_->NameFarEast(), u"Arial");
    EXPECT_EQ(font_->NameBi(), u"Arial");
    EXPECT_EQ(font_->GetFontName(CharacterCategory::Other), u"Arial");
    for (const String& bad : {String(), String::Empty()}) {
        try {
            font_->SetNameOther(bad);
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
            EXPECT_EQ(e.ParamName(), u"value");
        }
    }
}

TEST_F(FontTest, DrawingEffectsByTheirKeys) {
    EXPECT_FALSE(font_->HasDmlEffect(TextDmlEffect::Effect3D));
    pr_->SetAttr(RunPr::kDmlScene3D, AttrValue::FromInt32(1));
    EXPECT_TRUE(font_->HasDmlEffect(TextDmlEffect::Effect3D));
    pr_->Clear();
    pr_->SetAttr(RunPr::kDmlProps3D, AttrValue::FromInt32(1));
    EXPECT_TRUE(font_->HasDmlEffect(TextDmlEffect::Effect3D));
    EXPECT_FALSE(font_->HasDmlEffect(TextDmlEffect::Glow));
    try {
        (void)font_->HasDmlEffect(static_cast<TextDmlEffect>(6));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected TextDmlEffect.");
    }
}

TEST_F(FontTest, ThemeFontReferences) {
    EXPECT_EQ(font_->ThemeFontAscii(), Themes::ThemeFont::None);
    font_->SetThemeFont(Themes::ThemeFont::Minor);
    EXPECT_EQ(font_->ThemeFontAscii(), Themes::ThemeFont::Minor);
    EXPECT_EQ(font_->ThemeFontFarEast(), Themes::ThemeFont::Minor);
    EXPECT_EQ(pr_->GetDirectAttr(RunPr::kNameBi).As<ComplexFontName>()->ThemeFontCore(),
              Themes::ThemeFontCore::MinorBidi);
    // Without a theme the reference stands for the default ASCII name, which None then stores.
    font_->SetThemeFontAscii(Themes::ThemeFont::None);
    EXPECT_EQ(font_->ThemeFontAscii(), Themes::ThemeFont::None);
    EXPECT_EQ(font_->NameAscii(), u"Times New Roman");
    EXPECT_THROW(font_->SetThemeFontOther(static_cast<Themes::ThemeFont>(3)), ArgumentOutOfRangeException);
}

TEST_F(FontTest, ScriptOfARunByItsFirstCharacter) {
    // With the same name for every script the run reads as Ascii.
    EXPECT_EQ(font_->GetCharacterCategory(u"\u6F22", 0), CharacterCategory::Ascii);
    font_->SetNameFarEast(u"SimSun");
    struct Row {
        const char16_t* text;
        int32_t hint;
        int32_t locale;
        CharacterCategory expected;
    };
    for (const Row& row :
         {Row{u"\u6F22", 0, 0x0804, CharacterCategory::FarEast},
          Row{u"a", 1, 0x0004, CharacterCategory::Ascii}, Row{u"\u00E9", 0, 0x0004, CharacterCategory::Other},
          Row{u"\u00E9", 1, 0x0804, CharacterCategory::Other},
          Row{u"\u00E9", 1, 0x0004, CharacterCategory::FarEast},
          Row{u"\u00E9", 1, 0x7C04, CharacterCategory::FarEast},
          Row{u"\u00B0", 1, 0x0411, CharacterCategory::FarEast},
          Row{u"", 1, 0x0004, CharacterCategory::Ascii}}) {
        SCOPED_TRACE(row.locale);
        font_->SetLocaleIdFarEast(row.locale);
        EXPECT_EQ(font_->GetCharacterCategory(String(std::u16string_view(row.text)), row.hint), row.expected);
    }
    font_->SetBidi(true);
    EXPECT_EQ(font_->GetCharacterCategory(u"a", 0), CharacterCategory::ComplexScript);
}

TEST_F(FontTest, AutomaticColourAgainstShading) {
    EXPECT_EQ(font_->AutoColor(), DrColor::Black());
    struct Row {
        int32_t grey;
        TextureIndex texture;
        DrColor expected;
    };
    for (const Row& row : {Row{51, TextureIndex::TextureNone, DrColor::White()},
                           Row{128, TextureIndex::TextureNone, DrColor::Black()},
                           Row{255, TextureIndex::Texture50Percent, DrColor::Black()}}) {
        SCOPED_TRACE(row.grey);
        auto shading = MakeRef<Shading>();
        shading->SetTexture(row.texture);
        shading->SetBackgroundPatternColorInternal(DrColor(row.grey, row.grey, row.grey));
        shading->SetForegroundPatternColorInternal(DrColor(0, 0, 0));
        EXPECT_EQ(FontColorResolver::ResolveAutoFontColorOnShading(*shading), row.expected);
        pr_->SetAttr(RunPr::kShading, AttrValue::FromObject(shading));
        EXPECT_EQ(font_->AutoColor(), row.expected);
    }
    font_->SetColor(DrColor(1, 2, 3));
    EXPECT_EQ(font_->AutoColor(), DrColor(1, 2, 3));
}

TEST_F(FontTest, ResolverStackKeepsTheInnermostVisibleShading) {
    FontColorResolver resolver;
    auto dark = MakeRef<Shading>();
    dark->SetBackgroundPatternColorInternal(DrColor(0, 0, 0));
    auto invisible = MakeRef<Shading>();
    resolver.PushShading(dark.Get());
    resolver.PushShading(invisible.Get());
    EXPECT_EQ(resolver.ResolveFontColor(DrColor()), DrColor::White());
    EXPECT_EQ(resolver.ResolveFontColor(DrColor(1, 1, 1)), DrColor(1, 1, 1));
    resolver.PopShading();
    resolver.PopShading();
    EXPECT_EQ(resolver.ResolveFontColor(DrColor()), DrColor::Black());
}

TEST(FontOfRunTest, RunFontIsCachedAndKeepsTheRunAlive) {
    auto doc = MakeRef<Document>();
    auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
    doc->FirstSection()->Body()->FirstParagraph()->AppendChild(run);
    Ref<Font> font(run->Font());
    EXPECT_EQ(run->Font(), font.Get());
    font->SetSize(10.25);
    EXPECT_EQ(run->RunPr()->Size(), 21);
    EXPECT_EQ(font->Size(), 10.5);
    run->Remove();
    run = nullptr;
    doc = nullptr;
    EXPECT_EQ(font->Size(), 10.5);
}

// A document whose first paragraph holds one run.
struct OneRun {
    OneRun() { paragraph->AppendChild(run); }
    Ref<Document> doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    Ref<Tarnel::Run> run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
};

TEST(FontOfRunTest, CharacterStyleByObjectNameAndIdentifier) {
    OneRun fixture;
    Font* font = fixture.run->Font();
    StyleCollection* styles = fixture.doc->Styles();
    EXPECT_EQ(font->Style()->Istd(), StyleCollection::kDefaultParagraphFontIstd);
    EXPECT_EQ(font->StyleIdentifier(), Style::kDefaultParagraphFont);
    Style* emphasis = styles->Add(StyleType::Character, u"Emphasis");
    emphasis->Font()->SetItalic(true);
    font->SetStyleName(u"Emphasis");
    EXPECT_EQ(fixture.run->RunPr()->Istd(), emphasis->Istd());
    EXPECT_EQ(font->Style(), emphasis);
    EXPECT_TRUE(font->Italic());
    font->SetStyleIdentifier(Style::kDefaultParagraphFont);
    EXPECT_EQ(font->StyleName(), u"Default Paragraph Font");

    Style* body = styles->Add(StyleType::Paragraph, u"Body");
    auto other = MakeRef<Document>();
    Testing::ExpectFails<ArgumentException>([&] { font->SetStyle(body); },
                                            u"This style is not a character style.");
    // The document is checked before the type.
    Testing::ExpectFails<ArgumentException>([&] { font->SetStyle(other->Styles()->FetchByIstd(0, 0)); },
                                            u"This style belongs to a different document.");
    // A built-in style the document lacks comes from the built-in sets; one they lack fails.
    font->SetStyleIdentifier(Style::kHyperlink);
    EXPECT_EQ(font->StyleName(), u"Hyperlink");
    font->SetStyleIdentifier(Style::kDefaultParagraphFont);
    constexpr int32_t kInNoBuiltInSet = 110;
    Testing::ExpectFails<InvalidOperationException>([&] { font->SetStyleIdentifier(kInNoBuiltInSet); },
                                                    u"Cannot find a style with this style identifier.");
    EXPECT_THROW(font->SetStyle(nullptr), ArgumentNullException);
    EXPECT_EQ(fixture.run->RunPr()->Istd(), StyleCollection::kDefaultParagraphFontIstd);
    EXPECT_THROW((void)font->LineSpacing(), NotSupportedException);
}

TEST_F(FontTest, WithoutDocumentThereIsNoStyle) {
    EXPECT_EQ(font_->Style(), nullptr);
    auto doc = MakeRef<Document>();
    for (const std::function<void()>& action :
         {std::function<void()>([&] { (void)font_->StyleName(); }),
          std::function<void()>([&] { (void)font_->StyleIdentifier(); }),
          std::function<void()>([&] { font_->SetStyleName(u"Normal"); }),
          std::function<void()>([&] { font_->SetStyle(doc->Styles()->FetchByIstd(10, 10)); }),
          std::function<void()>([&] { (void)font_->LineSpacing(); })})
        Testing::ExpectFails<InvalidOperationException>(action,
                                                        u"This facade is not attached to a document.");
}

TEST(FontOfRunTest, ReadsInTheDocumentsRevisionsView) {
    OneRun fixture;
    auto revised = RunPr::Create();
    revised->SetAttr(RunPr::kSize, AttrValue::FromInt32(40));
    fixture.run->RunPr()->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"a")));
    Font* font = fixture.run->Font();
    EXPECT_EQ(font->Size(), RunPr::FetchDefaultAttr(RunPr::kSize).AsInt32() / 2.0);
    fixture.doc->SetRevisionsView(RevisionsView::Final);
    EXPECT_EQ(font->Size(), 20);
}

TEST(FontOfRunTest, NameAndThemeFontFollowTheRunsScript) {
    OneRun fixture;
    Font* font = fixture.run->Font();
    font->SetNameAscii(u"Arial");
    font->SetNameFarEast(u"SimSun");
    font->SetThemeFontBi(Themes::ThemeFont::Major);
    EXPECT_EQ(font->Name(), u"Arial");
    fixture.run->SetText(u"\u6F22");
    EXPECT_EQ(font->Name(), u"SimSun");
    font->SetBidi(true);
    EXPECT_EQ(font->ThemeFont(), Themes::ThemeFont::Major);
    // A theme reference for East Asian text reads as the name it stands for.
    font->SetBidi(false);
    font->SetThemeFontFarEast(Themes::ThemeFont::Minor);
    EXPECT_EQ(font->Name(), font->NameFarEast());
    EXPECT_EQ(font->ThemeFont(), Themes::ThemeFont::Minor);
    // A free facade has no run: Ascii.
    Ref<Font> free = Font::MakeFont();
    free->SetNameAscii(u"Arial");
    free->SetNameFarEast(u"SimSun");
    EXPECT_EQ(free->Name(), u"Arial");
}

TEST(FontOfRunTest, BorderAndShadingAreCreatedInheriting) {
    OneRun fixture;
    Style* shaded = fixture.doc->Styles()->Add(StyleType::Character, u"Shaded");
    shaded->Font()->Shading()->SetBackgroundPatternColorInternal(DrColor(0, 0, 200));
    shaded->Font()->Border()->SetLineStyle(LineStyle::Double);
    Font* font = fixture.run->Font();
    font->SetStyle(shaded);
    Shading* shading = font->Shading();
    EXPECT_EQ(shading, font->Shading());
    EXPECT_TRUE(shading->IsInherited());
    EXPECT_EQ(shading->BackgroundPatternColorInternal(), DrColor(0, 0, 200));
    Border* border = font->Border();
    EXPECT_EQ(border, fixture.run->RunPr()->Border());
    EXPECT_EQ(border->LineStyle(), LineStyle::Double);
    // The mark's fonts are made anew on each read; what the first stored keeps reading through
    // the paragraph.
    fixture.paragraph->ParagraphBreakFont()->SetStyle(shaded);
    Shading* mark = fixture.paragraph->ParagraphBreakFont()->Shading();
    EXPECT_EQ(fixture.paragraph->ParagraphBreakFont()->Shading(), mark);
    EXPECT_EQ(mark->BackgroundPatternColorInternal(), DrColor(0, 0, 200));
    // A border kept after its run has gone no longer reads through it.
    Ref<Tarnel::Border> kept(border);
    fixture.run->Remove();
    fixture.run = nullptr;
    EXPECT_EQ(kept->LineStyle(), LineStyle::None);
}

TEST(FontOfRunTest, AutomaticColourAgainstTheParagraphsShading) {
    OneRun fixture;
    Font* font = fixture.run->Font();
    EXPECT_EQ(font->AutoColor(), DrColor::Black());
    fixture.paragraph->ParagraphFormat()->Shading()->SetBackgroundPatternColorInternal(DrColor(20, 20, 20));
    EXPECT_EQ(font->AutoColor(), DrColor::White());
    EXPECT_EQ(fixture.paragraph->ParagraphBreakFont()->AutoColor(), DrColor::White());
    // The run's own visible shading comes first.
    font->Shading()->SetBackgroundPatternColorInternal(DrColor(250, 250, 250));
    EXPECT_EQ(font->AutoColor(), DrColor::Black());
}

TEST(StyleFacadesTest, FacadesActOnTheStyleAndCopiesStartWithout) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    Style* body = styles->Add(StyleType::Paragraph, u"Body");
    EXPECT_EQ(body->Font(), body->Font());
    body->Font()->SetBold(true);
    body->ParagraphFormat()->SetSpaceAfter(6);
    EXPECT_TRUE(body->RunPr()->Bold().ToBool());
    EXPECT_EQ(body->ParaPr()->GetDirectAttr(ParaPr::kSpaceAfter).AsInt32(), 120);
    EXPECT_EQ(styles->Add(StyleType::Character, u"Strong")->ParagraphFormat(), nullptr);
    EXPECT_EQ(styles->Add(StyleType::List, u"Bullets")->Font(), nullptr);
    Ref<Style> copy = body->Clone();
    copy->Font()->SetBold(false);
    EXPECT_TRUE(body->Font()->Bold());
    // A facade keeps its style alive.
    Ref<Font> font(body->Font());
    body->Remove();
    doc = nullptr;
    EXPECT_TRUE(font->Bold());
}

}  // namespace
}  // namespace Quiren::Tarnel
