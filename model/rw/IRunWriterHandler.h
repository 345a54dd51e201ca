// What a writer does with the pieces RunWriter cuts a run's text into: plain text with its font
// and script, and one call per special character.
#pragma once

#include "base/core/String.h"
#include "model/formatting/CharacterCategory.h"

namespace Quiren::Tarnel {

class Font;

class IRunWriterHandler {
public:
    virtual ~IRunWriterHandler() = default;

    // A piece of text in one font name (and one language when asked); `category` is the script
    // of the piece's last character.
    virtual void DoText(Font* font, const String& text, CharacterCategory category) = 0;
    virtual void DoLineBreak() = 0;
    virtual void DoInlineParagraphBreak() = 0;
    virtual void DoPageBreak() = 0;
    virtual void DoColumnBreak() = 0;
    virtual void DoTab() = 0;
    virtual void DoNonBreakingSpace() = 0;
    virtual void DoNonBreakingHyphen() = 0;
    virtual void DoOptionalHyphen() = 0;
    virtual void DoUnicodeOptionalHyphen() = 0;
    virtual void DoLtrRtlMarks(Font* font, bool rtl) = 0;
    // Whether a backslash goes to DoBackslash instead of the text.
    [[nodiscard]] virtual bool HandleBackslash() const = 0;
    virtual void DoBackslash() = 0;
};

}  // namespace Quiren::Tarnel
