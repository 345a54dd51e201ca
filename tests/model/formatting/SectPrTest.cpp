#include "model/formatting/SectPr.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/SystemPal.h"
#include "model/formatting/TextColumn.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

class CultureByLcid {
public:
    explicit CultureByLcid(int32_t lcid) {
        Common::SystemPal::SetCulture(Common::SystemPal::GetCulture(lcid));
    }

private:
    Common::CultureScope scope_;
};

TEST(SectPrTest, LocaleDefaultsFollowTheCurrentCulture) {
    struct Row {
        int32_t lcid;
        int32_t left, right, header;
    };
    for (Row row : {Row{1033, 1440, 1440, 720}, Row{1031, 1417, 1417, 708}, Row{1049, 1701, 850, 708}}) {
        SCOPED_TRACE(row.lcid);
        CultureByLcid culture(row.lcid);
        Ref<SectPr> pr = SectPr::Create();
        EXPECT_EQ(pr->FetchAttr(SectPr::kLeftMargin).AsInt32(), row.left);
        EXPECT_EQ(pr->FetchAttr(SectPr::kRightMargin).AsInt32(), row.right);
        EXPECT_EQ(pr->FetchAttr(SectPr::kHeaderDistance).AsInt32(), row.header);
        EXPECT_EQ(pr->FetchAttr(SectPr::kColumnsSpacing).AsInt32(), row.header);
        EXPECT_EQ(pr->PageWidth(), 12240);
        EXPECT_EQ(pr->PageHeight(), 15840);
        EXPECT_EQ(SectPr::FetchDefaultAttr(SectPr::kLeftMargin).AsInt32(), row.left);
    }
}

TEST(SectPrTest, UnlistedLocalesFallBackToTheirLanguageThenToTheLastRow) {
    struct Row {
        int32_t lcid;
        LocaleDefaults::Margins margins;
    };
    for (Row row : {Row{16393, {1440, 1440, 1440, 1440}}, Row{8199, {1417, 1417, 1417, 1134}},
                    Row{1034, {1701, 1701, 1417, 1417}}, Row{3084, {1417, 1417, 1417, 1417}},
                    Row{1041, {1701, 1701, 1985, 1701}}, Row{-1, {1800, 1800, 1440, 1440}}}) {
        SCOPED_TRACE(row.lcid);
        const SectPr& d = SectPr::AddCultureDefaults(row.lcid);
        EXPECT_EQ((LocaleDefaults::Margins{d.LeftMargin(), d.RightMargin(), d.TopMargin(), d.BottomMargin()}),
                  row.margins);
        EXPECT_EQ(d.PageWidth(), 12240);
        EXPECT_EQ(d.HeaderDistance(), row.lcid == -1 ? 720 : 708);
    }
    EXPECT_EQ(&SectPr::AddCultureDefaults(1041), &SectPr::AddCultureDefaults(1041));
    EXPECT_EQ(SectPr::AddCultureDefaults(1041).Count(), 56);
}

TEST(SectPrTest, StaticDefaultsAndUnknownKeys) {
    Ref<SectPr> pr = SectPr::Create();
    EXPECT_EQ(pr->SectionStart(), SectionStart::NewPage);
    EXPECT_EQ(pr->Orientation(), Orientation::Portrait);
    EXPECT_TRUE(pr->BorderAlwaysInFront());
    EXPECT_TRUE(pr->ColumnsEvenlySpaced());
    EXPECT_EQ(pr->ColumnsCount(), 1);
    EXPECT_EQ(pr->GridType(), SectionLayoutMode::Default);
    EXPECT_EQ(pr->FetchAttr(SectPr::kLayoutMode).GetKind(), AttrValue::Kind::Int32);
    EXPECT_EQ(pr->EndnoteNumberStyle(), NumberStyle::LowercaseRoman);
    EXPECT_EQ(pr->FetchAttr(SectPr::kEndnotePosition).AsEnum<Notes::EndnotePosition>(),
              Notes::EndnotePosition::EndOfDocument);
    EXPECT_EQ(pr->BorderTop()->LineStyle(), LineStyle::None);
    EXPECT_NE(pr->BorderTop(), pr->BorderLeft());
    EXPECT_EQ(pr->Columns()->Count(), 0);
    EXPECT_THROW((void)pr->Columns()->SetCount(1), InvalidOperationException);
    EXPECT_TRUE(SectPr::FetchDefaultAttr(9999).IsNull());
    EXPECT_THROW((void)pr->FetchAttr(9999), InvalidOperationException);
    EXPECT_THROW((void)pr->FetchAttr(2000), InvalidOperationException);
}

TEST(SectPrTest, PageSizeThroughTheSourceDropsThePaperCode) {
    Ref<SectPr> pr = SectPr::Create();
    pr->SetAttr(SectPr::kPaperCode, AttrValue::FromInt32(9));
    pr->SetPageWidth(11906);
    EXPECT_TRUE(pr->ContainsKey(SectPr::kPaperCode));
    pr->SetSectionAttr(SectPr::kPageHeight, AttrValue::FromInt32(16838));
    EXPECT_FALSE(pr->ContainsKey(SectPr::kPaperCode));
    pr->SetAttr(SectPr::kPaperCode, AttrValue::FromInt32(9));
    pr->SetSectionAttr(SectPr::kPageWidth, AttrValue::FromInt32(12240), RevisionsView::Original);
    EXPECT_FALSE(pr->ContainsKey(SectPr::kPaperCode));
    pr->SetSectionAttr(SectPr::kLeftMargin, AttrValue::FromInt32(100));
    EXPECT_EQ(pr->FetchSectionAttr(SectPr::kLeftMargin).AsInt32(), 100);
    pr->ClearSectionAttrs();
    EXPECT_EQ(pr->Count(), 0);
}

TEST(SectPrTest, OperatingSystemLocaleReplacesDirectValuesAndFixesTheDefaults) {
    CultureByLcid culture(1033);
    Ref<SectPr> pr = SectPr::Create();
    pr->SetLeftMargin(10);
    pr->UpdateDefaultsByLcid();  // nothing outside Windows
    EXPECT_EQ(pr->LeftMargin(), 10);
    pr->UpdateDefaultsByLcid(1041);
    EXPECT_EQ(pr->LeftMargin(), 1701);
    EXPECT_FALSE(pr->ContainsKey(SectPr::kTopMargin));
    EXPECT_EQ(pr->TopMargin(), 1985);
}

TEST(SectPrTest, NewDocumentDefaultsReplaceOnlyPresentKeys) {
    CultureByLcid culture(1031);
    Ref<SectPr> pr = SectPr::Create();
    pr->SetLeftMargin(1);
    pr->SetHeaderDistance(1);
    SectPr::SetLocaleDefaultsForNewDocument(*pr);
    EXPECT_EQ(pr->LeftMargin(), 1417);
    EXPECT_EQ(pr->HeaderDistance(), 708);
    EXPECT_FALSE(pr->ContainsKey(SectPr::kBottomMargin));
    EXPECT_FALSE(pr->ContainsKey(SectPr::kColumnsSpacing));
}

TEST(SectPrTest, ContentWidths) {
    CultureByLcid culture(1033);
    Ref<SectPr> pr = SectPr::Create();
    pr->SetGutter(100);
    pr->SetColumnsCount(3);
    pr->SetColumnsSpacing(200);
    EXPECT_EQ(pr->GetContentWidthTwips(false), 12240 - 2880);
    EXPECT_EQ(pr->GetContentWidthTwips(true), 12240 - 2880 - 100);
    EXPECT_EQ(pr->GetTotalEvenlySpacedColumnSizeTwips(true), 12240 - 2880 - 100 - 400);
    pr->SetColumnsCount(0);
    EXPECT_EQ(pr->GetTotalEvenlySpacedColumnSizeTwips(false), 12240 - 2880);
}

Ref<SectPr> UnevenColumns(int32_t count, std::initializer_list<int32_t> widths) {
    Ref<SectPr> pr = SectPr::Create();
    pr->SetColumnsEvenlySpaced(false);
    pr->SetColumnsCount(count);
    auto columns = MakeRef<TextColumnCollectionInternal>();
    for (int32_t width : widths) {
        auto column = MakeRef<TextColumn>();
        column->SetRawWidth(width);
        columns->Add(column);
    }
    pr->SetColumns(columns);
    return pr;
}

TEST(SectPrTest, ValidateColumnsRepairsDefinitionsWithWarnings) {
    auto warnings = MakeRef<WarningInfoCollection>();
    Ref<SectPr> extra = UnevenColumns(2, {100, 200, 300});
    extra->ValidateColumns(warnings.Get());
    EXPECT_EQ(extra->Columns()->Count(), 2);
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(), u"Extra column definitions found, removed.");
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);

    Ref<SectPr> missing = UnevenColumns(2, {100, 0});
    missing->ValidateColumns(warnings.Get());
    EXPECT_EQ(missing->Columns()->Item(1)->RawWidth(), 9690);
    ASSERT_EQ(warnings->Count(), 2);
    EXPECT_EQ(warnings->Item(1)->Description(), u"Column width is missed, used default value 17.09 cm.");

    // Kept as the rule says: no definitions turn the section evenly spaced with no columns.
    Ref<SectPr> none = UnevenColumns(2, {});
    none->ValidateColumns(nullptr);
    EXPECT_TRUE(none->ColumnsEvenlySpaced());
    EXPECT_EQ(none->ColumnsCount(), 0);

    Ref<SectPr> fewer = UnevenColumns(4, {100, 100});
    fewer->ValidateColumns(nullptr);
    EXPECT_EQ(fewer->ColumnsCount(), 2);
    EXPECT_FALSE(fewer->ColumnsEvenlySpaced());
}

TEST(SectPrTest, CloneCopiesTheColumnsDeeply) {
    Ref<SectPr> pr = UnevenColumns(2, {100, 200});
    Ref<SectPr> copy = AttrCollection::Clone(*pr);
    copy->Columns()->Item(0)->SetRawWidth(5);
    EXPECT_EQ(pr->Columns()->Item(0)->RawWidth(), 100);
    EXPECT_TRUE(pr->Equals(pr.Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel
