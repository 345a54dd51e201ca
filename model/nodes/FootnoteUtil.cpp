#include "model/nodes/FootnoteUtil.h"

#include "base/core/Exceptions.h"
#include "model/nodes/Footnote.h"

namespace Quiren::Tarnel::Notes {

namespace {

StyleIdentifier ByNoteType(FootnoteType footnoteType, StyleIdentifier footnote, StyleIdentifier endnote) {
    switch (footnoteType) {
        case FootnoteType::Footnote:
            return footnote;
        case FootnoteType::Endnote:
            return endnote;
    }
    throw ArgumentOutOfRangeException(u"footnoteType");
}

}  // namespace

StyleIdentifier FootnoteUtil::GetFootnoteReferenceStyleIdentifier(const Footnote& note) {
    return GetFootnoteReferenceStyleIdentifier(note.FootnoteType());
}

StyleIdentifier FootnoteUtil::GetFootnoteReferenceStyleIdentifier(FootnoteType footnoteType) {
    return ByNoteType(footnoteType, StyleIdentifier::FootnoteReference, StyleIdentifier::EndnoteReference);
}

StyleIdentifier FootnoteUtil::GetFootnoteTextStyleIdentifier(FootnoteType footnoteType) {
    return ByNoteType(footnoteType, StyleIdentifier::FootnoteText, StyleIdentifier::EndnoteText);
}

}  // namespace Quiren::Tarnel::Notes
