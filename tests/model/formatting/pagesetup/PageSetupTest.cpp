#include "model/formatting/pagesetup/PageSetup.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/SystemPal.h"
#include "model/document/Document.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/TextColumn.h"
#include "model/formatting/pagesetup/TextColumnCollection.h"
#include "model/nodes/FootnoteOptions.h"
#include "model/nodes/Section.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

class PageSetupTest : public ::testing::Test {
protected:
    PageSetupTest() { Common::SystemPal::SetCulture(Common::SystemPal::GetCulture(1033)); }

    Common::CultureScope culture_;
    Ref<Document> doc_ = MakeRef<Document>();
    Section* section_ = doc_->FirstSection();
    PageSetup* setup_ = section_->PageSetup();
};

TEST_F(PageSetupTest, LandscapeSwapsThePageOnce) {
    setup_->SetOrientation(Orientation::Landscape);
    EXPECT_EQ(setup_->PageWidth(), 792);
    EXPECT_EQ(setup_->PageHeight(), 612);
    setup_->SetOrientation(Orientation::Landscape);
    EXPECT_EQ(setup_->PageWidth(), 792);
    EXPECT_EQ(setup_->LeftMargin(), 72);
    EXPECT_EQ(section_->PageSetup(), setup_);
}

TEST_F(PageSetupTest, MarginPresets) {
    EXPECT_EQ(setup_->Margins(), Margins::Normal);
    setup_->SetLeftMargin(90);
    EXPECT_EQ(setup_->Margins(), Margins::Custom);
    setup_->SetMultiplePages(MultiplePagesType::MirrorMargins);
    EXPECT_EQ(setup_->Margins(), Margins::Mirrored);
    setup_->SetMultiplePages(MultiplePagesType::Normal);
    setup_->SetMargins(Margins::Narrow);
    EXPECT_EQ(setup_->TopMargin(), 36);
    EXPECT_EQ(setup_->Margins(), Margins::Narrow);
    setup_->SetMargins(Margins::Mirrored);
    EXPECT_EQ(doc_->DocPr()->MultiplePages(), MultiplePagesType::MirrorMargins);
    EXPECT_THROW(setup_->SetMargins(Margins::Custom), KeyNotFoundException);
    EXPECT_EQ(setup_->Margins(), Margins::Mirrored);
}

TEST_F(PageSetupTest, PaperSizes) {
    EXPECT_EQ(setup_->PaperSize(), PaperSize::Letter);
    section_->SectPr()->SetAttr(SectPr::kPaperCode, AttrValue::FromInt32(1));
    setup_->SetOrientation(Orientation::Landscape);
    setup_->SetPaperSize(PaperSize::A4);
    EXPECT_EQ(section_->SectPr()->PageWidth(), 16838);
    EXPECT_EQ(section_->SectPr()->PageHeight(), 11906);
    EXPECT_FALSE(section_->SectPr()->ContainsKey(SectPr::kPaperCode));
    EXPECT_EQ(setup_->PaperSize(), PaperSize::A4);
    setup_->SetPaperSize(PaperSize::Custom);
    EXPECT_EQ(section_->SectPr()->PageWidth(), 16838);
    section_->SetPaperSizeByLanguage(1033);
    EXPECT_EQ(setup_->PaperSize(), PaperSize::Letter);
    section_->SetPaperSizeByLanguage(1031);
    EXPECT_EQ(setup_->PaperSize(), PaperSize::A4);
}

TEST_F(PageSetupTest, DocumentSettingsSurviveClearFormatting) {
    setup_->SetBorderSurroundsHeader(false);
    EXPECT_TRUE(doc_->DocPr()->BordersDoNotSurroundHeader());
    EXPECT_FALSE(setup_->BorderSurroundsHeader());
    setup_->SetOddAndEvenPagesHeaderFooter(true);
    setup_->SetSheetsPerBooklet(4);
    setup_->SetBottomMargin(10);
    setup_->ClearFormatting();
    EXPECT_EQ(section_->SectPr()->Count(), 0);
    EXPECT_TRUE(setup_->OddAndEvenPagesHeaderFooter());
    EXPECT_EQ(setup_->SheetsPerBooklet(), 4);
    EXPECT_FALSE(setup_->BorderSurroundsHeader());
    EXPECT_TRUE(setup_->BorderSurroundsFooter());
    section_->SetProtectedForForms(false);
    EXPECT_TRUE(setup_->Unlocked());
    EXPECT_FALSE(section_->ProtectedForForms());
}

TEST_F(PageSetupTest, FinalViewReadsAndWritesTheTrackedChange) {
    auto revised = SectPr::Create();
    revised->SetLeftMargin(100);
    section_->SectPr()->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"me")));
    EXPECT_EQ(setup_->LeftMargin(), 72);
    doc_->SetRevisionsView(RevisionsView::Final);
    EXPECT_EQ(setup_->LeftMargin(), 5);
    setup_->SetRightMargin(10);
    EXPECT_EQ(revised->RightMargin(), 200);
    EXPECT_FALSE(section_->SectPr()->ContainsKey(SectPr::kRightMargin));
}

TEST_F(PageSetupTest, TextOrientationAndFlow) {
    section_->SectPr()->SetTextFlow(TextFlow::RlTb);
    EXPECT_EQ(setup_->TextOrientation(), TextOrientation::Upward);
    EXPECT_FALSE(setup_->IsHorizontalTextLine());
    setup_->SetTextOrientation(setup_->TextOrientation());
    EXPECT_EQ(setup_->TextFlow(), TextFlow::LrBt);
    try {
        setup_->SetTextOrientation(static_cast<TextOrientation>(2));
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"textOrientation");
    }
    section_->SectPr()->SetTextFlow(static_cast<TextFlow>(6));
    try {
        (void)setup_->TextOrientation();
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"textFlow");
    }
}

TEST_F(PageSetupTest, DocumentGridArithmetic) {
    // A 612 x 792 pt page with 90 pt side margins and 72 pt top and bottom, Normal at 12 pt.
    EXPECT_EQ(PageSetup::CharactersPerLineFor(432, 12, 0), 36);
    EXPECT_EQ(PageSetup::CharSpaceFor(40, 432, 12), -4915);
    EXPECT_EQ(PageSetup::CharactersPerLineFor(432, 12, -4915), 39);
    try {
        (void)PageSetup::CharSpaceFor(41, 432, 12);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"CharsPerLine");
        EXPECT_EQ(e.Message(), u"Expected a value between 1 and 40.");
    }
    EXPECT_THROW((void)PageSetup::CharSpaceFor(0, 432, 12), ArgumentOutOfRangeException);
    EXPECT_EQ(PageSetup::LinePitchFor(30, 648, 12), 432);
    EXPECT_EQ(PageSetup::LinesPerPageFor(648, 21.6), 29);
    EXPECT_EQ(PageSetup::LinePitchFor(25, 648, 12), 518);
    EXPECT_EQ(PageSetup::LinesPerPageFor(648, 25.9), 25);
    EXPECT_EQ(PageSetup::LinePitchFor(39, 648, 12), 332);
    EXPECT_THROW((void)PageSetup::LinePitchFor(40, 648, 12), ArgumentOutOfRangeException);
    // Our decision: no pitch reads 0.
    EXPECT_EQ(setup_->LinesPerPage(), 0);
    EXPECT_EQ(PageSetup::CharactersPerLineFor(432, 0, 0), 0);
}

TEST_F(PageSetupTest, DocumentGridCountsInTheNormalStyleFont) {
    doc_->Styles()
        ->GetByIstd(StyleCollection::kNormalIstd, false)
        ->SetRunAttr(RunPr::kSize, AttrValue::FromInt32(24));
    setup_->SetLeftMargin(90);
    setup_->SetRightMargin(90);
    setup_->SetTopMargin(72);
    setup_->SetBottomMargin(72);
    EXPECT_EQ(setup_->CharactersPerLine(), 36);
    setup_->SetCharactersPerLine(40);
    EXPECT_EQ(setup_->CharSpace(), -4915);
    EXPECT_EQ(setup_->CharactersPerLine(), 39);
    EXPECT_THROW(setup_->SetCharactersPerLine(41), ArgumentOutOfRangeException);
    EXPECT_EQ(setup_->CharSpace(), -4915);
    setup_->SetLinesPerPage(30);
    EXPECT_EQ(section_->FetchSectionAttr(SectPr::kLinePitch).AsInt32(), 432);
    EXPECT_EQ(setup_->LinesPerPage(), 29);
}

TEST_F(PageSetupTest, ContentMeasuresTakeTheGutter) {
    setup_->SetGutter(36);
    EXPECT_EQ(setup_->ContentLeft(), 108);
    EXPECT_EQ(setup_->ContentWidth(), 612 - 72 - 72 - 36);
    EXPECT_EQ(setup_->ContentRight(), 108 + 432);
    doc_->DocPr()->SetGutterAtTop(true);
    EXPECT_EQ(setup_->ContentTop(), 108);
    EXPECT_EQ(setup_->ContentHeight(), 792 - 144 - 36);
}

TEST_F(PageSetupTest, TextColumns) {
    TextColumnCollection* columns = setup_->TextColumns();
    EXPECT_EQ(columns, setup_->TextColumns());
    columns->SetCount(3);
    EXPECT_EQ(columns->Count(), 3);
    TextColumnCollectionInternal* list = section_->SectPr()->Columns();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_FALSE(list->HasData());
    columns->Item(0)->SetWidth(100);
    columns->SetCount(2);
    EXPECT_EQ(columns->Item(0)->Width(), 100);
    EXPECT_EQ(list->Count(), 2);
    for (int32_t bad : {0, 46}) {
        try {
            columns->SetCount(bad);
            FAIL() << bad;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"newCount");
        }
    }
    columns->SetCount(45);
    EXPECT_EQ(list->Count(), 45);
    EXPECT_THROW(columns->Item(0)->SetSpaceAfter(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)columns->Item(45), ArgumentOutOfRangeException);
    columns->SetLineBetween(true);
    EXPECT_TRUE(section_->SectPr()->ColumnsLineBetween());
}

TEST_F(PageSetupTest, EvenColumnWidth) {
    TextColumnCollection* columns = setup_->TextColumns();
    columns->SetCount(2);
    columns->SetSpacing(36);
    EXPECT_EQ(columns->Width(), (468 - 36) / 2.0);
    // Kept as the rule says: a stored count of 0 divides by zero.
    section_->SectPr()->SetColumnsCount(0);
    EXPECT_TRUE(std::isinf(columns->Width()));
}

TEST_F(PageSetupTest, ColumnListsCompareByValue) {
    auto a = MakeRef<TextColumnCollectionInternal>();
    a->SetCount(2);
    auto b = StaticCast<TextColumnCollectionInternal>(a->DeepCloneComplexAttr());
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    b->Item(1)->SetRawSpaceAfter(1);
    EXPECT_FALSE(a->Equals(b.Get()));
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_FALSE(a->Equals(SectPr::Create().Get()));
}

TEST_F(PageSetupTest, PageBordersWriteTheSection) {
    BorderCollection* borders = setup_->Borders();
    ASSERT_EQ(borders->Count(), 4);
    EXPECT_EQ(borders->Item(0)->LineStyle(), LineStyle::None);
    borders->Top()->SetLineStyle(LineStyle::Single);
    EXPECT_EQ(section_->SectPr()->BorderTop()->LineStyle(), LineStyle::Single);
    EXPECT_EQ(section_->SectPr()->BorderBottom()->LineStyle(), LineStyle::None);
    EXPECT_THROW((void)borders->Horizontal(), InvalidOperationException);
}

TEST_F(PageSetupTest, NoteOptionsOfSectionAndDocument) {
    Notes::FootnoteOptions* options = setup_->FootnoteOptions();
    EXPECT_EQ(options, setup_->FootnoteOptions());
    EXPECT_EQ(options->Position(), Notes::FootnotePosition::BottomOfPage);
    EXPECT_EQ(setup_->EndnoteOptions()->NumberStyle(), NumberStyle::LowercaseRoman);
    options->SetStartNumber(5);
    EXPECT_EQ(section_->SectPr()->FootnoteStartNumber(), 5);
    auto second = MakeRef<Section>(doc_.Get());
    doc_->AppendChild(second);
    doc_->FootnoteOptions()->SetNumberStyle(NumberStyle::UppercaseLetter);
    EXPECT_EQ(doc_->FootnoteOptions()->NumberStyle(), NumberStyle::UppercaseLetter);
    EXPECT_EQ(section_->SectPr()->FootnoteNumberStyle(), NumberStyle::UppercaseLetter);
    EXPECT_EQ(second->SectPr()->FootnoteNumberStyle(), NumberStyle::UppercaseLetter);
    doc_->EndnoteOptions()->SetPosition(Notes::EndnotePosition::EndOfSection);
    EXPECT_EQ(setup_->EndnoteOptions()->Position(), Notes::EndnotePosition::EndOfSection);
    EXPECT_EQ(doc_->LastSection(), second.Get());
}

TEST_F(PageSetupTest, FacadesKeepTheirDocumentAlive) {
    Ref<TextColumnCollection> columns(setup_->TextColumns());
    Ref<Notes::EndnoteOptions> notes(doc_->EndnoteOptions());
    doc_ = nullptr;
    columns->SetCount(2);
    EXPECT_EQ(columns->Count(), 2);
    EXPECT_EQ(notes->StartNumber(), 1);
}

}  // namespace
}  // namespace Quiren::Tarnel
