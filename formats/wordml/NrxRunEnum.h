// Run-level model values to the attribute tokens of WordprocessingML and back, for both DOCX and
// WordprocessingML 2003: where the two spell a token differently, writers take an is-DOCX flag and
// readers accept both spellings. Nothing fails: unknown or null tokens read as the vocabulary's
// default, values without a token write its fixed text ("" means: write no attribute).
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "model/formatting/EmphasisMark.h"
#include "model/formatting/HyphenRule.h"
#include "model/formatting/LineBreakClear.h"
#include "model/formatting/RunVerticalAlignment.h"
#include "model/formatting/TextEffect.h"
#include "model/formatting/Underline.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel::WordML {

class NrxRunEnum {
public:
    NrxRunEnum() = delete;

    [[nodiscard]] static EmphasisMark XmlToEmphasisMark(const String& token);
    [[nodiscard]] static String EmphasisMarkToXml(EmphasisMark value, bool isDocx);
    [[nodiscard]] static int32_t XmlToCombineBrackets(const String& token);
    [[nodiscard]] static String CombineBracketsToXml(int32_t value);
    [[nodiscard]] static Themes::ThemeFontCore XmlToThemeFont(const String& token);
    [[nodiscard]] static String ThemeFontToXml(Themes::ThemeFontCore value);
    [[nodiscard]] static int32_t XmlToHint(const String& token);
    [[nodiscard]] static String HintToXml(int32_t value, bool isDocx);
    [[nodiscard]] static LineBreakClear XmlToLineBreakClear(const String& token);
    [[nodiscard]] static String LineBreakClearToXml(LineBreakClear value);
    // The character the break becomes: 11, 12 or 14; 32 for anything else.
    [[nodiscard]] static char16_t XmlToBreak(const String& token);
    [[nodiscard]] static String BreakToXml(char16_t value, bool isDocx);
    [[nodiscard]] static TextEffect XmlToTextEffect(const String& token);
    [[nodiscard]] static String TextEffectToXml(TextEffect value, bool isDocx);
    [[nodiscard]] static Underline XmlToUnderline(const String& token);
    [[nodiscard]] static String UnderlineToXml(Underline value, bool isDocx);
    // Through the Word 97 colour index: unknown tokens give the automatic colour; a colour whose
    // nearest index is 0 writes "none".
    [[nodiscard]] static Quiren::Drawing::DrColor XmlToHighlight(const String& token);
    [[nodiscard]] static String HighlightToXml(Quiren::Drawing::DrColor color, bool isDocx);
    [[nodiscard]] static RunVerticalAlignment XmlToRunVerticalAlignment(const String& token);
    [[nodiscard]] static String RunVerticalAlignmentToXml(RunVerticalAlignment value);
    [[nodiscard]] static HyphenRule XmlToHyphenRule(const String& token);
    [[nodiscard]] static String HyphenRuleToXml(HyphenRule value);
    [[nodiscard]] static int32_t XmlToRubyAlignment(const String& token);
    [[nodiscard]] static String RubyAlignmentToXml(int32_t value);
};

}  // namespace Quiren::Tarnel::WordML
