#include "formats/wordml/NrxParaPrReaderBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/Border.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Saving::OoxmlComplianceInfo;

constexpr std::u16string_view kW = u"xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'";

using RunPrReader = Testing::NrxBoldRunPrReader;

// Every dialect child sets the page width to 15840 when it is "footnotePr" and is skipped.
class SectPrReader : public NrxSectPrReaderBase {
protected:
    void ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, SectPr& sectPr, bool,
                            bool) override {
        if (localName == u"footnotePr")
            sectPr.SetPageWidth(15840);
        reader.XmlReader().IgnoreElementNoWarn();
    }
};

// The DOCX hooks in small: "pPrChange" and a numbering "ins" are taken.
class ParaPrReader : public NrxParaPrReaderBase {
public:
    using NrxParaPrReaderBase::NrxParaPrReaderBase;

protected:
    bool ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, ParaPr&,
                            RunPr&) override {
        if (localName != u"pPrChange")
            return false;
        reader.XmlReader().IgnoreElementNoWarn();
        return true;
    }
    bool ReadFormatSpecificNumPr(const String& localName, NrxXmlReader& xml, ParaPr&) override {
        if (localName != u"ins")
            return false;
        xml.IgnoreElementNoWarn();
        return true;
    }
};

struct Read {
    Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    RunPrReader runPrReader;
    SectPrReader sectPrReader;
    ParaPrReader paraPrReader{runPrReader, sectPrReader};
    Ref<ParaPr> paraPr = ParaPr::Create();
    Ref<RunPr> runPr = RunPr::Create();
    bool result = false;
    std::unique_ptr<Testing::NrxFragmentReader> reader;

    // `inner` is the content of one "w:pPr"; the paragraph of a section is the current container.
    explicit Read(
        const std::u16string& inner, bool isDocx = true, Ref<OoxmlComplianceInfo> compliance = nullptr,
        Ref<Loading::LoadOptions> options = nullptr,
        const std::function<void(Testing::NrxFragmentReader&, Testing::SmallDocument&)>& prepare = {}) {
        reader = std::make_unique<Testing::NrxFragmentReader>(
            small.doc.Get(), u"<w:pPr " + std::u16string(kW) + u">" + inner + u"</w:pPr>", warnings, isDocx,
            std::move(options), std::move(compliance));
        reader->SetCurContainer(small.paragraph);
        if (prepare)
            prepare(*reader, small);
        result = paraPrReader.Read(*reader, *paraPr, *runPr);
    }
    // Reads one more "w:pPr" with the same reader state into a fresh collection.
    void Again(const std::u16string& inner) {
        Testing::NrxFragmentReader next(
            small.doc.Get(), u"<w:pPr " + std::u16string(kW) + u">" + inner + u"</w:pPr>", warnings);
        next.UsedListIds() = reader->UsedListIds();
        next.SetCurContainer(small.paragraph);
        paraPr = ParaPr::Create();
        paraPrReader.Read(next, *paraPr, *runPr);
        reader->UsedListIds() = next.UsedListIds();
    }
    [[nodiscard]] AttrValue Get(int32_t key) const { return paraPr->GetDirectAttr(key); }
    [[nodiscard]] std::vector<std::u16string> Warnings() const {
        std::vector<std::u16string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            texts.emplace_back(warnings->Item(i)->Description().View());
        return texts;
    }
};

TEST(NrxParaPrReaderBaseTest, HangingIsANegativeFirstLineAndTheLaterFormWins) {
    Read a(u"<w:ind w:left='720' w:hanging='360' w:right='0.5in' w:leftChars='150' w:hangingChars='50'/>");
    EXPECT_EQ(a.paraPr->LeftIndent(), 720);
    EXPECT_EQ(a.paraPr->FirstLineIndent(), -360);
    EXPECT_EQ(a.paraPr->RightIndent(), 720);
    EXPECT_EQ(a.Get(ParaPr::kCharacterUnitLeftIndent).AsInt32(), 150);
    EXPECT_EQ(a.Get(ParaPr::kCharacterUnitFirstLineIndent).AsInt32(), -50);

    Read b(u"<w:ind w:hanging='360' w:firstLine='200'/>");
    EXPECT_EQ(b.paraPr->FirstLineIndent(), 200);
    Read c(u"<w:ind w:first-line='200' w:hanging='360'/>");
    EXPECT_EQ(c.paraPr->FirstLineIndent(), -360);
    EXPECT_TRUE(c.Warnings().empty());
}

TEST(NrxParaPrReaderBaseTest, StartMarksADocxRecordTransitionalAndA2003ReadHasNone) {
    auto record = MakeRef<OoxmlComplianceInfo>();
    Read docx(u"<w:ind w:start='300' w:end='100'/>", true, record);
    EXPECT_EQ(docx.paraPr->LeftIndent(), 300);
    EXPECT_EQ(docx.paraPr->RightIndent(), 100);
    EXPECT_EQ(record->Compliance(), OoxmlCompliance::Iso29500_2008_Transitional);

    auto left = MakeRef<OoxmlComplianceInfo>();
    Read plain(u"<w:ind w:left='300'/>", true, left);
    EXPECT_EQ(left->Compliance(), OoxmlCompliance::Ecma376_2006);

    Read wml(u"<w:ind w:start='300'/>", false);
    EXPECT_EQ(wml.paraPr->LeftIndent(), 300);
}

TEST(NrxParaPrReaderBaseTest, UnknownIndentAttributeIsReportedByItsNameAlone) {
    Read r(u"<w:ind w:left='10' w:bogus='1' w:right='20'/>");
    EXPECT_EQ(r.Warnings(), std::vector<std::u16string>{u"bogus"});
    EXPECT_EQ(r.warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);
    EXPECT_EQ(r.warnings->Item(0)->Source(), WarningSource::Nrx);
    EXPECT_EQ(r.paraPr->RightIndent(), 20);
}

TEST(NrxParaPrReaderBaseTest, SpacingKeepsOnlyWhatTheMarkupMeans) {
    struct Row {
        const char* label;
        std::u16string spacing;
        bool hasLine;
        int32_t value;
        LineSpacingRule rule;
    };
    const Row rows[] = {
        {"negative line is exact", u"w:line='-240' w:lineRule='auto'", true, 240, LineSpacingRule::Exactly},
        {"exact zero is at least", u"w:line='0' w:lineRule='exact'", true, 0, LineSpacingRule::AtLeast},
        {"rule without line", u"w:lineRule='exact'", false, 0, LineSpacingRule::AtLeast},
        {"wider than 16 bits wraps", u"w:line='70000' w:line-rule='at-least'", true, 4464,
         LineSpacingRule::AtLeast},
        {"plain multiple", u"w:line='360' w:lineRule='auto'", true, 360, LineSpacingRule::Multiple},
        {"unknown rule", u"w:lineRule='sometimes' w:line='300'", true, 300, LineSpacingRule::AtLeast},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Read r(u"<w:spacing " + row.spacing + u"/>");
        const AttrValue value = r.Get(ParaPr::kLineSpacing);
        ASSERT_EQ(!value.IsNull(), row.hasLine);
        if (!row.hasLine)
            continue;
        EXPECT_EQ(value.As<LineSpacing>()->Value(), row.value);
        EXPECT_EQ(value.As<LineSpacing>()->Rule(), row.rule);
    }

    Read before(u"<w:spacing w:before='-20' w:after='0' w:beforeLines='50' w:after-autospacing='on'/>");
    EXPECT_TRUE(before.Get(ParaPr::kSpaceBefore).IsNull());
    EXPECT_EQ(before.Get(ParaPr::kSpaceAfter).AsInt32(), 0);
    EXPECT_EQ(before.Get(ParaPr::kLineUnitBefore).AsInt32(), 50);
    EXPECT_TRUE(before.Get(ParaPr::kSpaceAfterAuto).AsBool());
}

TEST(NrxParaPrReaderBaseTest, AutospacingThatIsNoOnOffValue) {
    Read r(u"<w:spacing w:beforeAutospacing='maybe' w:before='120'/>", false);
    EXPECT_EQ(r.Warnings(),
              std::vector<std::u16string>{u"Unknown value 'maybe' for 'beforeAutospacing' element."});
    EXPECT_EQ(r.warnings->Item(0)->Source(), WarningSource::Docx);
    EXPECT_TRUE(r.Get(ParaPr::kSpaceBeforeAuto).IsNull());
    EXPECT_EQ(r.paraPr->SpaceBefore(), 120);
    // The after form is not checked first: the strict on/off parse refuses it.
    EXPECT_THROW(Read(u"<w:spacing w:afterAutospacing='maybe'/>"), InvalidOperationException);
}

TEST(NrxParaPrReaderBaseTest, ListLevelsAreStoredAsReadAndListIdsAreCollected) {
    Read r(u"<w:numPr><w:ilvl w:val='-1'/><w:numId w:val='5'/><w:ins w:id='1'/></w:numPr>");
    EXPECT_EQ(r.Get(ParaPr::kListLevel).AsInt32(), 255);
    EXPECT_EQ(r.paraPr->ListId(), 5);
    EXPECT_TRUE(r.Warnings().empty());
    r.Again(u"<w:numPr><w:numId w:val='5'/></w:numPr>");
    r.Again(u"<w:numPr><w:numId w:val='0'/></w:numPr>");
    EXPECT_EQ(r.Get(ParaPr::kListId).AsInt32(), 0);
    r.Again(u"<w:numPr><w:ilvl w:val='3'/></w:numPr>");
    EXPECT_EQ(r.reader->UsedListIds(), (std::vector<int32_t>{5, 5}));
}

TEST(NrxParaPrReaderBaseTest, WordML2003ListReferenceWarnsAboutItsLabel) {
    Read r(
        u"<w:listPr xmlns:wx='urn:wx'><w:ilvl w:val='2'/><w:ilfo w:val='3'/><wx:t wx:val='1.'/><wx:font "
        u"wx:val='Arial'/>"
        u"<w:other/></w:listPr>",
        false);
    EXPECT_EQ(r.Get(ParaPr::kListLevel).AsInt32(), 2);
    EXPECT_EQ(r.paraPr->ListId(), 3);
    EXPECT_EQ(
        r.Warnings(),
        (std::vector<std::u16string>{
            u"Import of 't' element within 'listPr' is not supported in WordML format by Quiren.Tarnel.",
            u"Import of 'font' element within 'listPr' is not supported in WordML format by Quiren.Tarnel.",
            u"Import of element 'other' is not supported in WordML format by Quiren.Tarnel."}));
    EXPECT_EQ(r.warnings->Item(0)->Source(), WarningSource::WordML);
}

TEST(NrxParaPrReaderBaseTest, SkipFormattingReadsOnlyTheSectionBreakAndText) {
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadMode(1);
    Read r(u"<w:jc w:val='center'/><w:sectPr><w:footnotePr/></w:sectPr><w:r/><w:cnfStyle/>", true, nullptr,
           options);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.paraPr->Count(), 0);
    EXPECT_EQ(r.small.section->SectPr()->PageWidth(), 15840);
    EXPECT_EQ(r.runPrReader.handed, std::vector<std::string>{"r(text)"});
    EXPECT_TRUE(r.Warnings().empty());
}

TEST(NrxParaPrReaderBaseTest, CnfStyleIsSkippedWithAWarning) {
    Read r(u"<w:cnfStyle w:val='100000000000'/><w:keepNext/>");
    EXPECT_EQ(r.Warnings(),
              std::vector<std::u16string>{
                  u"Import of element 'cnfStyle' is not supported in Docx format by Quiren.Tarnel."});
    EXPECT_TRUE(r.Get(ParaPr::kKeepWithNext).AsBool());
}

TEST(NrxParaPrReaderBaseTest, OnOffElementsAndSimpleValues) {
    Read r(
        u"<w:keepNext/><w:keepLines w:val='0'/><w:supressLineNumbers/><w:jc w:val='both'/>"
        u"<w:outlineLvl w:val='12'/><w:divId w:val='7'/><w:textAlignment w:val='center'/>"
        u"<w:textDirection w:val='tbRl'/><w:shd w:val='clear' w:fill='FF0000'/>"
        u"<w:pBdr><w:top w:val='single' w:sz='4'/><w:between w:val='nil'/><w:other/></w:pBdr>");
    EXPECT_TRUE(r.Get(ParaPr::kKeepWithNext).AsBool());
    EXPECT_FALSE(r.Get(ParaPr::kKeepTogether).AsBool());
    EXPECT_TRUE(r.Get(ParaPr::kSuppressLineNumbers).AsBool());
    EXPECT_EQ(r.paraPr->Alignment(), ParagraphAlignment::Justify);
    EXPECT_EQ(static_cast<int32_t>(r.paraPr->OutlineLevel()), 12);
    EXPECT_EQ(r.paraPr->HtmlBlockId(), 7);
    EXPECT_EQ(r.Get(ParaPr::kBaselineAlignment).AsEnum<BaselineAlignment>(), BaselineAlignment::Center);
    EXPECT_EQ(r.paraPr->FrameTextOrientation(), TextOrientation::Downward);
    EXPECT_NE(r.Get(ParaPr::kShading).As<Shading>(), nullptr);
    EXPECT_EQ(r.paraPr->BorderTop()->LineWidth(), 0.5);
    EXPECT_NE(r.Get(ParaPr::kBorderBetween).As<Border>(), nullptr);
    EXPECT_TRUE(r.Get(ParaPr::kBorderLeft).IsNull());
    EXPECT_FALSE(r.result);
}

TEST(NrxParaPrReaderBaseTest, CollapsedMarksDocxExtensions) {
    auto record = MakeRef<OoxmlComplianceInfo>();
    Read r(u"<w15:collapsed xmlns:w15='urn:w15'/>", true, record);
    EXPECT_TRUE(r.paraPr->Collapsed());
    EXPECT_TRUE(record->IsDocxExtensions());
}

TEST(NrxParaPrReaderBaseTest, UnknownChildrenGoToTheHookThenToTheRunPropertiesReader) {
    Read r(
        u"<w:pPrChange w:id='1'><w:pPr><w:jc w:val='right'/></w:pPr></w:pPrChange>"
        u"<w:rPr><w:b/></w:rPr><w:sz w:val='24'/><w:r><w:t>x</w:t></w:r>");
    EXPECT_EQ(r.runPrReader.handed, (std::vector<std::string>{"sz", "r"}));
    EXPECT_TRUE(r.Get(ParaPr::kAlignment).IsNull());
    EXPECT_EQ(r.runPr->Bold(), AttrBoolEx::FromBool(true));
    EXPECT_TRUE(r.Warnings().empty());
}

// An element read for its attributes only leaves its content to the loop, which meets it as if
// it were a child of "pPr".
TEST(NrxParaPrReaderBaseTest, ContentOfAnAttributeOnlyChildMeetsTheLoop) {
    Read r(u"<w:jc w:val='center'><w:keepNext/></w:jc><w:ind w:left='5'><w:jc w:val='right'/></w:ind>");
    EXPECT_TRUE(r.Get(ParaPr::kKeepWithNext).AsBool());
    EXPECT_EQ(r.paraPr->Alignment(), ParagraphAlignment::Right);
    EXPECT_EQ(r.paraPr->LeftIndent(), 5);
}

TEST(NrxParaPrReaderBaseTest, FrameHeightDefaultsItsMissingHalf) {
    Read h(u"<w:framePr w:h='300'/>");
    EXPECT_EQ(h.paraPr->FrameHeightRule(), HeightRule::AtLeast);
    EXPECT_EQ(h.paraPr->FrameHeight(), 300);
    Read rule(u"<w:framePr w:hRule='exact'/>");
    EXPECT_EQ(rule.paraPr->FrameHeightRule(), HeightRule::Exactly);
    EXPECT_EQ(rule.paraPr->FrameHeight(), 0);

    Read all(
        u"<w:framePr w:w='2000' w:x='100' w:y='200' w:h-rule='at-least' w:h='400' w:hspace='180' "
        u"w:vSpace='90' w:wrap='around' w:hanchor='page' w:vAnchor='text' w:x-align='center' "
        u"w:yAlign='bottom' w:drop-cap='drop' w:lines='3' w:anchorLock='1' w:unknown='1'/>");
    const ParaPr& p = *all.paraPr;
    EXPECT_EQ(p.FrameWidth(), 2000);
    EXPECT_EQ(p.FrameLeft(), 100);
    EXPECT_EQ(p.FrameTop(), 200);
    EXPECT_EQ(p.FrameHeight(), 400);
    EXPECT_EQ(p.FrameHorizontalDistanceFromText(), 180);
    EXPECT_EQ(p.FrameVerticalDistanceFromText(), 90);
    EXPECT_EQ(p.FrameWrapType(), Drawing::WrapType::Square);
    EXPECT_EQ(p.FrameRelativeHorizontalPosition(), Drawing::RelativeHorizontalPosition::Page);
    EXPECT_EQ(p.FrameRelativeVerticalPosition(), Drawing::RelativeVerticalPosition::Paragraph);
    EXPECT_EQ(p.FrameHorizontalAlignment(), Drawing::HorizontalAlignment::Center);
    EXPECT_EQ(p.FrameVerticalAlignment(), Drawing::VerticalAlignment::Bottom);
    EXPECT_EQ(p.DropCapPosition(), DropCapPosition::Normal);
    EXPECT_EQ(p.GetDirectAttr(ParaPr::kDropCapLinesToDrop).AsInt32(), 3);
    EXPECT_TRUE(p.FrameLockAnchor());
    EXPECT_TRUE(all.Warnings().empty());
}

// Tabs are kept by position; of two at one position the later one stays.
TEST(NrxParaPrReaderBaseTest, TabsByPositionWithFallbacks) {
    Read r(
        u"<w:tabs><w:tab w:val='r' w:pos='720'/><w:tab w:val='justify' w:leader='dot' w:pos='1440'/>"
        u"<w:tab w:val='num' w:pos='-40000'/><w:other/><w:tab w:val='l' w:pos='0.5in'/></w:tabs>");
    TabStopCollection* tabs = r.paraPr->TabStops();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->Count(), 3);
    EXPECT_EQ(tabs->Item(0)->PositionTwips(), -40000);
    EXPECT_EQ(tabs->Item(0)->Alignment(), TabAlignment::List);
    EXPECT_EQ(tabs->Item(1)->Alignment(), TabAlignment::Left);
    EXPECT_EQ(tabs->Item(2)->Alignment(), TabAlignment::Clear);
    EXPECT_EQ(tabs->Item(2)->Leader(), TabLeader::Dots);

    Read none(u"<w:tabs><w:other/></w:tabs>");
    EXPECT_TRUE(none.Get(ParaPr::kTabStops).IsNull());
}

TEST(NrxParaPrReaderBaseTest, StyleIdentifiersResolveWithTheDefaultParagraphStyleAsFallback) {
    Read none(u"<w:pStyle w:val='Nowhere'/>");
    EXPECT_EQ(none.paraPr->Istd(), 0);

    // A default paragraph style other than Normal, so that the fallback is visible.
    const auto withDefault = [](Testing::NrxFragmentReader& reader, Testing::SmallDocument& small) {
        reader.AddStyleIdToIstdMapping(u"Known", 3);
        reader.DefaultStyles()[StyleType::Paragraph] = Ref<Style>(small.doc->Styles()->GetByIstd(1, true));
    };
    Read unknown(u"<w:pStyle w:val='Nowhere'/>", true, nullptr, nullptr, withDefault);
    EXPECT_EQ(unknown.paraPr->Istd(), 1);
    Read known(u"<w:pStyle w:val='Known'/>", true, nullptr, nullptr, withDefault);
    EXPECT_EQ(known.paraPr->Istd(), 3);
}

TEST(NrxParaPrReaderBaseTest, SectionBreakGoesToTheParagraphsSection) {
    Read r(u"<w:sectPr><w:footnotePr/></w:sectPr>", true, nullptr, nullptr,
           [](Testing::NrxFragmentReader& reader, Testing::SmallDocument&) {
               reader.GlobalSectPr().SetPageHeight(12240);
               reader.LastSectPr().SetPageWidth(1);
           });
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.small.section->SectPr()->PageWidth(), 15840);
    EXPECT_EQ(r.small.section->SectPr()->PageHeight(), 12240);
    // The global properties moved aside once used.
    EXPECT_EQ(r.reader->GlobalSectPr().Count(), 0);
    EXPECT_EQ(r.reader->LastSectPr().PageHeight(), 12240);
    EXPECT_FALSE(r.reader->LastSectPr().ContainsKey(SectPr::kPageWidth));
}

// In a style or list level there is no section: the break changes nothing, its children reach
// the fallback, and the read still reports it.
TEST(NrxParaPrReaderBaseTest, SectionBreakOutsideAParagraphOnlyReports) {
    Read r(u"<w:sectPr><w:footnotePr/></w:sectPr>", true, nullptr, nullptr,
           [](Testing::NrxFragmentReader& reader, Testing::SmallDocument& small) {
               reader.SetCurContainer(small.body);
           });
    EXPECT_TRUE(r.result);
    EXPECT_FALSE(r.small.section->SectPr()->ContainsKey(SectPr::kPageWidth));
    EXPECT_EQ(r.runPrReader.handed, std::vector<std::string>{"footnotePr"});
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
