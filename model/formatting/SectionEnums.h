// The enumerations of section formatting: where a section starts, page orientation and vertical
// alignment, line numbering, chapter numbers, page borders, the document grid, the text flow and
// the header and footer stories of an old binary section.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_SECTION_START(X) X(Continuous, 0) X(NewColumn, 1) X(NewPage, 2) X(EvenPage, 3) X(OddPage, 4)
QUIREN_ENUM(SectionStart, QUIREN_SECTION_START)

#define QUIREN_ORIENTATION(X) X(Portrait, 1) X(Landscape, 2)
QUIREN_ENUM(Orientation, QUIREN_ORIENTATION)

#define QUIREN_PAGE_VERTICAL_ALIGNMENT(X) X(Top, 0) X(Center, 1) X(Justify, 2) X(Bottom, 3)
QUIREN_ENUM(PageVerticalAlignment, QUIREN_PAGE_VERTICAL_ALIGNMENT)

#define QUIREN_LINE_NUMBER_RESTART_MODE(X) X(RestartPage, 0) X(RestartSection, 1) X(Continuous, 2)
QUIREN_ENUM(LineNumberRestartMode, QUIREN_LINE_NUMBER_RESTART_MODE)

#define QUIREN_CHAPTER_PAGE_SEPARATOR(X) X(Hyphen, 0) X(Period, 1) X(Colon, 2) X(EmDash, 3) X(EnDash, 4)
QUIREN_ENUM(ChapterPageSeparator, QUIREN_CHAPTER_PAGE_SEPARATOR)

#define QUIREN_PAGE_BORDER_APPLIES_TO(X) X(AllPages, 0) X(FirstPage, 1) X(OtherPages, 2)
QUIREN_ENUM(PageBorderAppliesTo, QUIREN_PAGE_BORDER_APPLIES_TO)

#define QUIREN_PAGE_BORDER_DISTANCE_FROM(X) X(Text, 0) X(PageEdge, 1)
QUIREN_ENUM(PageBorderDistanceFrom, QUIREN_PAGE_BORDER_DISTANCE_FROM)

#define QUIREN_SECTION_LAYOUT_MODE(X) X(Default, 0) X(Grid, 1) X(LineGrid, 2) X(SnapToChars, 3)
QUIREN_ENUM(SectionLayoutMode, QUIREN_SECTION_LAYOUT_MODE)

#define QUIREN_TEXT_FLOW(X)                                                         \
    X(Horizontal, 0)                                                                \
    X(Vertical, 1) X(LrBt, 2) X(RlTb, 3) X(HorizontalRotatedFarEast, 4) X(VNonV, 5) \
        X(VerticalRotatedFarEast, 7)
QUIREN_ENUM(TextFlow, QUIREN_TEXT_FLOW)

// Flags: which header and footer stories an old binary section carries.
#define QUIREN_GRPF_IHDT(X)                                                                      \
    X(None, 0)                                                                                   \
    X(HeaderEven, 1) X(HeaderPrimary, 2) X(FooterEven, 4) X(FooterPrimary, 8) X(HeaderFirst, 16) \
        X(FooterFirst, 32) X(All, 63)
QUIREN_ENUM(GrpfIhdt, QUIREN_GRPF_IHDT)

#define QUIREN_MARGINS(X) X(Normal, 0) X(Narrow, 1) X(Moderate, 2) X(Wide, 3) X(Mirrored, 4) X(Custom, 5)
QUIREN_ENUM(Margins, QUIREN_MARGINS)

#define QUIREN_MULTIPLE_PAGES_TYPE(X)                                                               \
    X(Normal, 0)                                                                                    \
    X(MirrorMargins, 1) X(TwoPagesPerSheet, 2) X(BookFoldPrinting, 3) X(BookFoldPrintingReverse, 4) \
        X(Default, 0)
QUIREN_ENUM(MultiplePagesType, QUIREN_MULTIPLE_PAGES_TYPE)

}  // namespace Quiren::Tarnel
