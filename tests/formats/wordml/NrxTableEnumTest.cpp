#include "formats/wordml/NrxTableEnum.h"

#include <gtest/gtest.h>

#include <limits>

#include "formats/wordml/NrxTableUtil.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Saving::OoxmlComplianceInfo;
using Tables::CellMerge;
using Tables::CellVerticalAlignment;
using Tables::TableAlignment;
using Tables::TablePr;
using Tables::TableStyleOptions;

// One row per token read (with the fallbacks), and every value written in both dialects.
TEST(NrxTableEnumTest, TokensBothWays) {
    struct Read {
        const char16_t* token;  // null: the attribute is absent
        int32_t alignment;
        int32_t heightRule;
        int32_t merge;
        int32_t verticalAlignment;
    };
    const Read reads[] = {
        {u"left", 0, 2, 0, 0},    {u"center", 1, 2, 0, 1},   {u"right", 2, 2, 0, 0},  {u"bottom", 0, 2, 0, 2},
        {u"atLeast", 0, 0, 0, 0}, {u"at-least", 0, 0, 0, 0}, {u"exact", 0, 1, 0, 0},  {u"auto", 0, 2, 0, 0},
        {u"restart", 0, 2, 1, 0}, {u"continue", 0, 2, 2, 0}, {u"Center", 0, 2, 0, 0}, {u"", 0, 2, 0, 0},
        {nullptr, 0, 2, 0, 0},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.token ? String(std::u16string_view(r.token)).ToUtf8() : std::string("(null)"));
        const String token = r.token ? String(std::u16string_view(r.token)) : String();
        EXPECT_EQ(static_cast<int32_t>(NrxTableEnum::XmlToTableAlignment(token, nullptr)), r.alignment);
        EXPECT_EQ(static_cast<int32_t>(NrxTableEnum::XmlToHeightRule(token)), r.heightRule);
        EXPECT_EQ(static_cast<int32_t>(NrxTableEnum::XmlToCellMerge(token)), r.merge);
        EXPECT_EQ(static_cast<int32_t>(NrxTableEnum::XmlToCellVerticalAlignment(token)), r.verticalAlignment);
    }

    constexpr auto kStrict = OoxmlCompliance::Iso29500_2008_Strict;
    constexpr auto kTransitional = OoxmlCompliance::Iso29500_2008_Transitional;
    EXPECT_EQ(NrxTableEnum::TableAlignmentToXml(TableAlignment::Left, true, kTransitional), u"left");
    EXPECT_EQ(NrxTableEnum::TableAlignmentToXml(TableAlignment::Left, true, kStrict), u"start");
    EXPECT_EQ(NrxTableEnum::TableAlignmentToXml(TableAlignment::Right, true, kStrict), u"end");
    EXPECT_EQ(NrxTableEnum::TableAlignmentToXml(TableAlignment::Right, false, kStrict), u"right");
    EXPECT_EQ(NrxTableEnum::TableAlignmentToXml(TableAlignment::Center, true, kStrict), u"center");
    EXPECT_EQ(NrxTableEnum::TableAlignmentToXml(static_cast<TableAlignment>(7), true, kStrict), u"");
    EXPECT_EQ(NrxTableEnum::HeightRuleToXml(HeightRule::AtLeast, true), u"atLeast");
    EXPECT_EQ(NrxTableEnum::HeightRuleToXml(HeightRule::AtLeast, false), u"at-least");
    EXPECT_EQ(NrxTableEnum::HeightRuleToXml(HeightRule::Exactly, false), u"exact");
    EXPECT_EQ(NrxTableEnum::HeightRuleToXml(HeightRule::Auto, true), u"auto");
    EXPECT_EQ(NrxTableEnum::CellMergeToXml(CellMerge::First), u"restart");
    EXPECT_EQ(NrxTableEnum::CellMergeToXml(CellMerge::Previous), u"continue");
    EXPECT_EQ(NrxTableEnum::CellMergeToXml(CellMerge::None), u"");
    EXPECT_EQ(NrxTableEnum::CellVerticalAlignmentToXml(CellVerticalAlignment::Bottom), u"bottom");
    EXPECT_EQ(NrxTableEnum::CellVerticalAlignmentToXml(static_cast<CellVerticalAlignment>(9)), u"");
}

TEST(NrxTableEnumTest, StartAndEndMarkTheDocumentTransitional) {
    for (const char16_t* token : {u"start", u"end"}) {
        OoxmlComplianceInfo record;
        record.SetCompliance(OoxmlCompliance::Ecma376_2006);
        const TableAlignment alignment =
            NrxTableEnum::XmlToTableAlignment(String(std::u16string_view(token)), &record);
        EXPECT_EQ(alignment, token[0] == u's' ? TableAlignment::Left : TableAlignment::Right);
        EXPECT_EQ(record.Compliance(), OoxmlCompliance::Iso29500_2008_Transitional);
    }
    OoxmlComplianceInfo record;
    record.SetCompliance(OoxmlCompliance::Ecma376_2006);
    (void)NrxTableEnum::XmlToTableAlignment(String(u"left"), &record);
    EXPECT_EQ(record.Compliance(), OoxmlCompliance::Ecma376_2006);
}

TEST(NrxTableUtilTest, PositionsAreStoredOneBelowTheMarkup) {
    Ref<TablePr> pr = TablePr::Create();
    NrxTableUtil::SetPositionAttribute(*pr, TablePr::kFrameLeft, 0);
    EXPECT_FALSE(pr->ContainsKey(TablePr::kFrameLeft));
    NrxTableUtil::SetPositionAttribute(*pr, TablePr::kFrameLeft, 1440);
    EXPECT_EQ(pr->FrameLeft(), 1439);
    // The lowest value has nothing below it.
    NrxTableUtil::SetPositionAttribute(*pr, TablePr::kFrameTop, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(pr->FrameTop(), std::numeric_limits<int32_t>::min());
}

TEST(NrxTableUtilTest, StyleOptionsInvertTheBandFlags) {
    EXPECT_EQ(static_cast<int32_t>(NrxTableUtil::TableStyleOptionsToNrx(TableStyleOptions::Default)), 0x4A0);
    EXPECT_EQ(
        static_cast<int32_t>(NrxTableUtil::NrxToTableStyleOptions(static_cast<TableStyleOptions>(0x4A0))),
        672);
    EXPECT_EQ(static_cast<int32_t>(NrxTableUtil::TableStyleOptionsToNrx(TableStyleOptions::Default2003)), 0);
}

TEST(NrxTableUtilTest, AttributesAreFoundAlongTableStyleBases) {
    auto doc = MakeRef<Document>(false);
    StyleCollection& styles = *doc->Styles();
    auto* base = static_cast<TableStyle*>(styles.Add(StyleType::Table, u"Base"));
    auto* derived = static_cast<TableStyle*>(styles.Add(StyleType::Table, u"Derived"));
    derived->SetBaseIstd(base->Istd());
    base->RowPr()->SetHeadingFormat(true);
    Ref<TablePr> pr = TablePr::Create();
    pr->SetIstd(derived->Istd());
    EXPECT_TRUE(NrxTableUtil::HasAttrInTableStyles(*doc, *pr, TablePr::kHeadingFormat));
    EXPECT_FALSE(NrxTableUtil::HasAttrInTableStyles(*doc, *pr, TablePr::kBidi));
    // A loop in the base chain ends the walk.
    base->SetBaseIstd(derived->Istd());
    EXPECT_FALSE(NrxTableUtil::HasAttrInTableStyles(*doc, *pr, TablePr::kBidi));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
