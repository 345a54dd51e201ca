#include "formats/wordml/NrxRunEnum.h"

#include <span>
#include <string_view>

#include "formats/wordml/TokenInternal.h"
#include "formats/wordml/WordColorUtil.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Detail::Spelling;

int32_t Read(std::span<const Spelling> rows, const String& token, int32_t fallback) {
    return Detail::ReadToken(rows, token, fallback);
}

String Write(std::span<const Spelling> rows, int32_t value, bool isDocx, std::u16string_view fallback) {
    return Detail::WriteToken(rows, value, isDocx, fallback);
}

constexpr Spelling kEmphasisMarks[] = {
    {1, u"dot"}, {2, u"comma"}, {3, u"circle"}, {4, u"underDot", u"under-dot"}};
constexpr Spelling kCombineBrackets[] = {{1, u"round"}, {2, u"square"}, {3, u"angle"}, {4, u"curly"}};
constexpr Spelling kThemeFonts[] = {
    {0x10001, u"majorAscii"}, {0x10002, u"majorBidi"}, {0x10003, u"majorEastAsia"}, {0x10004, u"majorHAnsi"},
    {0x20001, u"minorAscii"}, {0x20002, u"minorBidi"}, {0x20003, u"minorEastAsia"}, {0x20004, u"minorHAnsi"}};
constexpr Spelling kHints[] = {{1, u"eastAsia", u"fareast"}, {2, u"cs"}};
constexpr Spelling kLineBreakClears[] = {{0, u"none"}, {1, u"left"}, {2, u"right"}, {3, u"all"}};
constexpr Spelling kBreaks[] = {{11, u"textWrapping", u"text-wrapping"}, {12, u"page"}, {14, u"column"}};
constexpr Spelling kTextEffects[] = {{1, u"lights"},
                                     {2, u"blinkBackground", u"blink-background"},
                                     {3, u"sparkle"},
                                     {4, u"antsBlack", u"ants-black"},
                                     {5, u"antsRed", u"ants-red"},
                                     {6, u"shimmer"}};
constexpr Spelling kUnderlines[] = {
    {1, u"single"},
    {2, u"words"},
    {3, u"double"},
    {4, u"dotted"},
    {6, u"thick"},
    {7, u"dash"},
    {9, u"dotDash", u"dot-dash"},
    {10, u"dotDotDash", u"dot-dot-dash"},
    {11, u"wave"},
    {20, u"dottedHeavy", u"dotted-heavy"},
    {23, u"dashedHeavy", u"dashed-heavy"},
    {25, u"dashDotHeavy", u"dash-dot-heavy"},
    {26, u"dashDotDotHeavy", u"dash-dot-dot-heavy"},
    {27, u"wavyHeavy", u"wavy-heavy"},
    {39, u"dashLong", u"dash-long"},
    {43, u"wavyDouble", u"wavy-double"},
    {55, u"dashLongHeavy", u"dash-long-heavy"},
};
constexpr Spelling kHighlights[] = {
    {1, u"black"},
    {2, u"blue"},
    {3, u"cyan"},
    {4, u"green"},
    {5, u"magenta"},
    {6, u"red"},
    {7, u"yellow"},
    {8, u"white"},
    {9, u"darkBlue", u"dark-blue"},
    {10, u"darkCyan", u"dark-cyan"},
    {11, u"darkGreen", u"dark-green"},
    {12, u"darkMagenta", u"dark-magenta"},
    {13, u"darkRed", u"dark-red"},
    {14, u"darkYellow", u"dark-yellow"},
    {15, u"darkGray", u"dark-gray"},
    {16, u"lightGray", u"light-gray"},
};
constexpr Spelling kVerticalAlignments[] = {{0, u"baseline"}, {1, u"superscript"}, {2, u"subscript"}};
constexpr Spelling kHyphenRules[] = {
    {0, u"none"},          {1, u"normal"},       {2, u"add-before"},       {3, u"change-before"},
    {4, u"delete-before"}, {5, u"change-after"}, {6, u"delete-and-change"}};
constexpr Spelling kRubyAlignments[] = {{0, u"center"},          {1, u"distributeLetter"},
                                        {2, u"distributeSpace"}, {3, u"left"},
                                        {4, u"right"},           {5, u"rightVertical"}};

template <typename E>
int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

}  // namespace

EmphasisMark NrxRunEnum::XmlToEmphasisMark(const String& token) {
    return static_cast<EmphasisMark>(Read(kEmphasisMarks, token, 0));
}

String NrxRunEnum::EmphasisMarkToXml(EmphasisMark value, bool isDocx) {
    return Write(kEmphasisMarks, ToInt(value), isDocx, u"");
}

int32_t NrxRunEnum::XmlToCombineBrackets(const String& token) {
    return Read(kCombineBrackets, token, 0);
}

String NrxRunEnum::CombineBracketsToXml(int32_t value) {
    return Write(kCombineBrackets, value, true, u"");
}

Themes::ThemeFontCore NrxRunEnum::XmlToThemeFont(const String& token) {
    return static_cast<Themes::ThemeFontCore>(Read(kThemeFonts, token, 0));
}

String NrxRunEnum::ThemeFontToXml(Themes::ThemeFontCore value) {
    return Write(kThemeFonts, ToInt(value), true, u"");
}

int32_t NrxRunEnum::XmlToHint(const String& token) {
    return Read(kHints, token, 0);
}

String NrxRunEnum::HintToXml(int32_t value, bool isDocx) {
    return Write(kHints, value, isDocx, u"default");
}

LineBreakClear NrxRunEnum::XmlToLineBreakClear(const String& token) {
    return static_cast<LineBreakClear>(Read(kLineBreakClears, token, 0));
}

String NrxRunEnum::LineBreakClearToXml(LineBreakClear value) {
    return Write(kLineBreakClears, ToInt(value), true, u"");
}

char16_t NrxRunEnum::XmlToBreak(const String& token) {
    return static_cast<char16_t>(Read(kBreaks, token, u' '));
}

String NrxRunEnum::BreakToXml(char16_t value, bool isDocx) {
    return Write(kBreaks, value, isDocx, u"");
}

TextEffect NrxRunEnum::XmlToTextEffect(const String& token) {
    return static_cast<TextEffect>(Read(kTextEffects, token, 0));
}

String NrxRunEnum::TextEffectToXml(TextEffect value, bool isDocx) {
    return Write(kTextEffects, ToInt(value), isDocx, u"none");
}

Underline NrxRunEnum::XmlToUnderline(const String& token) {
    return static_cast<Underline>(Read(kUnderlines, token, 0));
}

String NrxRunEnum::UnderlineToXml(Underline value, bool isDocx) {
    return Write(kUnderlines, ToInt(value), isDocx, u"none");
}

Quiren::Drawing::DrColor NrxRunEnum::XmlToHighlight(const String& token) {
    return WordColorUtil::Word97ColorToColor(Read(kHighlights, token, 0));
}

String NrxRunEnum::HighlightToXml(Quiren::Drawing::DrColor color, bool isDocx) {
    return Write(kHighlights, WordColorUtil::ColorToWord97Color(color), isDocx, u"none");
}

RunVerticalAlignment NrxRunEnum::XmlToRunVerticalAlignment(const String& token) {
    return static_cast<RunVerticalAlignment>(Read(kVerticalAlignments, token, 0));
}

String NrxRunEnum::RunVerticalAlignmentToXml(RunVerticalAlignment value) {
    return Write(kVerticalAlignments, ToInt(value), true, u"baseline");
}

HyphenRule NrxRunEnum::XmlToHyphenRule(const String& token) {
    return static_cast<HyphenRule>(Read(kHyphenRules, token, 0));
}

String NrxRunEnum::HyphenRuleToXml(HyphenRule value) {
    return Write(kHyphenRules, ToInt(value), true, u"none");
}

int32_t NrxRunEnum::XmlToRubyAlignment(const String& token) {
    return Read(kRubyAlignments, token, 0);
}

String NrxRunEnum::RubyAlignmentToXml(int32_t value) {
    return Write(kRubyAlignments, value, true, u"center");
}

}  // namespace Quiren::Tarnel::WordML
