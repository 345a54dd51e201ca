#include "model/themes/update/ThemeColorUpdater.h"

#include <gtest/gtest.h>

#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/themes/Theme.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel::Themes {
namespace {

using Quiren::Drawing::DrColor;
using Tables::CellPr;

const DrColor kAccent1 = DrColor::FromArgb(255, 0x4F, 0x81, 0xBD);

Ref<RunPr> RunOnAccent1(DrColor stored) {
    auto runPr = RunPr::Create();
    runPr->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u"accent1"));
    runPr->SetAttr(RunPr::kColor, RunPr::ColorValue(stored));
    return runPr;
}

DrColor ColorOf(const RunPr& runPr) {
    return RunPr::ColorOf(runPr.GetDirectAttr(RunPr::kColor));
}

TEST(ThemeColorUpdaterTest, RunColourChangesOnlyBeyondThreeInAComponent) {
    Theme* theme = Theme::BuiltInTheme();
    const DrColor near = DrColor::FromArgb(255, 0x4F + 3, 0x81, 0xBD);
    Ref<RunPr> kept = RunOnAccent1(near);
    ThemeColorUpdater::Update(kept.Get(), theme);
    EXPECT_EQ(ColorOf(*kept), near);

    Ref<RunPr> replaced = RunOnAccent1(DrColor::FromArgb(255, 0x4F + 4, 0x81, 0xBD));
    ThemeColorUpdater::Update(replaced.Get(), theme);
    EXPECT_EQ(ColorOf(*replaced), kAccent1);

    // A tint with a shade resolves to nothing; so does a run without theme colour.
    Ref<RunPr> both = RunOnAccent1(DrColor::FromArgb(255, 1, 2, 3));
    both->SetAttr(RunPr::kThemeTint, AttrValue::FromString(u"99"));
    both->SetAttr(RunPr::kThemeShade, AttrValue::FromString(u"BF"));
    ThemeColorUpdater::Update(both.Get(), theme);
    EXPECT_EQ(ColorOf(*both), DrColor::FromArgb(255, 1, 2, 3));
    EXPECT_EQ(
        ThemeColorUpdater::MaxComponentDelta(DrColor::FromArgb(0, 1, 9, 5), DrColor::FromArgb(255, 3, 2, 5)),
        7);
}

Ref<Shading> ThemedShading() {
    auto shading = MakeRef<Shading>();
    shading->SetThemeFill(u"accent2");
    shading->SetThemeColor(u"text1");
    return shading;
}

TEST(ThemeColorUpdaterTest, CellShadingAndBordersFollowTheThemeAndCanBeDetached) {
    auto doc = MakeRef<Document>();
    (void)doc->Theme();
    Tables::Table* table = Tables::AppendTable(doc.Get(), {{0, 0}});
    Tables::Cell* cell = table->GetCell(0, 0);
    Ref<Shading> shading = ThemedShading();
    cell->CellPr()->SetAttr(CellPr::kShading, AttrValue::FromObject(shading));
    auto border = MakeRef<Border>(LineStyle::Single, 4, DrColor::FromArgb(255, 1, 1, 1));
    border->SetThemeColorInternal(u"accent1");
    cell->CellPr()->SetAttr(3110, AttrValue::FromObject(border));

    ThemeColorUpdater::Update(cell);
    EXPECT_EQ(shading->BackgroundPatternColorInternal(), DrColor::FromArgb(255, 0xC0, 0x50, 0x4D));
    EXPECT_EQ(shading->ForegroundPatternColorInternal(), DrColor::FromArgb(255, 0, 0, 0));
    EXPECT_EQ(shading->ThemeFill(), u"accent2");
    EXPECT_EQ(border->ColorInternal(), kAccent1);

    ThemeColorRemover::ResetCellThemeAttrs(cell);
    EXPECT_EQ(shading->ThemeFill(), u"");
    EXPECT_EQ(shading->ThemeColor(), u"");
    EXPECT_EQ(border->ThemeColorInternal(), u"");
    EXPECT_EQ(shading->BackgroundPatternColorInternal(), DrColor::FromArgb(255, 0xC0, 0x50, 0x4D));
    EXPECT_EQ(border->ColorInternal(), kAccent1);
}

TEST(ThemeColorUpdaterTest, RowsOfADocumentWithoutThemeStayAsTheyAre) {
    auto doc = MakeRef<Document>();
    Tables::Table* table = Tables::AppendTable(doc.Get(), {{0}});
    Tables::Row* row = table->FirstRow();
    Ref<Shading> shading = ThemedShading();
    row->TablePr()->SetAttr(Tables::TablePr::kShading, AttrValue::FromObject(shading));
    ThemeColorUpdater::Update(row);
    EXPECT_TRUE(shading->BackgroundPatternColorInternal().IsEmpty());
    (void)doc->Theme();
    ThemeColorUpdater::Update(row);
    EXPECT_EQ(shading->BackgroundPatternColorInternal(), DrColor::FromArgb(255, 0xC0, 0x50, 0x4D));
    ThemeColorRemover::ResetRowThemeAttrs(row);
    EXPECT_EQ(shading->ThemeFill(), u"");
}

TEST(ThemeColorUpdaterTest, SettingAnAccentUpdatesStylesButNotBodyRuns) {
    auto doc = MakeRef<Document>();
    Style* normal = doc->Styles()->GetByIstd(0, false);
    auto paraBorder = MakeRef<Border>(LineStyle::Single, 4, kAccent1);
    paraBorder->SetThemeColorInternal(u"accent1");
    normal->ParaPr()->SetAttr(1350, AttrValue::FromObject(paraBorder));

    auto* tableStyle = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Themed"));
    ConditionalStyle* firstRow = tableStyle->ConditionalStyles()->FirstRow();
    auto regionShading = MakeRef<Shading>();
    regionShading->SetThemeFill(u"accent1");
    firstRow->CellPr()->SetAttr(CellPr::kShading, AttrValue::FromObject(regionShading));

    auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
    doc->FirstSection()->Body()->FirstParagraph()->AppendChild(run.Get());
    run->RunPr()->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u"accent1"));
    run->RunPr()->SetAttr(RunPr::kColor, RunPr::ColorValue(kAccent1));

    // The document's theme is a copy of the built-in one, attached; its own copies start detached.
    EXPECT_NE(doc->Theme(), Theme::BuiltInTheme());
    EXPECT_EQ(doc->Theme()->Document(), doc.Get());
    EXPECT_EQ(doc->Theme()->Clone()->Document(), nullptr);
    const DrColor orange = DrColor::FromArgb(255, 0xFF, 0x80, 0x00);
    doc->Theme()->Colors()->SetAccent1(orange);
    EXPECT_EQ(paraBorder->ColorInternal(), orange);
    EXPECT_EQ(regionShading->BackgroundPatternColorInternal(), orange);
    EXPECT_EQ(ColorOf(*run->RunPr()), kAccent1);
}

TEST(ThemeColorUpdaterTest, ApplyTurnsThemeFontsIntoNamesAndDropsTheColourName) {
    Ref<Theme> theme = Theme::BuiltInTheme()->Clone();
    auto runPr = RunPr::Create();
    runPr->SetAttr(RunPr::kNameAscii,
                   AttrValue::FromObject(ComplexFontName::FromTheme(ThemeFontCore::MajorAscii)));
    runPr->SetAttr(RunPr::kNameBi, AttrValue::FromObject(ComplexFontName::FromName(u"David")));
    runPr->SetAttr(RunPr::kThemeColor, AttrValue::FromString(u"accent1"));
    runPr->SetAttr(RunPr::kThemeTint, AttrValue::FromString(u"99"));
    Theme::Apply(theme.Get(), *runPr);
    const auto* ascii = runPr->GetDirectAttr(RunPr::kNameAscii).As<ComplexFontName>();
    ASSERT_NE(ascii, nullptr);
    EXPECT_FALSE(ascii->IsThemeFont());
    EXPECT_EQ(ComplexFontName::Resolve(ascii, nullptr), u"Cambria");
    EXPECT_EQ(ComplexFontName::Resolve(runPr->GetDirectAttr(RunPr::kNameBi).As<ComplexFontName>(), nullptr),
              u"David");
    EXPECT_FALSE(runPr->ContainsKey(RunPr::kThemeColor));
    EXPECT_TRUE(runPr->ContainsKey(RunPr::kThemeTint));
}

}  // namespace
}  // namespace Quiren::Tarnel::Themes
