#include "formats/wordml/NrxParaEnum.h"

#include "formats/wordml/TokenInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Detail::IsToken;
using Detail::ReadToken;
using Detail::Spelling;
using Detail::WriteToken;

// The first row of a value is the one written.
constexpr Spelling kParagraphAlignments[] = {{0, u"left"},
                                             {1, u"center"},
                                             {2, u"right"},
                                             {3, u"both"},
                                             {4, u"distribute"},
                                             {5, u"mediumKashida", u"medium-kashida"},
                                             {7, u"highKashida", u"high-kashida"},
                                             {8, u"lowKashida", u"low-kashida"},
                                             {9, u"thaiDistribute", u"thai-distribute"}};
constexpr Spelling kBaselineAlignments[] = {
    {0, u"top"}, {1, u"center"}, {2, u"baseline"}, {3, u"bottom"}, {4, u"auto"}};
constexpr Spelling kTextboxTightWraps[] = {
    {0, u"none"}, {1, u"allLines"}, {2, u"firstAndLastLine"}, {3, u"firstLineOnly"}, {4, u"lastLineOnly"}};
constexpr Spelling kDropCapPositions[] = {{0, u"none"}, {1, u"drop"}, {2, u"margin"}};
constexpr Spelling kFrameHorizontalAlignments[] = {
    {1, u"left"}, {2, u"center"}, {3, u"right"}, {4, u"inside"}, {5, u"outside"}};
constexpr Spelling kFrameVerticalAlignments[] = {{-1, u"inline"}, {1, u"top"},    {2, u"center"},
                                                 {3, u"bottom"},  {4, u"inside"}, {5, u"outside"}};
// Column (2) and Paragraph (2) share the value, so one table serves both anchors.
constexpr Spelling kAnchors[] = {{2, u"text"}, {0, u"margin"}, {1, u"page"}};
constexpr Spelling kFrameWraps[] = {{0, u"auto"},   {1, u"notBeside", u"not-beside"},
                                    {2, u"around"}, {3, u"none"},
                                    {4, u"tight"},  {5, u"through"}};
// Height and line spacing rules: AtLeast 0, Exactly 1, and Auto/Multiple 2.
constexpr Spelling kRules[] = {{0, u"atLeast", u"at-least"}, {1, u"exact"}, {2, u"auto"}};
constexpr Spelling kTabAlignments[] = {
    {0, u"left"},    {0, u"l"},   {1, u"center"}, {1, u"ctr"},          {2, u"right"}, {2, u"r"},
    {3, u"decimal"}, {3, u"dec"}, {4, u"bar"},    {6, u"num", u"list"}, {7, u"clear"}};
constexpr Spelling kTabLeaders[] = {{0, u"none"},       {1, u"dot"},   {2, u"hyphen"},
                                    {3, u"underscore"}, {4, u"heavy"}, {5, u"middleDot", u"middle-dot"}};

template <typename E>
int32_t ParaToInt(E value) {
    return static_cast<int32_t>(value);
}

// "start" and "end", which only the transitional schema allows in these places, as Left and
// Right; -1 for any other token.
int32_t ReadStartEnd(const String& token, Saving::OoxmlComplianceInfo* compliance) {
    int32_t value = IsToken(token, u"start") ? 0 : IsToken(token, u"end") ? 2 : -1;
    if (value >= 0 && compliance)
        compliance->MarkAsIsoTransitional();
    return value;
}

// Left and Right in a strict target.
String WriteStartEnd(int32_t value, bool isStrict, const String& token) {
    if (!isStrict)
        return token;
    if (value == 0)
        return String(u"start");
    if (value == 2)
        return String(u"end");
    return token;
}

}  // namespace

ParagraphAlignment NrxParaEnum::XmlToParagraphAlignment(const String& token,
                                                        Saving::OoxmlComplianceInfo* compliance) {
    const int32_t startEnd = ReadStartEnd(token, compliance);
    return static_cast<ParagraphAlignment>(startEnd >= 0 ? startEnd
                                                         : ReadToken(kParagraphAlignments, token, 0));
}

String NrxParaEnum::ParagraphAlignmentToXml(ParagraphAlignment value, bool isDocx,
                                            Saving::OoxmlCompliance compliance) {
    const bool isStrict = isDocx && compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    return WriteStartEnd(ParaToInt(value), isStrict,
                         WriteToken(kParagraphAlignments, ParaToInt(value), isDocx, u""));
}

BaselineAlignment NrxParaEnum::XmlToBaselineAlignment(const String& token) {
    return static_cast<BaselineAlignment>(ReadToken(kBaselineAlignments, token, 4));
}

String NrxParaEnum::BaselineAlignmentToXml(BaselineAlignment value) {
    return WriteToken(kBaselineAlignments, ParaToInt(value), true, u"");
}

TextboxTightWrap NrxParaEnum::XmlToTextboxTightWrap(const String& token) {
    return static_cast<TextboxTightWrap>(ReadToken(kTextboxTightWraps, token, 0));
}

String NrxParaEnum::TextboxTightWrapToXml(TextboxTightWrap value) {
    return WriteToken(kTextboxTightWraps, ParaToInt(value), true, u"");
}

DropCapPosition NrxParaEnum::XmlToDropCapPosition(const String& token) {
    return static_cast<DropCapPosition>(ReadToken(kDropCapPositions, token, 0));
}

String NrxParaEnum::DropCapPositionToXml(DropCapPosition value) {
    return WriteToken(kDropCapPositions, ParaToInt(value), true, u"");
}

Drawing::HorizontalAlignment NrxParaEnum::XmlToHorizontalAlignment(const String& token) {
    return static_cast<Drawing::HorizontalAlignment>(ReadToken(kFrameHorizontalAlignments, token, 0));
}

String NrxParaEnum::HorizontalAlignmentToXml(Drawing::HorizontalAlignment value) {
    return WriteToken(kFrameHorizontalAlignments, ParaToInt(value), true, u"");
}

Drawing::VerticalAlignment NrxParaEnum::XmlToVerticalAlignment(const String& token) {
    return static_cast<Drawing::VerticalAlignment>(ReadToken(kFrameVerticalAlignments, token, 0));
}

String NrxParaEnum::VerticalAlignmentToXml(Drawing::VerticalAlignment value) {
    return WriteToken(kFrameVerticalAlignments, ParaToInt(value), true, u"");
}

Drawing::RelativeHorizontalPosition NrxParaEnum::XmlToRelativeHorizontalPosition(const String& token) {
    return static_cast<Drawing::RelativeHorizontalPosition>(ReadToken(kAnchors, token, 2));
}

String NrxParaEnum::RelativeHorizontalPositionToXml(Drawing::RelativeHorizontalPosition value) {
    return WriteToken(kAnchors, ParaToInt(value), true, u"");
}

Drawing::RelativeVerticalPosition NrxParaEnum::XmlToRelativeVerticalPosition(const String& token) {
    return static_cast<Drawing::RelativeVerticalPosition>(ReadToken(kAnchors, token, 0));
}

String NrxParaEnum::RelativeVerticalPositionToXml(Drawing::RelativeVerticalPosition value) {
    return WriteToken(kAnchors, ParaToInt(value), true, u"");
}

Drawing::WrapType NrxParaEnum::XmlToTextFrameWrapType(const String& token) {
    return static_cast<Drawing::WrapType>(ReadToken(kFrameWraps, token, 3));
}

String NrxParaEnum::TextFrameWrapTypeToXml(Drawing::WrapType value, bool isDocx) {
    return WriteToken(kFrameWraps, ParaToInt(value), isDocx, u"");
}

HeightRule NrxParaEnum::XmlToHeightRule(const String& token) {
    return static_cast<HeightRule>(ReadToken(kRules, token, ParaToInt(HeightRule::Auto)));
}

String NrxParaEnum::HeightRuleToXml(HeightRule value, bool isDocx) {
    return WriteToken(kRules, ParaToInt(value), isDocx, u"");
}

LineSpacingRule NrxParaEnum::XmlToLineSpacingRule(const String& token) {
    return static_cast<LineSpacingRule>(ReadToken(kRules, token, ParaToInt(LineSpacingRule::AtLeast)));
}

String NrxParaEnum::LineSpacingRuleToXml(LineSpacingRule value, bool isDocx) {
    return WriteToken(kRules, ParaToInt(value), isDocx, u"");
}

TabAlignment NrxParaEnum::XmlToTabAlignment(const String& token, Saving::OoxmlComplianceInfo* compliance) {
    const int32_t startEnd = ReadStartEnd(token, compliance);
    return static_cast<TabAlignment>(
        startEnd >= 0 ? startEnd : ReadToken(kTabAlignments, token, ParaToInt(TabAlignment::Clear)));
}

String NrxParaEnum::TabAlignmentToXml(TabAlignment value, bool isDocx, bool isStrict) {
    return WriteStartEnd(ParaToInt(value), isDocx && isStrict,
                         WriteToken(kTabAlignments, ParaToInt(value), isDocx, u""));
}

TabLeader NrxParaEnum::XmlToTabLeader(const String& token) {
    return static_cast<TabLeader>(ReadToken(kTabLeaders, token, 0));
}

String NrxParaEnum::TabLeaderToXml(TabLeader value, bool isDocx) {
    return WriteToken(kTabLeaders, ParaToInt(value), isDocx, u"");
}

}  // namespace Quiren::Tarnel::WordML
