#include "formats/wordml/NrxCellPrReaderBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "tests/formats/wordml/NrxTableTestUtil.h"
#include "model/formatting/Shading.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Tables::CellMerge;
using Tables::CellPr;
using Tables::CellVerticalAlignment;

// Records the names the format hook was offered; takes "known" only.
class RecordingCellPrReader final : public NrxCellPrReaderBase {
public:
    RecordingCellPrReader() : NrxCellPrReaderBase(nullptr) {}
    std::vector<std::u16string> offered;

protected:
    bool ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, CellPr&) override {
        offered.push_back(localName.ToU16String());
        if (localName != u"known")
            return false;
        reader.XmlReader().IgnoreElementNoWarn();
        return true;
    }
};

struct CellPrLoad {
    Testing::SmallDocument small;
    Ref<Saving::OoxmlComplianceInfo> compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    Ref<CellPr> pr = CellPr::Create();
    RecordingCellPrReader cellPrReader;
    Ref<Tables::TablePr> pendingRow;

    explicit CellPrLoad(const std::u16string& xml, Ref<Loading::LoadOptions> options = nullptr) {
        compliance->SetCompliance(Saving::OoxmlCompliance::Ecma376_2006);
        Testing::NrxFragmentReader reader(small.doc.Get(), xml, nullptr, true, std::move(options),
                                          compliance);
        cellPrReader.Read(reader, *pr);
        pendingRow = reader.PendingRowPr().Clone();
    }
    [[nodiscard]] bool Transitional() const {
        return compliance->Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Transitional;
    }
};

Ref<Loading::LoadOptions> SkippingFormatting() {
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadMode(1);
    return options;
}

TEST(NrxCellPrReaderBaseTest, ReadsTheCellProperties) {
    CellPrLoad load(
        u"<tcPr><tcW w='2880' type='dxa'/><gridSpan val='3'/><vMerge val='restart'/>"
        u"<tcBorders><top val='single'/><tl2br val='single'/><insideV val='single'/></tcBorders>"
        u"<left val='single'/><shd val='clear' fill='FF0000'/><noWrap/>"
        u"<tcMar><top w='100' type='dxa'/><bottom w='50' type='nil'/><right w='80' type='dxa'/></tcMar>"
        u"<textDirection val='btLr'/><tcFitText/><vAlign val='center'/><hideMark val='0'/>"
        u"<cnfStyle val='100000000000'/><known/><tcPr><vAlign val='bottom'/></tcPr></tcPr>");
    const CellPr& pr = *load.pr;
    EXPECT_EQ(pr.Width(), 2880);
    EXPECT_EQ(pr.PreferredWidth()->ValueRaw(), 2880);
    EXPECT_EQ(pr.GridSpan(), 3);
    EXPECT_EQ(pr.VerticalMerge(), CellMerge::First);
    for (int32_t key :
         {CellPr::kBorderTop, CellPr::kBorderDiagonalDown, CellPr::kBorderVertical, CellPr::kBorderLeft})
        EXPECT_NE(pr.GetBorder(key), nullptr) << key;
    EXPECT_EQ(pr.GetBorder(CellPr::kBorderBottom), nullptr);
    EXPECT_NE(pr.Shading(), nullptr);
    EXPECT_FALSE(pr.WrapText());
    EXPECT_EQ(pr.TopPadding(), 100);
    EXPECT_FALSE(pr.ContainsKey(CellPr::kBottomPadding));
    EXPECT_EQ(pr.RightPadding(), 80);
    EXPECT_EQ(pr.Orientation(), TextOrientation::Upward);
    EXPECT_TRUE(pr.FitText());
    EXPECT_TRUE(pr.ContainsKey(CellPr::kHideMark));
    EXPECT_FALSE(pr.HideMark());
    // A nested element reads into the same collection.
    EXPECT_EQ(pr.VerticalAlignment(), CellVerticalAlignment::Bottom);
    EXPECT_EQ(load.cellPrReader.offered, std::vector<std::u16string>{u"known"});
    EXPECT_FALSE(load.Transitional());
}

TEST(NrxCellPrReaderBaseTest, SpansAndMerges) {
    struct Case {
        const char16_t* xml;
        int32_t span;
        CellMerge horizontal;
        CellMerge vertical;
        bool keepsPreferredWidth;
    };
    const Case cases[] = {
        {u"<tcPr><gridSpan/></tcPr>", 1, CellMerge::None, CellMerge::None, true},
        {u"<tcPr><gridSpan val='0'/></tcPr>", 1, CellMerge::None, CellMerge::None, true},
        {u"<tcPr><gridSpan val='-3'/></tcPr>", 1, CellMerge::None, CellMerge::None, true},
        {u"<tcPr><gridSpan val='2147483647'/></tcPr>", 2147483647, CellMerge::None, CellMerge::None, true},
        {u"<tcPr><tcW w='500' type='dxa'/><hMerge/></tcPr>", 1, CellMerge::Previous, CellMerge::None, false},
        {u"<tcPr><tcW w='500' type='dxa'/><hmerge val='restart'/></tcPr>", 1, CellMerge::First,
         CellMerge::None, true},
        {u"<tcPr><hMerge val='xyz'/><vmerge/></tcPr>", 1, CellMerge::None, CellMerge::Previous, true},
        {u"<tcPr><tcW w='500' type='dxa'/><vMerge val='continue'/></tcPr>", 1, CellMerge::None,
         CellMerge::Previous, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.xml)).ToUtf8());
        CellPrLoad load(c.xml);
        EXPECT_EQ(load.pr->GridSpan(), c.span);
        EXPECT_EQ(load.pr->HorizontalMerge(), c.horizontal);
        EXPECT_EQ(load.pr->VerticalMerge(), c.vertical);
        if (std::u16string_view(c.xml).find(u"tcW") != std::u16string_view::npos) {
            EXPECT_EQ(load.pr->ContainsKey(CellPr::kPreferredWidth), c.keepsPreferredWidth);
        }
    }
}

TEST(NrxCellPrReaderBaseTest, StartAndEndAreBordersAndMarginsOnlyInsideTheirGroups) {
    CellPrLoad borders(u"<tcPr><tcBorders><start val='single'/><end val='single'/></tcBorders></tcPr>");
    EXPECT_NE(borders.pr->GetBorder(CellPr::kBorderLeft), nullptr);
    EXPECT_NE(borders.pr->GetBorder(CellPr::kBorderRight), nullptr);
    EXPECT_TRUE(borders.Transitional());

    CellPrLoad margins(u"<tcPr><tcMar><start w='30' type='dxa'/><end w='40' type='dxa'/></tcMar></tcPr>");
    EXPECT_EQ(margins.pr->LeftPadding(), 30);
    EXPECT_EQ(margins.pr->RightPadding(), 40);
    EXPECT_TRUE(margins.Transitional());

    CellPrLoad direct(u"<tcPr><start val='single'/></tcPr>");
    EXPECT_EQ(direct.pr->GetBorder(CellPr::kBorderLeft), nullptr);
    EXPECT_EQ(direct.cellPrReader.offered, std::vector<std::u16string>{u"start"});
    EXPECT_FALSE(direct.Transitional());
}

TEST(NrxCellPrReaderBaseTest, AHeaderFlagGoesToThePendingRow) {
    CellPrLoad load(u"<tcPr><tblHeader/></tcPr>");
    EXPECT_TRUE(load.pendingRow->HeadingFormat());
    EXPECT_TRUE(load.pendingRow->ContainsKey(Tables::TablePr::kHeadingFormat));
    EXPECT_EQ(load.pr->Count(), 0);
}

TEST(NrxCellPrReaderBaseTest, SkippingFormattingKeepsOnlyTheHorizontalMerge) {
    CellPrLoad load(
        u"<tcPr><tcW w='500' type='dxa'/><shd fill='FF0000'/><hMerge val='restart'/><mystery/></tcPr>",
        SkippingFormatting());
    EXPECT_EQ(load.pr->Count(), 1);
    EXPECT_EQ(load.pr->HorizontalMerge(), CellMerge::First);
    EXPECT_TRUE(load.cellPrReader.offered.empty());
}

TEST(NrxCellPrReaderBaseTest, NestedPropertiesCountAgainstTheNestingLimit) {
    const auto nested = [](int32_t depth) {
        std::u16string xml;
        for (int32_t i = 0; i < depth; ++i)
            xml += u"<tcPr>";
        xml += u"<gridSpan val='2'/>";
        for (int32_t i = 0; i < depth; ++i)
            xml += u"</tcPr>";
        return xml;
    };
    // The outermost element is read without a guard; each nested one takes a level.
    CellPrLoad deepest(nested(NrxDocumentReaderBase::kMaxNestingDepth + 1));
    EXPECT_EQ(deepest.pr->GridSpan(), 2);
    EXPECT_THROW(CellPrLoad(nested(NrxDocumentReaderBase::kMaxNestingDepth + 2)), FileCorruptedException);
}

TEST(NrxCellPrReaderBaseTest, UnknownMarginsWarn) {
    auto warnings = MakeRef<WarningInfoCollection>();
    NrxXmlReader xml(String(u"<tcMar><top w='20' type='dxa'/><middle w='5'/></tcMar>"), nullptr,
                     warnings.Get(), WarningSource::WordML);
    Ref<CellPr> pr = CellPr::Create();
    NrxCellPrReaderBase::ReadMargins(xml, *pr, nullptr);
    EXPECT_EQ(pr->TopPadding(), 20);
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(),
              u"Import of element 'middle' is not supported in WordML format by Quiren.Tarnel.");
}

// The cell reader.

TEST(NrxCellReaderBaseTest, ReadsPropertiesAndContent) {
    Testing::TableLoad load(
        u"<tbl><tblGrid><gridCol w='1000'/><gridCol w='1000'/></tblGrid><tr>"
        u"<tc><tcW w='700' type='dxa'/><hMerge val='restart'/><p><r><t>a</t></r></p><p><t>b</t></p></tc>"
        u"<tc><tcPr><hMerge/></tcPr><p><t>c</t></p></tc></tr></tbl>");
    Tables::Cell* first = load.CellAt(0, 0);
    EXPECT_EQ(first->CellPr()->PreferredWidth()->ValueRaw(), 700);
    EXPECT_EQ(first->CellPr()->HorizontalMerge(), CellMerge::First);
    EXPECT_EQ(first->GetText(), u"a\rb\a");
    EXPECT_EQ(load.CellAt(0, 1)->GetText(), u"c\a");
    EXPECT_FALSE(NrxCellReaderBase::IsContinueHMergingCell(*first));
    EXPECT_TRUE(NrxCellReaderBase::IsContinueHMergingCell(*load.CellAt(0, 1)));
}

TEST(NrxCellReaderBaseTest, SkippingFormattingDropsTheContentOfMergedAwayCells) {
    const std::u16string cell = u"<tc><tcPr><hMerge/></tcPr><p><t>x</t></p></tc>";
    Testing::TableLoad load(u"<tbl><tr><tc><tcPr><hMerge val='restart'/></tcPr><p><t>a</t></p></tc>" + cell +
                                cell + u"</tr><tr>" + cell + cell + u"</tr></tbl>",
                            SkippingFormatting());
    EXPECT_EQ(load.CellAt(0, 0)->GetText(), u"a\a");
    EXPECT_EQ(load.CellAt(0, 1)->FirstChild(), nullptr);
    EXPECT_EQ(load.CellAt(0, 2)->FirstChild(), nullptr);
    // A run that starts the row with continuation cells merges into nothing and keeps its text.
    EXPECT_EQ(load.CellAt(1, 0)->GetText(), u"x\a");
    EXPECT_EQ(load.CellAt(1, 1)->GetText(), u"x\a");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
