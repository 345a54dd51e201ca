#include "model/tables/properties/TablePr.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/Height.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/CellPrCollection.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TablePrTest, Defaults) {
    auto pr = TablePr::Create();
    EXPECT_EQ(pr->Istd(), 11);
    EXPECT_EQ(pr->StyleOptions(), TableStyleOptions::Default);
    EXPECT_EQ(static_cast<int32_t>(pr->StyleOptions()), 672);
    EXPECT_TRUE(pr->AllowOverlap());
    EXPECT_TRUE(pr->AllowBreakAcrossPages());
    EXPECT_FALSE(pr->AllowAutoFit());
    EXPECT_EQ(pr->HeightRule(), HeightRule::Auto);
    EXPECT_EQ(pr->Height(), 0);
    EXPECT_EQ(pr->CellSpacing()->Type(), PreferredWidthType::Points);
    EXPECT_EQ(pr->CellSpacing()->ValueRaw(), 0);
    EXPECT_TRUE(pr->PreferredWidth()->Equals(PreferredWidth::Auto()));
    EXPECT_EQ(pr->Count(), 0);  // reading creates nothing

    auto cell = CellPr::Create();
    EXPECT_TRUE(cell->WrapText());
    EXPECT_EQ(cell->GridSpan(), 1);
    EXPECT_EQ(cell->PreferredWidth()->Type(), PreferredWidthType::Auto);
    EXPECT_EQ(cell->GetBorder(CellPr::kBorderTop), nullptr);  // direct values only
    EXPECT_EQ(cell->Shading(), nullptr);
}

TEST(TablePrTest, FramePositionsReadMinusOneWithoutADirectValue) {
    auto pr = TablePr::Create();
    EXPECT_EQ(pr->FrameTop(), -1);
    EXPECT_EQ(pr->FrameLeft(), -1);
    EXPECT_EQ(TablePr::FetchDefaultAttr(TablePr::kFrameTop).AsInt32(), 0);
    EXPECT_FALSE(pr->HasFrameTop());
    pr->SetAttr(TablePr::kFrameTop, AttrValue::FromInt32(-1));
    EXPECT_FALSE(pr->HasFrameTop());
    pr->SetAttr(TablePr::kFrameTop, AttrValue::FromInt32(0));
    EXPECT_TRUE(pr->HasFrameTop());
}

TEST(TablePrTest, FloatingByPlacement) {
    struct Case {
        int32_t key;
        AttrValue value;
        bool floating;
    };
    const Case cases[] = {
        {TablePr::kRelativeVerticalPosition,
         AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Paragraph), true},
        {TablePr::kRelativeVerticalPosition, AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Page),
         false},
        {TablePr::kRelativeVerticalPosition, AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Margin),
         false},
        {TablePr::kRelativeHorizontalPosition, AttrValue::FromEnum(Drawing::RelativeHorizontalPosition::Page),
         true},
        {TablePr::kRelativeHorizontalPosition,
         AttrValue::FromEnum(Drawing::RelativeHorizontalPosition::Column), false},
        {TablePr::kFrameLeft, AttrValue::FromInt32(0), true},
        {TablePr::kFrameLeft, AttrValue::FromInt32(-1), false},
        {TablePr::kVerticalAlignment, AttrValue::FromEnum(Drawing::VerticalAlignment::Inline), true},
        {TablePr::kHorizontalAlignment, AttrValue::FromEnum(Drawing::HorizontalAlignment::None), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto pr = TablePr::Create();
        pr->SetAttr(c.key, c.value);
        EXPECT_EQ(pr->IsFloating(), c.floating);
    }
}

TEST(TablePrTest, HelpersOfRowsAndWidths) {
    auto pr = TablePr::Create();
    EXPECT_EQ(pr->WidthBeforeTwips(), 0);
    pr->SetWidthBeforeTwips(300);
    EXPECT_EQ(pr->WidthBeforeTwips(), 300);
    pr->SetWidthBeforeTwips(-5);
    EXPECT_TRUE(pr->WidthBefore()->IsAuto());
    EXPECT_EQ(pr->GetDirectWidthBeforeAfterValue(TablePr::kWidthAfter), nullptr);
    EXPECT_EQ(pr->GetDirectWidthBeforeAfterValue(TablePr::kIstd), nullptr);
    EXPECT_EQ(TablePr::InvertTableBands(TableStyleOptions::Default),
              static_cast<TableStyleOptions>(672 ^ 0x600));
    EXPECT_EQ(TablePr::ReverseAlignment(TableAlignment::Left), TableAlignment::Right);
    EXPECT_EQ(TablePr::ReverseAlignment(TableAlignment::Center), TableAlignment::Center);
    EXPECT_FALSE(pr->HasBorders());
    auto looking = TablePr::CreateMSWordLooking();
    EXPECT_EQ(looking->LeftPadding(), 108);
    EXPECT_EQ(looking->RightPadding(), 108);
    EXPECT_TRUE(looking->HasBorders());
    EXPECT_EQ(looking->PreferredWidth()->ToString(), u"100%");
    pr->SetHeight(300);
    EXPECT_EQ(pr->HeightRule(), HeightRule::AtLeast);
    EXPECT_EQ(TablePr::Defaults().Height(), 0);  // the default was copied, not changed
}

TEST(TablePrTest, CellWidthsValidateAndMerge) {
    auto cell = CellPr::Create();
    EXPECT_TRUE(cell->ValidateWidth());
    EXPECT_EQ(cell->Width(), CellPr::kFallbackWidth);
    EXPECT_FALSE(cell->ValidateWidth());
    auto fixed = CellPr::Create();
    fixed->SetPreferredWidth(PreferredWidth::FromPoints(50));
    EXPECT_TRUE(fixed->ValidateWidth());
    EXPECT_EQ(fixed->Width(), 1000);
    auto merged = CellPr::Create();
    merged->SetVerticalMerge(CellMerge::Previous);
    EXPECT_TRUE(merged->IsMergedToPrevious());
    EXPECT_FALSE(merged->ValidateWidth());
    EXPECT_EQ(merged->Width(), 0);
    auto both = CellPr::Create();
    both->SetPreferredWidthAndWidth(PreferredWidth::FromPoints(12));
    EXPECT_EQ(both->Width(), 240);
    both->SetBorder(CellPr::kBorderTop, MakeRef<Border>());
    auto target = CellPr::Create();
    target->SetBorder(CellPr::kBorderLeft, MakeRef<Border>());
    both->CopyBordersTo(*target);
    EXPECT_NE(target->GetBorder(CellPr::kBorderTop), nullptr);
    EXPECT_EQ(target->GetBorder(CellPr::kBorderLeft), nullptr);
    target->RemoveBorders();
    EXPECT_EQ(target->Count(), 0);
}

TEST(TablePrTest, GridScalesInSixtyFourBits) {
    auto columns = MakeRef<Collections::IntList>();
    columns->Add(1000);
    columns->Add(2000);
    TableGridAttr grid(columns, TableGridAttr::kApplied);
    EXPECT_TRUE(TableGridAttr::IsApplied(&grid));
    EXPECT_FALSE(TableGridAttr::IsApplied(nullptr));
    Array<int32_t> lis = grid.ToLisArray();
    EXPECT_EQ(lis[1], 100000);
    columns->Add(50000000);  // × 50 passes 32 bits
    EXPECT_THROW((void)grid.ToLisArray(), OverflowException);
    EXPECT_THROW(TableGridColumnsAttr(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Tables {
namespace {

TEST(TablePrTest, RowCellFormattingTravelsAsOneDeepCopiedValue) {
    auto cells = MakeRef<CellPrCollection>();
    cells->Add(CellPr::Create());
    cells->Item(0)->SetWidth(100);
    EXPECT_THROW((void)cells->Item(1), ArgumentOutOfRangeException);
    EXPECT_THROW(cells->Insert(3, CellPr::Create()), ArgumentOutOfRangeException);
    EXPECT_THROW(cells->Add(nullptr), ArgumentNullException);
    cells->Insert(0, CellPr::Create());
    EXPECT_EQ(cells->Item(1)->Width(), 100);
    auto row = TablePr::Create();
    row->SetCellsPr(cells);
    Ref<TablePr> copy = row->Clone();
    copy->CellsPr()->Item(1)->SetWidth(5);
    EXPECT_EQ(cells->Item(1)->Width(), 100);
    row->RemoveCellsPr();
    EXPECT_EQ(row->CellsPr(), nullptr);
    EXPECT_THROW(cells->SetItem(1 << 16, CellPr::Create()), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables
