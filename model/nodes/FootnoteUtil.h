// The built-in styles of footnote and endnote reference marks and of their text.
#pragma once

#include "model/formatting/NoteEnums.h"
#include "model/styles/StyleIdentifier.h"

namespace Quiren::Tarnel::Notes {

class Footnote;

class FootnoteUtil {
public:
    FootnoteUtil() = delete;

    // FootnoteReference or EndnoteReference; FootnoteText or EndnoteText. A type outside the
    // enumeration raises ArgumentOutOfRangeException ("footnoteType").
    [[nodiscard]] static StyleIdentifier GetFootnoteReferenceStyleIdentifier(const Footnote& note);
    [[nodiscard]] static StyleIdentifier GetFootnoteReferenceStyleIdentifier(FootnoteType footnoteType);
    [[nodiscard]] static StyleIdentifier GetFootnoteTextStyleIdentifier(FootnoteType footnoteType);
};

}  // namespace Quiren::Tarnel::Notes
