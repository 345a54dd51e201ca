#include "formats/wordml/NrxSectEnum.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Notes::EndnotePosition;
using Notes::FootnoteNumberingRule;
using Notes::FootnotePosition;

// Each map's fallback for a missing, unknown or wrongly cased token.
TEST(NrxSectEnumTest, UnknownAndMissingTokensReadAsEachMapsDefault) {
    for (const String& token : {String(), String(u""), String(u"NextColumn"), String(u"bogus")}) {
        SCOPED_TRACE(token.IsNull() ? std::string("(null)") : token.ToUtf8());
        EXPECT_EQ(SectionStart::NewPage, NrxSectEnum::XmlToSectionStart(token));
        EXPECT_EQ(PageVerticalAlignment::Top, NrxSectEnum::XmlToPageVerticalAlignment(token));
        EXPECT_EQ(Orientation::Portrait, NrxSectEnum::XmlToOrientation(token));
        EXPECT_EQ(SectionLayoutMode::Default, NrxSectEnum::XmlToDocGridType(token));
        EXPECT_EQ(LineNumberRestartMode::RestartPage, NrxSectEnum::XmlToLineNumberRestartMode(token));
        EXPECT_EQ(ChapterPageSeparator::Hyphen, NrxSectEnum::XmlToChapterPageSeparator(token));
        EXPECT_EQ(PageBorderAppliesTo::AllPages, NrxSectEnum::XmlToPageBorderAppliesTo(token));
        EXPECT_EQ(PageBorderDistanceFrom::PageEdge, NrxSectEnum::XmlToPageBorderDistanceFrom(token));
        EXPECT_EQ(FootnotePosition::BottomOfPage, NrxSectEnum::XmlToFootnotePosition(token));
        EXPECT_EQ(EndnotePosition::EndOfDocument, NrxSectEnum::XmlToEndnotePosition(token));
        EXPECT_EQ(FootnoteNumberingRule::Continuous, NrxSectEnum::XmlToNoteNumberingRule(token));
        EXPECT_EQ(HeaderFooterType::HeaderPrimary, NrxSectEnum::XmlToHeaderFooterType(token, true));
        EXPECT_EQ(HeaderFooterType::FooterPrimary, NrxSectEnum::XmlToHeaderFooterType(token, false));
    }
}

TEST(NrxSectEnumTest, BothSpellingsReadAndTheTargetChoosesTheWrittenOne) {
    EXPECT_EQ(SectionStart::NewColumn, NrxSectEnum::XmlToSectionStart(u"next-column"));
    EXPECT_EQ(SectionStart::NewColumn, NrxSectEnum::XmlToSectionStart(u"nextColumn"));
    EXPECT_EQ(SectionStart::Continuous, NrxSectEnum::XmlToSectionStart(u"continuous"));
    EXPECT_EQ(String(u"oddPage"), NrxSectEnum::SectionStartToXml(SectionStart::OddPage, true));
    EXPECT_EQ(String(u"odd-page"), NrxSectEnum::SectionStartToXml(SectionStart::OddPage, false));

    EXPECT_EQ(String(u"sectEnd"), NrxSectEnum::EndnotePositionToXml(EndnotePosition::EndOfSection, true));
    EXPECT_EQ(String(u"sect-end"), NrxSectEnum::EndnotePositionToXml(EndnotePosition::EndOfSection, false));
    EXPECT_EQ(EndnotePosition::EndOfSection, NrxSectEnum::XmlToEndnotePosition(u"sect-end"));
    EXPECT_EQ(String(u"beneath-text"),
              NrxSectEnum::FootnotePositionToXml(FootnotePosition::BeneathText, false));

    EXPECT_EQ(SectionLayoutMode::SnapToChars, NrxSectEnum::XmlToDocGridType(u"snap-to-chars"));
    EXPECT_EQ(String(u"linesAndChars"), NrxSectEnum::DocGridTypeToXml(SectionLayoutMode::Grid, true));
    EXPECT_EQ(String(u"lines"), NrxSectEnum::DocGridTypeToXml(SectionLayoutMode::LineGrid, false));
    EXPECT_EQ(String(u"new-section"),
              NrxSectEnum::LineNumberRestartModeToXml(LineNumberRestartMode::RestartSection, false));
    EXPECT_EQ(ChapterPageSeparator::EnDash, NrxSectEnum::XmlToChapterPageSeparator(u"en-dash"));
    EXPECT_EQ(String(u"emDash"), NrxSectEnum::ChapterPageSeparatorToXml(ChapterPageSeparator::EmDash, true));
    EXPECT_EQ(PageBorderAppliesTo::OtherPages, NrxSectEnum::XmlToPageBorderAppliesTo(u"notFirstPage"));
    EXPECT_EQ(String(u"not-first-page"),
              NrxSectEnum::PageBorderAppliesToToXml(PageBorderAppliesTo::OtherPages, false));
    EXPECT_EQ(PageBorderDistanceFrom::Text, NrxSectEnum::XmlToPageBorderDistanceFrom(u"text"));
    EXPECT_EQ(String(u"page"), NrxSectEnum::PageBorderDistanceFromToXml(PageBorderDistanceFrom::PageEdge));
    EXPECT_EQ(PageVerticalAlignment::Justify, NrxSectEnum::XmlToPageVerticalAlignment(u"both"));
    EXPECT_EQ(String(u"landscape"), NrxSectEnum::OrientationToXml(Orientation::Landscape));
    EXPECT_EQ(FootnoteNumberingRule::RestartPage, NrxSectEnum::XmlToNoteNumberingRule(u"each-page"));
    EXPECT_EQ(String(u"eachSect"),
              NrxSectEnum::NoteNumberingRuleToXml(FootnoteNumberingRule::RestartSection, true));
}

// Values without a token, and the defaults writers leave out, write "".
TEST(NrxSectEnumTest, ValuesWithoutATokenWriteNothing) {
    EXPECT_EQ(String(u""), NrxSectEnum::NoteNumberingRuleToXml(FootnoteNumberingRule::Continuous, true));
    EXPECT_EQ(String(u""), NrxSectEnum::DocGridTypeToXml(SectionLayoutMode::Default, true));
    EXPECT_EQ(String(u""), NrxSectEnum::SectionStartToXml(static_cast<SectionStart>(9), true));
    EXPECT_EQ(String(u""), NrxSectEnum::OrientationToXml(static_cast<Orientation>(0)));
    EXPECT_EQ(String(u""), NrxSectEnum::EndnotePositionToXml(static_cast<EndnotePosition>(1), true));
}

TEST(NrxSectEnumTest, HeaderFooterTypes) {
    EXPECT_EQ(String(u"default"), NrxSectEnum::HeaderFooterTypeToXml(HeaderFooterType::HeaderPrimary, true));
    EXPECT_EQ(String(u"odd"), NrxSectEnum::HeaderFooterTypeToXml(HeaderFooterType::HeaderPrimary, false));
    EXPECT_EQ(String(u"odd"), NrxSectEnum::HeaderFooterTypeToXml(HeaderFooterType::FooterPrimary, false));
    EXPECT_EQ(String(u"first"), NrxSectEnum::HeaderFooterTypeToXml(HeaderFooterType::FooterFirst, true));
    EXPECT_EQ(String(u"even"), NrxSectEnum::HeaderFooterTypeToXml(HeaderFooterType::HeaderEven, false));
    EXPECT_EQ(HeaderFooterType::FooterEven, NrxSectEnum::XmlToHeaderFooterType(u"even", false));
    EXPECT_EQ(HeaderFooterType::HeaderFirst, NrxSectEnum::XmlToHeaderFooterType(u"first", true));
    EXPECT_EQ(HeaderFooterType::HeaderPrimary, NrxSectEnum::XmlToHeaderFooterType(u"odd", true));
    for (int32_t value : {7, -1, 6}) {
        try {
            (void)NrxSectEnum::HeaderFooterTypeToXml(static_cast<HeaderFooterType>(value), true);
            ADD_FAILURE() << value;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(String(u"Unknown header footer type."), e.Message());
        }
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
