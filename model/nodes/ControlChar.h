// The control characters of the tree's text: breaks, cell and row marks, tabs, field characters
// and the other characters that stand for structure rather than letters. The string forms are
// literals: shared, never allocated.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {

class ControlChar {
public:
    ControlChar() = delete;

    static constexpr char16_t CellChar = 7;  // also the end-of-row mark
    static constexpr char16_t TabChar = 9;
    static constexpr char16_t LineFeedChar = 10;
    static constexpr char16_t LineBreakChar = 11;
    static constexpr char16_t PageBreakChar = 12;
    static constexpr char16_t SectionBreakChar = 12;
    static constexpr char16_t ParagraphBreakChar = 13;
    static constexpr char16_t ColumnBreakChar = 14;
    static constexpr char16_t FieldStartChar = 19;
    static constexpr char16_t FieldSeparatorChar = 20;
    static constexpr char16_t FieldEndChar = 21;
    static constexpr char16_t NonBreakingHyphenChar = 30;
    static constexpr char16_t OptionalHyphenChar = 31;
    static constexpr char16_t SpaceChar = 32;
    static constexpr char16_t NonBreakingSpaceChar = 160;
    // The placeholder of an empty text form field.
    static constexpr char16_t DefaultTextInputChar = 0x2002;

    static String Cell() { return u"\u0007"; }
    static String Tab() { return u"\t"; }
    static String Lf() { return u"\n"; }
    static String LineFeed() { return u"\n"; }
    static String LineBreak() { return u"\u000B"; }
    static String PageBreak() { return u"\f"; }
    static String SectionBreak() { return u"\f"; }
    static String Cr() { return u"\r"; }
    static String ParagraphBreak() { return u"\r"; }
    static String ColumnBreak() { return u"\u000E"; }
    static String CrLf() { return u"\r\n"; }
    static String NonBreakingSpace() { return u"\u00A0"; }

    // For readers, writers and layout.
    static String InlineShapeMark() { return u"\u0001"; }
    static String FootnoteReferenceMark() { return u"\u0002"; }
    static String CommentReferenceMark() { return u"\u0005"; }
    static String FieldStartText() { return u"\u0013"; }
    static String FieldSeparatorText() { return u"\u0014"; }
    static String FieldEndText() { return u"\u0015"; }
    static String Space() { return u" "; }
    static String NonBreakingHyphen() { return u"\u001E"; }
    static String OptionalHyphen() { return u"\u001F"; }
    static String UnicodeNonBreakingHyphen() { return u"\u2011"; }
    static String UnicodeOptionalHyphen() { return u"\u00AD"; }
    static String Backslash() { return u"\\"; }
    static String YenSign() { return u"\u00A5"; }
    static String DefaultTextInput() { return u"\u2002"; }
};

}  // namespace Quiren::Tarnel
