// The kinds of story (main text, headers and footers, notes, comments, text boxes, separators).
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_STORY_TYPE(X)                                                                         \
    X(None, 0)                                                                                       \
    X(MainText, 1) X(Footnotes, 2) X(Endnotes, 3) X(Comments, 4) X(Textbox, 5) X(EvenPagesHeader, 6) \
        X(PrimaryHeader, 7) X(EvenPagesFooter, 8) X(PrimaryFooter, 9) X(FirstPageHeader, 10)         \
            X(FirstPageFooter, 11) X(FootnoteSeparator, 12) X(FootnoteContinuationSeparator, 13)     \
                X(FootnoteContinuationNotice, 14) X(EndnoteSeparator, 15)                            \
                    X(EndnoteContinuationSeparator, 16) X(EndnoteContinuationNotice, 17)
QUIREN_ENUM(StoryType, QUIREN_STORY_TYPE)

#define QUIREN_HEADER_FOOTER_TYPE(X) \
    X(HeaderEven, 0)                 \
    X(HeaderPrimary, 1) X(FooterEven, 2) X(FooterPrimary, 3) X(HeaderFirst, 4) X(FooterFirst, 5)
QUIREN_ENUM(HeaderFooterType, QUIREN_HEADER_FOOTER_TYPE)

}  // namespace Quiren::Tarnel
