#include "formats/wordml/NrxCellPrWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/revisions/records/EditRevision.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Tables::CellMerge;
using Tables::CellPr;

std::string Write(const CellPr* pr, bool isDocx = true,
                  OoxmlCompliance compliance = OoxmlCompliance::Iso29500_2008_Transitional) {
    Testing::NrxMemoryWriterContext context(isDocx, compliance);
    NrxCellPrWriter::Write(pr, context);
    return context.Inside();
}

Ref<Border> Single() {
    return MakeRef<Border>(LineStyle::Single, 4, Quiren::Drawing::DrColor());
}

TEST(NrxCellPrWriterTest, PropertiesInTheirOrder) {
    struct Case {
        const char* label;
        void (*set)(CellPr&);
        const char* docx;
        const char* wordml;
    };
    const Case cases[] = {
        {"nothing held", [](CellPr&) {}, "", ""},
        {"restart with a span",
         [](CellPr& p) {
             p.SetGridSpan(2);
             p.SetHorizontalMerge(CellMerge::First);
         },
         "<w:tcPr><w:hMerge w:val=\"restart\" /></w:tcPr>",
         "<w:tcPr><w:hmerge w:val=\"restart\" /></w:tcPr>"},
        {"a span", [](CellPr& p) { p.SetGridSpan(2); }, "<w:tcPr><w:gridSpan w:val=\"2\" /></w:tcPr>",
         "<w:tcPr><w:gridSpan w:val=\"2\" /></w:tcPr>"},
        {"vertical continuation", [](CellPr& p) { p.SetVerticalMerge(CellMerge::Previous); },
         "<w:tcPr><w:vMerge /></w:tcPr>", "<w:tcPr><w:vmerge /></w:tcPr>"},
        {"no wrap", [](CellPr& p) { p.SetWrapText(false); }, "<w:tcPr><w:noWrap /></w:tcPr>",
         "<w:tcPr><w:noWrap /></w:tcPr>"},
        {"wrap held", [](CellPr& p) { p.SetWrapText(true); }, "<w:tcPr><w:noWrap w:val=\"0\" /></w:tcPr>",
         "<w:tcPr><w:noWrap w:val=\"off\" /></w:tcPr>"},
        {"hide mark off", [](CellPr& p) { p.SetHideMark(false); }, "<w:tcPr />", "<w:tcPr />"},
        {"width, direction, alignment",
         [](CellPr& p) {
             p.SetVerticalAlignment(Tables::CellVerticalAlignment::Bottom);
             p.SetOrientation(TextOrientation::Upward);
             p.SetPreferredWidthAndWidth(Tables::PreferredWidth::FromRawSafe(3, 1200));
             p.SetHideMark(true);
             p.SetTopPadding(0);
         },
         "<w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\" /><w:tcMar><w:top w:w=\"0\" w:type=\"dxa\" /></w:tcMar>"
         "<w:textDirection w:val=\"btLr\" /><w:vAlign w:val=\"bottom\" /><w:hideMark /></w:tcPr>",
         "<w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\" /><w:tcMar><w:top w:w=\"0\" w:type=\"dxa\" /></w:tcMar>"
         "<w:textFlow w:val=\"bt-lr\" /><w:vAlign w:val=\"bottom\" /><w:hideMark /></w:tcPr>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<CellPr> pr = CellPr::Create();
        c.set(*pr);
        EXPECT_EQ(Write(pr.Get()), c.docx);
        EXPECT_EQ(Write(pr.Get(), false), c.wordml);
    }
    EXPECT_EQ(Write(nullptr), "");
}

TEST(NrxCellPrWriterTest, StrictSpellsStartAndEnd) {
    Ref<CellPr> pr = CellPr::Create();
    pr->SetBorder(CellPr::kBorderLeft, Single());
    pr->SetLeftPadding(100);
    const std::string strict = Write(pr.Get(), true, OoxmlCompliance::Iso29500_2008_Strict);
    EXPECT_NE(strict.find("<w:tcBorders><w:start w:val=\"single\""), std::string::npos) << strict;
    EXPECT_NE(strict.find("<w:tcMar><w:start w:w=\"5pt\""), std::string::npos) << strict;
    const std::string transitional = Write(pr.Get());
    EXPECT_NE(transitional.find("<w:tcBorders><w:left w:val=\"single\""), std::string::npos) << transitional;
}

TEST(NrxCellPrWriterTest, MarksAndChanges) {
    const auto mark = [](int32_t type) {
        return MakeRef<Revisions::EditRevision>(type, String(u"A"), DateTime::MinValue());
    };
    Ref<CellPr> deleted = CellPr::Create();
    deleted->SetVerticalMerge(CellMerge::First);
    deleted->SetDeleteRevision(mark(Revisions::EditRevision::kDelete));
    EXPECT_EQ(Write(deleted.Get()),
              "<w:tcPr><w:vMerge w:val=\"restart\" /><w:cellDel w:id=\"42\" w:author=\"A\" /></w:tcPr>");

    Ref<CellPr> changed = CellPr::Create();
    changed->SetGridSpan(2);
    changed->SetInsertRevision(mark(Revisions::EditRevision::kInsert));
    Ref<CellPr> revised = CellPr::Create();
    revised->SetGridSpan(3);
    changed->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"A")));
    EXPECT_EQ(Write(changed.Get()),
              "<w:tcPr><w:gridSpan w:val=\"3\" /><w:cellIns w:id=\"42\" w:author=\"A\" />"
              "<w:tcPrChange w:id=\"43\" w:author=\"A\"><w:tcPr><w:gridSpan w:val=\"2\" /><w:cellIns "
              "w:id=\"44\" w:author=\"A\" />"
              "</w:tcPr></w:tcPrChange></w:tcPr>");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
