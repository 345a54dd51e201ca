// The enumerations of footnotes and endnotes: their kind, placement and numbering restarts.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Notes {

#define QUIREN_FOOTNOTE_TYPE(X) X(Footnote, 0) X(Endnote, 1)
QUIREN_ENUM(FootnoteType, QUIREN_FOOTNOTE_TYPE)

#define QUIREN_FOOTNOTE_POSITION(X) X(BottomOfPage, 1) X(BeneathText, 2)
QUIREN_ENUM(FootnotePosition, QUIREN_FOOTNOTE_POSITION)

#define QUIREN_ENDNOTE_POSITION(X) X(EndOfSection, 0) X(EndOfDocument, 3)
QUIREN_ENUM(EndnotePosition, QUIREN_ENDNOTE_POSITION)

#define QUIREN_FOOTNOTE_NUMBERING_RULE(X) \
    X(Continuous, 0) X(RestartSection, 1) X(RestartPage, 2) X(Default, 0)
QUIREN_ENUM(FootnoteNumberingRule, QUIREN_FOOTNOTE_NUMBERING_RULE)

}  // namespace Quiren::Tarnel::Notes
