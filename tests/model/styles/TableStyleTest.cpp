#include "model/styles/TableStyle.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Font.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/interning/InternManager.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/RowCollection.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel {
namespace {

using Tables::CellPr;
using Tables::TablePr;
using Type = TableStyleOverrideType;

Ref<Border> BorderOfWidth(int32_t raw) {
    return MakeRef<Border>(LineStyle::Single, raw, Border::DrColor());
}

int32_t RawWidth(const AttrValue& value) {
    const auto* border = value.As<Border>();
    return border ? static_cast<int32_t>(border->LineWidth() * 8) : -1;
}

struct StyledTable {
    Ref<Document> doc = MakeRef<Document>();
    TableStyle* style = nullptr;
    Tables::Table* table = nullptr;

    StyledTable(int32_t rows, int32_t columns) {
        style = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Banded"));
        table = Tables::AppendTable(doc.Get(), rows, columns);
        table->SetStyle(style);
    }
    [[nodiscard]] TableCellFacts Facts(int32_t column, int32_t row) const {
        return TableStyle::GetCellFacts(table->GetCell(column, row));
    }
    // The row bands that apply to the first cell of each row: 'o', 'e' or '-'.
    [[nodiscard]] std::string RowBands() const {
        std::string bands;
        for (int32_t row = 0; row < table->Rows()->Count(); ++row) {
            const TableCellFacts facts = Facts(0, row);
            const bool odd = style->IsApplicable(facts, Type::OddRowBanding);
            const bool even = style->IsApplicable(facts, Type::EvenRowBanding);
            bands += odd ? 'o' : even ? 'e' : '-';
        }
        return bands;
    }
};

TEST(TableStyleTest, RowBandsFollowTheLookOptionsAndTheHeaderRegion) {
    StyledTable withHeader(5, 2);
    (void)withHeader.style->ConditionalStyles()->FirstRow();
    EXPECT_EQ(withHeader.RowBands(), "eoeoe");
    EXPECT_TRUE(withHeader.style->IsApplicable(withHeader.Facts(0, 0), Type::FirstRow));
    EXPECT_FALSE(withHeader.style->IsApplicable(withHeader.Facts(0, 1), Type::FirstRow));

    StyledTable plain(5, 2);
    EXPECT_EQ(plain.RowBands(), "oeoeo");

    StyledTable sized(6, 1);
    (void)sized.style->ConditionalStyles()->FirstRow();
    sized.style->SetRowStripe(2);
    EXPECT_EQ(sized.RowBands(), "eeooee");

    // The LastRow option takes banding off the last row, with or without a LastRow region.
    plain.table->SetStyleOptions(static_cast<Tables::TableStyleOptions>(672 | 64));
    EXPECT_EQ(plain.RowBands(), "oeoe-");
    EXPECT_TRUE(plain.style->IsApplicable(plain.Facts(1, 4), Type::LastRow));
    EXPECT_TRUE(plain.style->IsApplicable(plain.Facts(0, 4), Type::BottomLeftCell));

    // Without ColumnBands no column band applies.
    for (int32_t column = 0; column < 2; ++column)
        for (Type type : {Type::OddColumnBanding, Type::EvenColumnBanding})
            EXPECT_FALSE(plain.style->IsApplicable(plain.Facts(column, 1), type));
    plain.table->SetStyleOptions(Tables::TableStyleOptions::Default2003);
    EXPECT_TRUE(plain.style->IsApplicable(plain.Facts(0, 1), Type::OddColumnBanding));
    EXPECT_TRUE(plain.style->IsApplicable(plain.Facts(1, 1), Type::EvenColumnBanding));

    // A cell outside a table matches no region; a type outside 1-12 raises.
    auto loose = MakeRef<Tables::Cell>(plain.doc.Get());
    EXPECT_FALSE(plain.style->IsApplicable(TableStyle::GetCellFacts(loose.Get()), Type::FirstRow));
    try {
        (void)plain.style->IsApplicable(plain.Facts(0, 0), Type::WholeTable);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected TableStyleOverrideType value.");
    }
}

TEST(TableStyleTest, RegionsAnswerBeforeTheWholeTableAndTurnOuterBordersInside) {
    StyledTable s(2, 3);
    CellPr* header = s.style->ConditionalStyles()->FirstRow()->CellPr();
    header->SetBorder(CellPr::kBorderLeft, BorderOfWidth(3));
    header->SetBorder(CellPr::kBorderVertical, BorderOfWidth(5));
    s.style->CellPr()->SetBorder(CellPr::kBorderLeft, BorderOfWidth(9));
    Tables::Cell* second = s.table->GetCell(1, 0);
    EXPECT_EQ(RawWidth(s.style->GetCellAttr(CellPr::kBorderLeft, second)), 5);
    EXPECT_EQ(RawWidth(s.style->GetCellAttr(CellPr::kBorderLeft, s.table->GetCell(0, 0))), 3);
    EXPECT_EQ(RawWidth(s.style->GetCellAttr(CellPr::kBorderLeft, s.table->GetCell(1, 1))), 9);
    // Through the cell's own chain too.
    EXPECT_EQ(RawWidth(second->FetchCellAttr(CellPr::kBorderLeft)), 5);
    // Expansion copies the region's keys unchanged.
    auto expanded = CellPr::Create();
    s.style->ExpandCellPr(second, *expanded);
    EXPECT_EQ(RawWidth(expanded->GetDirectAttr(CellPr::kBorderLeft)), 3);
    EXPECT_EQ(RawWidth(expanded->GetDirectAttr(CellPr::kBorderVertical)), 5);
    // Empty regions are skipped: the whole-table value answers.
    (void)s.style->ConditionalStyles()->LastRow();
    EXPECT_EQ(RawWidth(s.style->GetCellAttr(CellPr::kBorderLeft, s.table->GetCell(1, 1))), 9);
}

TEST(TableStyleTest, PublicPropertiesStoreWhereTheyBelong) {
    StyledTable s(1, 1);
    TableStyle* style = s.style;
    style->CellPr()->SetLeftPadding(100);
    EXPECT_DOUBLE_EQ(style->LeftPadding(), 5);
    style->TablePr()->SetLeftPadding(0);
    EXPECT_DOUBLE_EQ(style->LeftPadding(), 5);
    style->SetLeftPadding(2);
    EXPECT_DOUBLE_EQ(style->LeftPadding(), 2);
    style->TablePr()->SetAllowBreakAcrossPages(true);
    style->SetAllowBreakAcrossPages(false);
    EXPECT_FALSE(style->TablePr()->ContainsKey(TablePr::kAllowBreakAcrossPages));
    EXPECT_FALSE(style->RowPr()->AllowBreakAcrossPages());
    EXPECT_FALSE(style->AllowBreakAcrossPages());
    style->SetRowAttr(TablePr::kBidi, AttrValue::FromBool(true));
    EXPECT_TRUE(style->TablePr()->Bidi());
    EXPECT_TRUE(style->GetDirectRowAttr(TablePr::kBidi).AsBool());
    style->SetCellSpacing(2);
    EXPECT_DOUBLE_EQ(style->CellSpacing(), 2);
    style->SetAlignment(Tables::TableAlignment::Center);
    EXPECT_EQ(style->RowPr()->Alignment(), Tables::TableAlignment::Center);
    EXPECT_EQ(style->TablePr()->Alignment(), Tables::TableAlignment::Center);
    EXPECT_THROW((void)style->Borders()->Item(BorderType::DiagonalDown), InvalidOperationException);
    style->Borders()->Top()->SetLineStyle(LineStyle::Double);
    EXPECT_NE(style->TablePr()->GetBorder(TablePr::kBorderTop), nullptr);
    EXPECT_EQ(style->Shading(), style->Shading());
    try {
        (void)style->GetCollection(3);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected AttrCollectionType value.");
    }
    try {
        (void)style->FetchConditionalStylePr(Type::FirstRow, 7);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown AttrCollectionType value.");
    }
    EXPECT_EQ(style->FetchConditionalStylePr(Type::LastRow, 2),
              style->ConditionalStyles()->LastRow()->CellPr());
}

TEST(TableStyleTest, ConditionalStyleCollectionHasTwelvePublicRegions) {
    auto style = TableStyle::Create();
    ConditionalStyleCollection* regions = style->ConditionalStyles();
    EXPECT_TRUE(regions->DefinedStyles().empty());
    for (int32_t i = 0; i < regions->Count(); ++i) {
        ConditionalStyle* region = regions->Item(i);
        EXPECT_EQ(static_cast<int32_t>(region->Type()), i);
        EXPECT_EQ(region->ParentStyle(), style.Get());
    }
    EXPECT_EQ(regions->DefinedStyles().size(), 12u);
    EXPECT_THROW((void)regions->Item(12), IndexOutOfRangeException);
    style->AddConditionalStyle(MakeRef<ConditionalStyle>(Type::WholeTable));
    style->AddConditionalStyle(MakeRef<ConditionalStyle>(Type::None));
    style->AddConditionalStyle(MakeRef<ConditionalStyle>(Type::None));  // present: ignored
    auto whole = regions->Find(Type::WholeTable);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Type(), ConditionalStyleType::FirstRow);
    try {
        regions->Add(MakeRef<ConditionalStyle>(Type::FirstRow));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"A value with the specified key has already been added.");
    }
    regions->ClearFormatting();
    ASSERT_EQ(regions->DefinedStyles().size(), 2u);
    EXPECT_EQ(regions->DefinedStyles()[0].Get(), whole);
    EXPECT_EQ(regions->DefinedStyles()[1]->OverrideType(), Type::None);
    style->ClearConditionalStyles();
    EXPECT_TRUE(regions->DefinedStyles().empty());
    auto bare = TableStyle::Create();
    bare->ClearConditionalStyles();
    EXPECT_EQ(bare->ConditionalStylesIfAny(), nullptr);
}

TEST(TableStyleTest, ConditionalStylesCompareAndInherit) {
    auto a = MakeRef<ConditionalStyle>(Type::FirstRow);
    auto b = MakeRef<ConditionalStyle>(Type::FirstRow);
    a->RunPr()->SetAttr(50, AttrValue::FromInt32(3));  // an ignored key
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    b->CellPr()->SetTopPadding(5);
    EXPECT_FALSE(a->Equals(b.Get()));
    EXPECT_FALSE(a->Equals(MakeRef<ConditionalStyle>(Type::LastRow).Get()));

    StyledTable s(1, 1);
    auto* base = static_cast<TableStyle*>(s.doc->Styles()->Add(StyleType::Table, u"Base"));
    s.style->SetBaseIstd(base->Istd());
    base->ConditionalStyles()->FirstRow()->CellPr()->SetBorder(CellPr::kBorderTop, BorderOfWidth(4));
    s.style->CellPr()->SetBorder(CellPr::kBorderTop, BorderOfWidth(6));
    s.style->CellPr()->SetLeftPadding(40);
    ConditionalStyle* header = s.style->ConditionalStyles()->FirstRow();
    // Facades read the region, then the parent's formatting.
    s.style->RunPr()->SetSize(44);
    EXPECT_DOUBLE_EQ(header->Font()->Size(), 22);
    header->Font()->SetSize(9);
    EXPECT_EQ(header->RunPr()->Size(), 18);
    header->ParagraphFormat()->SetKeepWithNext(true);
    EXPECT_TRUE(header->ParaPr()->ContainsKey(ParaPr::kKeepWithNext));
    // Borders fall back to the same region of the bases, never to the parent's whole table.
    EXPECT_EQ(RawWidth(header->FetchInheritedBorderAttr(CellPr::kBorderTop)), 4);
    EXPECT_EQ(RawWidth(header->FetchInheritedBorderAttr(CellPr::kBorderBottom)), 0);
    EXPECT_DOUBLE_EQ(header->LeftPadding(), 2);
    // The base's region answers lookups on the derived style.
    EXPECT_EQ(RawWidth(s.style->GetCellAttr(CellPr::kBorderBottom, s.table->GetCell(0, 0))), -1);
    base->ConditionalStyles()->FirstRow()->CellPr()->SetBorder(CellPr::kBorderBottom, BorderOfWidth(2));
    EXPECT_EQ(RawWidth(s.style->GetCellAttr(CellPr::kBorderBottom, s.table->GetCell(0, 0))), 2);
    // The expanded region flattens the chain; none defined gives an empty region.
    EXPECT_EQ(RawWidth(s.style->GetExpandedConditionalStyle(Type::FirstRow)
                           ->CellPr()
                           ->GetDirectAttr(CellPr::kBorderTop)),
              4);
    EXPECT_FALSE(s.style->GetExpandedConditionalStyle(Type::LastColumn)->HasFormatting());
    // A loop of bases ends.
    base->SetBaseIstd(s.style->Istd());
    EXPECT_TRUE(s.style->GetCellAttr(CellPr::kFitText, s.table->GetCell(0, 0)).IsNull());
    EXPECT_FALSE(s.style->FetchCellAttr(CellPr::kFitText).AsBool());
    (void)s.style->GetExpandedCellPr();
}

TEST(TableStyleTest, SheetOperationsKnowTableStyles) {
    Ref<Style> made = Style::Create(StyleType::Table);
    auto* table = dynamic_cast<TableStyle*>(made.Get());
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->HasFormatting());
    (void)table->ConditionalStyles()->FirstRow();
    EXPECT_FALSE(table->HasFormatting());  // empty regions hold nothing
    table->ConditionalStyles()->FirstRow()->CellPr()->SetTopPadding(1);
    EXPECT_TRUE(table->HasFormatting());
    table->Borders()->Top()->SetLineStyle(LineStyle::Single);
    Ref<Style> copy = table->Clone();
    auto* copied = dynamic_cast<TableStyle*>(copy.Get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->Equals(table));
    copied->Borders()->Top()->SetLineStyle(LineStyle::Double);
    EXPECT_EQ(table->Borders()->Top()->LineStyle(), LineStyle::Single);
    EXPECT_EQ(copied->ConditionalStyles()->FirstRow()->ParentStyle(), copied);
    EXPECT_FALSE(copied->Equals(table));
    copied->Borders()->Top()->SetLineStyle(LineStyle::Single);
    copied->ConditionalStyles()->FirstRow()->CellPr()->SetTopPadding(2);
    EXPECT_FALSE(copied->Equals(table));

    // Validation gives Table Normal its fixed formatting.
    auto doc = MakeRef<Document>();
    Ref<Style> normal = Style::Create(StyleType::Table, 11, Style::kTableNormal, u"Table Normal");
    auto* normalTable = static_cast<TableStyle*>(normal.Get());
    normalTable->TablePr()->SetBorder(TablePr::kBorderTop, BorderOfWidth(2));
    normalTable->TablePr()->SetTopPadding(30);
    normalTable->ConditionalStyles()->FirstRow()->CellPr()->SetTopPadding(1);
    doc->Styles()->Add(normal);
    doc->Styles()->Validate(MakeRef<WarningInfoCollection>().Get());
    EXPECT_EQ(normalTable->TablePr()->LeftPadding(), 108);
    EXPECT_EQ(normalTable->TablePr()->RightPadding(), 108);
    EXPECT_EQ(normalTable->TablePr()->TopPadding(), 0);
    EXPECT_FALSE(normalTable->TablePr()->HasBorders());
    EXPECT_FALSE(normalTable->HasConditionalFormatting());

    // Pooling visits a table style's table properties at the document start.
    Ref<Style> other = Style::Create(StyleType::Table, 40, Style::kUserDefined, u"Other");
    static_cast<TableStyle*>(other.Get())->TablePr()->SetLeftPadding(108);
    static_cast<TableStyle*>(other.Get())->TablePr()->SetRightPadding(108);
    doc->Styles()->Add(other);
    InternManager::Add(*doc);
    EXPECT_NE(static_cast<TableStyle*>(other.Get())->TablePr()->InternState(),
              AttrCollection::State::NotInterned);
    InternManager::Remove(*doc);
}

TEST(TableStyleTest, RemovingABaseHandsTheTablePropertiesDown) {
    auto doc = MakeRef<Document>();
    auto* base = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Base"));
    auto* derived = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Derived"));
    derived->SetBaseStyleName(u"Base");
    base->TablePr()->SetLeftPadding(77);
    base->CellPr()->SetTopPadding(33);
    base->RowPr()->SetHeadingFormat(true);
    doc->Styles()->Remove(u"Base");
    EXPECT_EQ(derived->TablePr()->LeftPadding(), 77);
    EXPECT_EQ(derived->CellPr()->TopPadding(), 33);
    EXPECT_TRUE(derived->RowPr()->HeadingFormat());
}

}  // namespace
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel {
namespace {

TEST(TableStyleTest, ParagraphsAndRunsInACellReadTheTableStyle) {
    StyledTable s(2, 1);
    s.style->ParaPr()->SetSpaceAfter(0);
    s.style->ConditionalStyles()->FirstRow()->ParaPr()->SetSpaceAfter(240);
    s.style->RunPr()->SetSize(18);
    Paragraph* header = s.table->GetCell(0, 0)->FirstParagraph();
    Paragraph* body = s.table->GetCell(0, 1)->FirstParagraph();
    EXPECT_EQ(header->FetchParaAttr(ParaPr::kSpaceAfter, RevisionsView::Original).AsInt32(), 240);
    EXPECT_EQ(body->FetchParaAttr(ParaPr::kSpaceAfter, RevisionsView::Original).AsInt32(), 0);
    // The paragraph's own style wins over the table style.
    s.doc->Styles()->GetByIstd(0, false)->ParaPr()->SetSpaceAfter(120);
    EXPECT_EQ(header->FetchParaAttr(ParaPr::kSpaceAfter, RevisionsView::Original).AsInt32(), 120);
    auto run = MakeRef<Tarnel::Run>(s.doc.Get(), String(u"x"));
    body->AppendChild(run.Get());
    EXPECT_EQ(run->FetchInheritedRunAttr(RunPr::kSize).AsInt32(), 18);
    // Expansions take the table style for the cell when asked.
    s.doc->Styles()->GetByIstd(0, false)->ParaPr()->Remove(ParaPr::kSpaceAfter);
    EXPECT_EQ(header->GetExpandedParaPr(0x004)->SpaceAfter(), 240);
    EXPECT_FALSE(header->GetExpandedParaPr(0)->ContainsKey(ParaPr::kSpaceAfter));
    EXPECT_EQ(InlineHelper::GetExpandedRunPr(*run, *run->RunPr(), 0)->Size(), 18);
    EXPECT_FALSE(InlineHelper::GetExpandedRunPr(*run, *run->RunPr(), InlineHelper::kSkipTableStyle)
                     ->ContainsKey(RunPr::kSize));
    auto outside = MakeRef<Tarnel::Run>(s.doc.Get(), String(u"y"));
    s.doc->FirstSection()->Body()->LastParagraph()->AppendChild(outside.Get());
    EXPECT_NE(outside->FetchInheritedRunAttr(RunPr::kSize).AsInt32(), 18);
}

}  // namespace
}  // namespace Quiren::Tarnel
