// How Office Math is written as LaTeX by the text and Markdown writers (not public): the inline
// and display delimiters, whether special math symbols are parsed, and whether inline math is
// padded with spaces (the Markdown writer's MarkItDown mode clears that).
#pragma once

#include "base/core/Enum.h"
#include "model/saving/TxtSaveOptionsBase.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_LATEX_INLINE_MATH_MODE_DELIMITER(X) X(Parentheses, 0) X(DollarSign, 1) X(BeginEndMath, 2)
QUIREN_ENUM(LatexInlineMathModeDelimiter, QUIREN_LATEX_INLINE_MATH_MODE_DELIMITER)
#define QUIREN_LATEX_DISPLAY_MATH_MODE_DELIMITER(X) \
    X(SquareBrackets, 0) X(BeginEndDisplayMath, 1) X(BeginEndEquation, 2) X(DoubleDollarSign, 3)
QUIREN_ENUM(LatexDisplayMathModeDelimiter, QUIREN_LATEX_DISPLAY_MATH_MODE_DELIMITER)

class LatexSaveOptions : public TxtSaveOptionsBase {
public:
    // The writer that embeds the LaTeX: Text or Markdown; another format raises the family error.
    explicit LatexSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Text)
        : TxtSaveOptionsBase(saveFormat) {
        SetSaveFormat(saveFormat);
    }

    [[nodiscard]] LatexInlineMathModeDelimiter InlineMathModeDelimiter() const noexcept { return inline_; }
    void SetInlineMathModeDelimiter(LatexInlineMathModeDelimiter value) noexcept { inline_ = value; }
    [[nodiscard]] LatexDisplayMathModeDelimiter DisplayMathModeDelimiter() const noexcept { return display_; }
    void SetDisplayMathModeDelimiter(LatexDisplayMathModeDelimiter value) noexcept { display_ = value; }
    [[nodiscard]] bool IsParseSpecialMathSymbols() const noexcept { return parseSpecialMathSymbols_; }
    void SetIsParseSpecialMathSymbols(bool value) noexcept { parseSpecialMathSymbols_ = value; }
    [[nodiscard]] bool PadInlineMathWithSpaces() const noexcept { return padInlineMath_; }
    void SetPadInlineMathWithSpaces(bool value) noexcept { padInlineMath_ = value; }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Text || saveFormat == Tarnel::SaveFormat::Markdown;
    }

private:
    LatexInlineMathModeDelimiter inline_ = LatexInlineMathModeDelimiter::Parentheses;
    LatexDisplayMathModeDelimiter display_ = LatexDisplayMathModeDelimiter::SquareBrackets;
    bool parseSpecialMathSymbols_ = true;
    bool padInlineMath_ = true;
};

}  // namespace Quiren::Tarnel::Saving
