#include "formats/wordml/NrxSectEnum.h"

#include "base/core/Exceptions.h"
#include "formats/wordml/TokenInternal.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Detail::ReadToken;
using Detail::Spelling;
using Detail::WriteToken;

constexpr Spelling kSectionStarts[] = {{0, u"continuous"},
                                       {1, u"nextColumn", u"next-column"},
                                       {2, u"nextPage", u"next-page"},
                                       {3, u"evenPage", u"even-page"},
                                       {4, u"oddPage", u"odd-page"}};
constexpr Spelling kPageVerticalAlignments[] = {{0, u"top"}, {1, u"center"}, {2, u"both"}, {3, u"bottom"}};
constexpr Spelling kOrientations[] = {{1, u"portrait"}, {2, u"landscape"}};
constexpr Spelling kDocGridTypes[] = {
    {1, u"linesAndChars", u"lines-and-chars"}, {2, u"lines"}, {3, u"snapToChars", u"snap-to-chars"}};
constexpr Spelling kLineNumberRestartModes[] = {
    {0, u"newPage", u"new-page"}, {1, u"newSection", u"new-section"}, {2, u"continuous"}};
constexpr Spelling kChapterPageSeparators[] = {
    {0, u"hyphen"}, {1, u"period"}, {2, u"colon"}, {3, u"emDash", u"em-dash"}, {4, u"enDash", u"en-dash"}};
constexpr Spelling kPageBorderAppliesTo[] = {{0, u"allPages", u"all-pages"},
                                             {1, u"firstPage", u"first-page"},
                                             {2, u"notFirstPage", u"not-first-page"}};
constexpr Spelling kPageBorderDistancesFrom[] = {{0, u"text"}, {1, u"page"}};
constexpr Spelling kFootnotePositions[] = {{1, u"pageBottom", u"page-bottom"},
                                           {2, u"beneathText", u"beneath-text"}};
constexpr Spelling kEndnotePositions[] = {{0, u"sectEnd", u"sect-end"}, {3, u"docEnd", u"doc-end"}};
// Continuous is read but never written: it is the default the notes writer leaves out.
constexpr Spelling kNoteNumberingRulesRead[] = {
    {0, u"continuous"}, {1, u"eachSect", u"each-sect"}, {2, u"eachPage", u"each-page"}};
constexpr Spelling kNoteNumberingRulesWritten[] = {{1, u"eachSect", u"each-sect"},
                                                   {2, u"eachPage", u"each-page"}};

template <typename E>
E Read(std::span<const Spelling> rows, const String& token, E fallback) {
    return static_cast<E>(ReadToken(rows, token, static_cast<int32_t>(fallback)));
}

template <typename E>
String Write(std::span<const Spelling> rows, E value, bool isDocx) {
    return WriteToken(rows, static_cast<int32_t>(value), isDocx, u"");
}

}  // namespace

SectionStart NrxSectEnum::XmlToSectionStart(const String& token) {
    return Read(kSectionStarts, token, SectionStart::NewPage);
}

String NrxSectEnum::SectionStartToXml(SectionStart value, bool isDocx) {
    return Write(kSectionStarts, value, isDocx);
}

PageVerticalAlignment NrxSectEnum::XmlToPageVerticalAlignment(const String& token) {
    return Read(kPageVerticalAlignments, token, PageVerticalAlignment::Top);
}

String NrxSectEnum::PageVerticalAlignmentToXml(PageVerticalAlignment value) {
    return Write(kPageVerticalAlignments, value, true);
}

Orientation NrxSectEnum::XmlToOrientation(const String& token) {
    return Read(kOrientations, token, Orientation::Portrait);
}

String NrxSectEnum::OrientationToXml(Orientation value) {
    return Write(kOrientations, value, true);
}

SectionLayoutMode NrxSectEnum::XmlToDocGridType(const String& token) {
    return Read(kDocGridTypes, token, SectionLayoutMode::Default);
}

String NrxSectEnum::DocGridTypeToXml(SectionLayoutMode value, bool isDocx) {
    return Write(kDocGridTypes, value, isDocx);
}

LineNumberRestartMode NrxSectEnum::XmlToLineNumberRestartMode(const String& token) {
    return Read(kLineNumberRestartModes, token, LineNumberRestartMode::RestartPage);
}

String NrxSectEnum::LineNumberRestartModeToXml(LineNumberRestartMode value, bool isDocx) {
    return Write(kLineNumberRestartModes, value, isDocx);
}

ChapterPageSeparator NrxSectEnum::XmlToChapterPageSeparator(const String& token) {
    return Read(kChapterPageSeparators, token, ChapterPageSeparator::Hyphen);
}

String NrxSectEnum::ChapterPageSeparatorToXml(ChapterPageSeparator value, bool isDocx) {
    return Write(kChapterPageSeparators, value, isDocx);
}

PageBorderAppliesTo NrxSectEnum::XmlToPageBorderAppliesTo(const String& token) {
    return Read(kPageBorderAppliesTo, token, PageBorderAppliesTo::AllPages);
}

String NrxSectEnum::PageBorderAppliesToToXml(PageBorderAppliesTo value, bool isDocx) {
    return Write(kPageBorderAppliesTo, value, isDocx);
}

PageBorderDistanceFrom NrxSectEnum::XmlToPageBorderDistanceFrom(const String& token) {
    return Read(kPageBorderDistancesFrom, token, PageBorderDistanceFrom::PageEdge);
}

String NrxSectEnum::PageBorderDistanceFromToXml(PageBorderDistanceFrom value) {
    return Write(kPageBorderDistancesFrom, value, true);
}

Notes::FootnotePosition NrxSectEnum::XmlToFootnotePosition(const String& token) {
    return Read(kFootnotePositions, token, Notes::FootnotePosition::BottomOfPage);
}

String NrxSectEnum::FootnotePositionToXml(Notes::FootnotePosition value, bool isDocx) {
    return Write(kFootnotePositions, value, isDocx);
}

Notes::EndnotePosition NrxSectEnum::XmlToEndnotePosition(const String& token) {
    return Read(kEndnotePositions, token, Notes::EndnotePosition::EndOfDocument);
}

String NrxSectEnum::EndnotePositionToXml(Notes::EndnotePosition value, bool isDocx) {
    return Write(kEndnotePositions, value, isDocx);
}

Notes::FootnoteNumberingRule NrxSectEnum::XmlToNoteNumberingRule(const String& token) {
    return Read(kNoteNumberingRulesRead, token, Notes::FootnoteNumberingRule::Continuous);
}

String NrxSectEnum::NoteNumberingRuleToXml(Notes::FootnoteNumberingRule value, bool isDocx) {
    return Write(kNoteNumberingRulesWritten, value, isDocx);
}

HeaderFooterType NrxSectEnum::XmlToHeaderFooterType(const String& token, bool isHeader) {
    if (Detail::IsToken(token, u"even"))
        return isHeader ? HeaderFooterType::HeaderEven : HeaderFooterType::FooterEven;
    if (Detail::IsToken(token, u"first"))
        return isHeader ? HeaderFooterType::HeaderFirst : HeaderFooterType::FooterFirst;
    return isHeader ? HeaderFooterType::HeaderPrimary : HeaderFooterType::FooterPrimary;
}

String NrxSectEnum::HeaderFooterTypeToXml(HeaderFooterType value, bool isDocx) {
    switch (value) {
        case HeaderFooterType::HeaderEven:
        case HeaderFooterType::FooterEven:
            return String(u"even");
        case HeaderFooterType::HeaderFirst:
        case HeaderFooterType::FooterFirst:
            return String(u"first");
        case HeaderFooterType::HeaderPrimary:
        case HeaderFooterType::FooterPrimary:
            return isDocx ? String(u"default") : String(u"odd");
    }
    throw InvalidOperationException(String(u"Unknown header footer type."));
}

}  // namespace Quiren::Tarnel::WordML
