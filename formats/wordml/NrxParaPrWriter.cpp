#include "formats/wordml/NrxParaPrWriter.h"

#include <algorithm>
#include <array>

#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxParaEnum.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/WordUtil.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Revisions::ParagraphNumberRevision;

// The keys that make a paragraph a frame (the wrap type alone does not).
constexpr std::array<int32_t, 13> kParaFramedKeys = {
    ParaPr::kDropCapPosition,
    ParaPr::kDropCapLinesToDrop,
    ParaPr::kFrameWidth,
    ParaPr::kFrameHeight,
    ParaPr::kFrameHorizontalDistanceFromText,
    ParaPr::kFrameVerticalDistanceFromText,
    ParaPr::kFrameRelativeVerticalPosition,
    ParaPr::kFrameRelativeHorizontalPosition,
    ParaPr::kFrameLeft,
    ParaPr::kFrameHorizontalAlignment,
    ParaPr::kFrameTop,
    ParaPr::kFrameVerticalAlignment,
    ParaPr::kFrameLockAnchor,
};

// The lowest tab position the markup takes.
constexpr int32_t kMinTabPosition = -31680;

// Keys that have an element or attribute below; only these count as content.
bool IsWrittenParaKey(int32_t key) {
    switch (key) {
        case ParaPr::kIstd:
        case ParaPr::kAlignment:
        case ParaPr::kNoSpaceBetweenSameStyle:
        case ParaPr::kKeepTogether:
        case ParaPr::kKeepWithNext:
        case ParaPr::kPageBreakBefore:
        case ParaPr::kFarEastLineBreakControl:
        case ParaPr::kWordWrap:
        case ParaPr::kHangingPunctuation:
        case ParaPr::kTopLinePunctuation:
        case ParaPr::kListLevel:
        case ParaPr::kListId:
        case ParaPr::kNumberRevision:
        case ParaPr::kSuppressLineNumbers:
        case ParaPr::kTabStops:
        case ParaPr::kMirrorIndents:
        case ParaPr::kRightIndent:
        case ParaPr::kCharacterUnitRightIndent:
        case ParaPr::kLeftIndent:
        case ParaPr::kCharacterUnitLeftIndent:
        case ParaPr::kFirstLineIndent:
        case ParaPr::kCharacterUnitFirstLineIndent:
        case ParaPr::kSpaceBefore:
        case ParaPr::kLineUnitBefore:
        case ParaPr::kSpaceBeforeAuto:
        case ParaPr::kSpaceAfter:
        case ParaPr::kLineUnitAfter:
        case ParaPr::kSpaceAfterAuto:
        case ParaPr::kAddSpaceBetweenFarEastAndAlpha:
        case ParaPr::kAddSpaceBetweenFarEastAndDigit:
        case ParaPr::kSnapToGrid:
        case ParaPr::kAdjustRightIndent:
        case ParaPr::kOutlineLevel:
        case ParaPr::kFrameWrapType:
        case ParaPr::kBorderTop:
        case ParaPr::kBorderLeft:
        case ParaPr::kBorderBottom:
        case ParaPr::kBorderRight:
        case ParaPr::kBorderBetween:
        case ParaPr::kBorderBar:
        case ParaPr::kSuppressAutoHyphens:
        case ParaPr::kShading:
        case ParaPr::kWidowControl:
        case ParaPr::kFrameTextOrientation:
        case ParaPr::kBaselineAlignment:
        case ParaPr::kBidi:
        case ParaPr::kHtmlBlockId:
        case ParaPr::kTextboxTightWrap:
        case ParaPr::kLineSpacing:
        case ParaPr::kFrameSuppressOverlap:
        case ParaPr::kCollapsed:
            return true;
        default:
            return std::find(kParaFramedKeys.begin(), kParaFramedKeys.end(), key) != kParaFramedKeys.end();
    }
}

// What the walk over the collection decided, for the writing that follows.
struct ParaPrPlan {
    bool counted = false;
    // Null when no style is written.
    String styleId;
    // The numbering revision to write, or null.
    const ParagraphNumberRevision* numberRevision = nullptr;
};

bool IsInheritedOnly(const AttrValue& value) {
    if (const auto* border = value.As<Border>())
        return border->IsInherited();
    if (const auto* shading = value.As<Shading>())
        return shading->IsInherited();
    return false;
}

// The identifier of the paragraph's style, or null; whether it counts.
bool PlanParaStyle(int32_t istd, INrxWriterContext& context, String& styleId) {
    if (istd <= 0 || !WordUtil::IsValidIstd(istd))
        return false;
    styleId = context.GetStyleId(istd);
    if (styleId.IsNull())
        return true;
    // A list style is reached through the list, and the styles part names no style in pPr.
    const DocumentBase* document = context.Document();
    const Style* style = document && document->Styles() ? document->Styles()->GetByIstd(istd) : nullptr;
    if ((style && style->Type() == StyleType::List) || context.Builder().IsStylesBuilder()) {
        styleId = String();
        return false;
    }
    return true;
}

ParaPrPlan PlanParaPr(const ParaPr& paraPr, INrxWriterContext& context, bool insideChange) {
    ParaPrPlan plan;
    for (int32_t i = 0; i < paraPr.Count(); ++i) {
        const int32_t key = paraPr.GetKey(i);
        const AttrValue value = paraPr.GetByIndex(i);
        bool counts = IsWrittenParaKey(key);
        if (key == ParaPr::kIstd) {
            counts = PlanParaStyle(value.AsInt32(), context, plan.styleId);
        } else if (key == ParaPr::kNumberRevision) {
            const auto* revision = value.As<ParagraphNumberRevision>();
            if (!insideChange) {
                counts = revision && revision->IsActive();
                plan.numberRevision = counts ? revision : nullptr;
            }
        } else if (counts && IsInheritedOnly(value)) {
            counts = false;
        }
        plan.counted = plan.counted || counts;
    }
    return plan;
}

// Readers of the direct values; absent keys give the null value, which the builder skips.
NrxXmlValue ParaInt(const ParaPr& paraPr, int32_t key) {
    const AttrValue value = paraPr.GetDirectAttr(key);
    return value.IsNull() ? NrxXmlValue() : NrxXmlValue(value.AsInt32());
}

NrxXmlValue ParaNonZeroInt(const ParaPr& paraPr, int32_t key) {
    const AttrValue value = paraPr.GetDirectAttr(key);
    return value.IsNull() || value.AsInt32() == 0 ? NrxXmlValue() : NrxXmlValue(value.AsInt32());
}

NrxXmlValue ParaFlag(const ParaPr& paraPr, int32_t key) {
    const AttrValue value = paraPr.GetDirectAttr(key);
    return value.IsNull() ? NrxXmlValue() : NrxXmlValue(value.AsBool());
}

// The token of an enumeration value, or null.
template <typename E, typename ToXml>
NrxXmlValue ParaToken(const ParaPr& paraPr, int32_t key, ToXml toXml) {
    const AttrValue value = paraPr.GetDirectAttr(key);
    return value.IsNull() ? NrxXmlValue() : NrxXmlValue(toXml(value.AsEnum<E>()));
}

// The first-line form (0 and up) or the hanging form (negative, written as its magnitude).
NrxXmlValue ParaFirstLine(const ParaPr& paraPr, int32_t key, bool hanging) {
    const AttrValue value = paraPr.GetDirectAttr(key);
    if (value.IsNull() || (value.AsInt32() < 0) != hanging)
        return {};
    return hanging ? -static_cast<int64_t>(value.AsInt32()) : static_cast<int64_t>(value.AsInt32());
}

String ParaName(bool isDocx, const String& docx, const String& wml) {
    return isDocx ? docx : wml;
}

void WriteParaFrame(const ParaPr& paraPr, INrxWriterContext& context) {
    const bool docx = context.IsDocx();
    const auto* height = paraPr.GetDirectAttr(ParaPr::kFrameHeight).As<Height>();
    // Named, so the list copies them (see WriteParaSpacing).
    const NrxXmlValue dropCap =
        ParaToken<DropCapPosition>(paraPr, ParaPr::kDropCapPosition, NrxParaEnum::DropCapPositionToXml);
    const NrxXmlValue lines = ParaInt(paraPr, ParaPr::kDropCapLinesToDrop);
    const NrxXmlValue width = ParaInt(paraPr, ParaPr::kFrameWidth);
    const NrxXmlValue heightValue = height ? NrxXmlValue(height->Value()) : NrxXmlValue();
    const NrxXmlValue heightRule =
        height ? NrxXmlValue(NrxParaEnum::HeightRuleToXml(height->Rule(), docx)) : NrxXmlValue();
    const NrxXmlValue hSpace = ParaInt(paraPr, ParaPr::kFrameHorizontalDistanceFromText);
    const NrxXmlValue vSpace = ParaInt(paraPr, ParaPr::kFrameVerticalDistanceFromText);
    const NrxXmlValue wrap = ParaToken<Drawing::WrapType>(
        paraPr, ParaPr::kFrameWrapType,
        [docx](Drawing::WrapType value) { return NrxParaEnum::TextFrameWrapTypeToXml(value, docx); });
    const NrxXmlValue vAnchor = ParaToken<Drawing::RelativeVerticalPosition>(
        paraPr, ParaPr::kFrameRelativeVerticalPosition, NrxParaEnum::RelativeVerticalPositionToXml);
    const NrxXmlValue hAnchor = ParaToken<Drawing::RelativeHorizontalPosition>(
        paraPr, ParaPr::kFrameRelativeHorizontalPosition, NrxParaEnum::RelativeHorizontalPositionToXml);
    const NrxXmlValue x = ParaNonZeroInt(paraPr, ParaPr::kFrameLeft);
    const NrxXmlValue xAlign = ParaToken<Drawing::HorizontalAlignment>(
        paraPr, ParaPr::kFrameHorizontalAlignment, NrxParaEnum::HorizontalAlignmentToXml);
    const NrxXmlValue y = ParaNonZeroInt(paraPr, ParaPr::kFrameTop);
    const NrxXmlValue yAlign = ParaToken<Drawing::VerticalAlignment>(paraPr, ParaPr::kFrameVerticalAlignment,
                                                                     NrxParaEnum::VerticalAlignmentToXml);
    const NrxXmlValue anchorLock = ParaFlag(paraPr, ParaPr::kFrameLockAnchor);
    context.Builder().WriteElementWithAttributes(
        u"w:framePr", {{ParaName(docx, u"w:dropCap", u"w:drop-cap"), dropCap},
                       {String(u"w:lines"), lines},
                       {String(u"w:w"), width},
                       {String(u"w:h"), heightValue},
                       {ParaName(docx, u"w:hRule", u"w:h-rule"), heightRule},
                       {ParaName(docx, u"w:hSpace", u"w:hspace"), hSpace},
                       {ParaName(docx, u"w:vSpace", u"w:vspace"), vSpace},
                       {String(u"w:wrap"), wrap},
                       {ParaName(docx, u"w:vAnchor", u"w:vanchor"), vAnchor},
                       {ParaName(docx, u"w:hAnchor", u"w:hanchor"), hAnchor},
                       {String(u"w:x"), x},
                       {ParaName(docx, u"w:xAlign", u"w:x-align"), xAlign},
                       {String(u"w:y"), y},
                       {ParaName(docx, u"w:yAlign", u"w:y-align"), yAlign},
                       {ParaName(docx, u"w:anchorLock", u"w:anchor-lock"), anchorLock}});
}

void WriteParaNumbering(const ParaPr& paraPr, const ParaPrPlan& plan, INrxWriterContext& context) {
    const bool docx = context.IsDocx();
    const String labelText = docx ? String() : context.CurrentParagraphListLabelString();
    const String labelFont = docx ? String() : context.CurrentParagraphListLabelFontName();
    if (!paraPr.ContainsKey(ParaPr::kListLevel) && !paraPr.ContainsKey(ParaPr::kListId) &&
        !plan.numberRevision && labelText.IsEmpty() && labelFont.IsEmpty())
        return;
    NrxXmlBuilder& b = context.Builder();
    b.StartElement(ParaName(docx, u"w:numPr", u"w:listPr"));
    b.WriteVal(u"w:ilvl", ParaInt(paraPr, ParaPr::kListLevel));
    b.WriteVal(ParaName(docx, u"w:numId", u"w:ilfo"), ParaInt(paraPr, ParaPr::kListId));
    b.WriteVal(u"wx:t", labelText);
    b.WriteVal(u"wx:font", labelFont);
    if (plan.numberRevision)
        b.WriteRevision(*plan.numberRevision, context.GetNextAnnotationId());
    b.EndElement();
}

void WriteParaSpacing(const ParaPr& paraPr, INrxWriterContext& context) {
    const bool docx = context.IsDocx();
    const auto* line = paraPr.GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>();
    // Named, so the list copies them: GCC 12 takes the move of a variant temporary for a read of
    // uninitialised memory.
    const NrxXmlValue before = ParaInt(paraPr, ParaPr::kSpaceBefore);
    const NrxXmlValue beforeLines = ParaInt(paraPr, ParaPr::kLineUnitBefore);
    const NrxXmlValue beforeAuto = ParaFlag(paraPr, ParaPr::kSpaceBeforeAuto);
    const NrxXmlValue after = ParaInt(paraPr, ParaPr::kSpaceAfter);
    const NrxXmlValue afterLines = ParaInt(paraPr, ParaPr::kLineUnitAfter);
    const NrxXmlValue afterAuto = ParaFlag(paraPr, ParaPr::kSpaceAfterAuto);
    const NrxXmlValue lineValue = line ? NrxXmlValue(line->Value()) : NrxXmlValue();
    const NrxXmlValue lineRule =
        line ? NrxXmlValue(NrxParaEnum::LineSpacingRuleToXml(line->Rule(), docx)) : NrxXmlValue();
    context.Builder().WriteElementWithAttributes(
        u"w:spacing", {{String(u"w:before"), before},
                       {ParaName(docx, u"w:beforeLines", u"w:before-lines"), beforeLines},
                       {ParaName(docx, u"w:beforeAutospacing", u"w:before-autospacing"), beforeAuto},
                       {String(u"w:after"), after},
                       {ParaName(docx, u"w:afterLines", u"w:after-lines"), afterLines},
                       {ParaName(docx, u"w:afterAutospacing", u"w:after-autospacing"), afterAuto},
                       {String(u"w:line"), lineValue},
                       {ParaName(docx, u"w:lineRule", u"w:line-rule"), lineRule}});
}

void WriteParaIndents(const ParaPr& paraPr, INrxWriterContext& context) {
    const bool docx = context.IsDocx();
    const bool strict = docx && context.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    context.Builder().WriteElementWithAttributes(
        u"w:ind",
        {{strict ? String(u"w:start") : String(u"w:left"), ParaInt(paraPr, ParaPr::kLeftIndent)},
         {strict ? String(u"w:end") : String(u"w:right"), ParaInt(paraPr, ParaPr::kRightIndent)},
         {String(u"w:hanging"), ParaFirstLine(paraPr, ParaPr::kFirstLineIndent, true)},
         {ParaName(docx, u"w:firstLine", u"w:first-line"),
          ParaFirstLine(paraPr, ParaPr::kFirstLineIndent, false)},
         {ParaName(docx, u"w:leftChars", u"w:left-chars"), ParaInt(paraPr, ParaPr::kCharacterUnitLeftIndent)},
         {ParaName(docx, u"w:rightChars", u"w:right-chars"),
          ParaInt(paraPr, ParaPr::kCharacterUnitRightIndent)},
         {ParaName(docx, u"w:hangingChars", u"w:hanging-chars"),
          ParaFirstLine(paraPr, ParaPr::kCharacterUnitFirstLineIndent, true)},
         {ParaName(docx, u"w:firstLineChars", u"w:first-line-chars"),
          ParaFirstLine(paraPr, ParaPr::kCharacterUnitFirstLineIndent, false)}});
}

void WriteParaBordersAndShading(const ParaPr& paraPr, INrxWriterContext& context) {
    NrxXmlBuilder& b = context.Builder();
    const auto border = [&](int32_t key) { return paraPr.GetDirectAttr(key).As<Border>(); };
    b.WriteBorders(u"w:pBdr", {{String(u"w:top"), border(ParaPr::kBorderTop)},
                               {String(u"w:left"), border(ParaPr::kBorderLeft)},
                               {String(u"w:bottom"), border(ParaPr::kBorderBottom)},
                               {String(u"w:right"), border(ParaPr::kBorderRight)},
                               {String(u"w:between"), border(ParaPr::kBorderBetween)},
                               {String(u"w:bar"), border(ParaPr::kBorderBar)}});
    if (const auto* shading = paraPr.GetDirectAttr(ParaPr::kShading).As<Shading>())
        b.WriteShd(*shading);
}

// The tail of the element, from "w:mirrorIndents" on, where the dialects differ most.
void WriteParaDialectTail(const ParaPr& paraPr, INrxWriterContext& context) {
    NrxXmlBuilder& b = context.Builder();
    const AttrValue mirror = paraPr.GetDirectAttr(ParaPr::kMirrorIndents);
    if (!mirror.IsNull()) {
        if (context.IsDocx())
            b.WriteVal(u"w:mirrorIndents", mirror.AsBool());
        else
            context.Warn(WarningType::MinorFormattingLoss, u"MirrorIndents is not supported in WordML.");
    }
    const AttrValue collapsed = paraPr.GetDirectAttr(ParaPr::kCollapsed);
    if (context.IsDocx() && !collapsed.IsNull() && collapsed.AsBool() &&
        context.Compliance() != Saving::OoxmlCompliance::Ecma376_2006) {
        b.StartElement(u"w15:collapsed");
        b.EndElement();
    }
}

void WriteParaElements(const ParaPr& paraPr, const ParaPrPlan& plan, INrxWriterContext& context) {
    NrxXmlBuilder& b = context.Builder();
    const bool docx = context.IsDocx();
    const auto flag = [&](const String& name, int32_t key) { b.WriteVal(name, ParaFlag(paraPr, key)); };
    if (!plan.styleId.IsNull())
        b.WriteVal(u"w:pStyle", plan.styleId);
    b.WriteVal(u"w:textboxTightWrap", ParaToken<TextboxTightWrap>(paraPr, ParaPr::kTextboxTightWrap,
                                                                  NrxParaEnum::TextboxTightWrapToXml));
    b.WriteVal(u"w:divId", ParaInt(paraPr, ParaPr::kHtmlBlockId));
    flag(u"w:keepNext", ParaPr::kKeepWithNext);
    flag(u"w:keepLines", ParaPr::kKeepTogether);
    flag(u"w:pageBreakBefore", ParaPr::kPageBreakBefore);
    WriteParaFrame(paraPr, context);
    flag(u"w:widowControl", ParaPr::kWidowControl);
    WriteParaNumbering(paraPr, plan, context);
    flag(ParaName(docx, u"w:suppressLineNumbers", u"w:supressLineNumbers"), ParaPr::kSuppressLineNumbers);
    WriteParaBordersAndShading(paraPr, context);
    NrxParaPrWriter::WriteTabs(paraPr.GetDirectAttr(ParaPr::kTabStops).As<TabStopCollection>(), context);
    flag(u"w:suppressAutoHyphens", ParaPr::kSuppressAutoHyphens);
    flag(u"w:kinsoku", ParaPr::kFarEastLineBreakControl);
    flag(u"w:wordWrap", ParaPr::kWordWrap);
    flag(u"w:overflowPunct", ParaPr::kHangingPunctuation);
    flag(u"w:topLinePunct", ParaPr::kTopLinePunctuation);
    flag(u"w:autoSpaceDE", ParaPr::kAddSpaceBetweenFarEastAndAlpha);
    flag(u"w:autoSpaceDN", ParaPr::kAddSpaceBetweenFarEastAndDigit);
    flag(u"w:bidi", ParaPr::kBidi);
    flag(u"w:adjustRightInd", ParaPr::kAdjustRightIndent);
    flag(u"w:snapToGrid", ParaPr::kSnapToGrid);
    WriteParaSpacing(paraPr, context);
    WriteParaIndents(paraPr, context);
    flag(u"w:contextualSpacing", ParaPr::kNoSpaceBetweenSameStyle);
    flag(u"w:suppressOverlap", ParaPr::kFrameSuppressOverlap);
    const Saving::OoxmlCompliance compliance = context.Compliance();
    b.WriteVal(u"w:jc",
               ParaToken<ParagraphAlignment>(paraPr, ParaPr::kAlignment, [&](ParagraphAlignment value) {
                   return NrxParaEnum::ParagraphAlignmentToXml(value, docx, compliance);
               }));
    b.WriteVal(u"w:textDirection",
               ParaToken<TextOrientation>(paraPr, ParaPr::kFrameTextOrientation, [&](TextOrientation value) {
                   return StyleConvertUtil::TextOrientationToXml(value, docx, compliance);
               }));
    b.WriteVal(u"w:textAlignment", ParaToken<BaselineAlignment>(paraPr, ParaPr::kBaselineAlignment,
                                                                NrxParaEnum::BaselineAlignmentToXml));
    const AttrValue outline = paraPr.GetDirectAttr(ParaPr::kOutlineLevel);
    if (!outline.IsNull())
        b.WriteVal(u"w:outlineLvl", static_cast<int32_t>(outline.AsEnum<OutlineLevel>()));
    WriteParaDialectTail(paraPr, context);
}

}  // namespace

void NrxParaPrWriter::Write(ParaPr* paraPr, INrxWriterContext& context) {
    if (WriteStart(paraPr, context))
        context.Builder().EndElement();
}

bool NrxParaPrWriter::WriteStart(ParaPr* paraPr, INrxWriterContext& context) {
    if (!paraPr || paraPr->Count() == 0)
        return false;
    FormatRevision* revision = paraPr->FormatRevision();
    if (!revision)
        return WriteProps(*paraPr, true, context, false);
    NrxXmlBuilder& b = context.Builder();
    b.StartElement(u"w:pPr");
    Ref<ParaPr> accepted = AttrCollection::Clone(*paraPr);
    accepted->AcceptFormatRevision();
    WriteProps(*accepted, false, context, false);
    b.WriteRevisionStart(*revision, u"w:pPrChange", context.GetNextAnnotationId());
    b.StartElement(u"w:pPr");
    WriteProps(*paraPr, false, context, true);
    b.EndElement();
    b.WriteRevisionEnd();
    return true;
}

bool NrxParaPrWriter::WriteProps(ParaPr& paraPr, bool openElement, INrxWriterContext& context,
                                 bool insideChange) {
    ClearFramePropertiesIfNotFramed(paraPr);
    const ParaPrPlan plan = PlanParaPr(paraPr, context, insideChange);
    if (!plan.counted)
        return false;
    if (openElement)
        context.Builder().StartElement(u"w:pPr");
    WriteParaElements(paraPr, plan, context);
    return true;
}

void NrxParaPrWriter::ClearFramePropertiesIfNotFramed(ParaPr& paraPr) {
    const AttrValue wrap = paraPr.GetDirectAttr(ParaPr::kFrameWrapType);
    if (wrap.IsNull() || wrap.AsEnum<Drawing::WrapType>() != Drawing::WrapType::Inline)
        return;
    for (int32_t key : kParaFramedKeys) {
        if (paraPr.ContainsKey(key))
            return;
    }
    paraPr.Remove(ParaPr::kFrameWrapType);
}

void NrxParaPrWriter::WriteTabs(const TabStopCollection* tabs, INrxWriterContext& context) {
    if (!tabs || tabs->Count() == 0)
        return;
    const bool docx = context.IsDocx();
    const bool strict = context.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    NrxXmlBuilder& b = context.Builder();
    b.StartElement(u"w:tabs");
    for (int32_t i = 0; i < tabs->Count(); ++i) {
        const Ref<TabStop> tab = tabs->Item(i);
        const String leader = NrxParaEnum::TabLeaderToXml(tab->Leader(), docx);
        b.StartElement(u"w:tab");
        b.WriteAttribute(u"w:val", NrxParaEnum::TabAlignmentToXml(tab->Alignment(), docx, strict));
        if (leader != u"none")
            b.WriteAttribute(u"w:leader", leader);
        b.WriteAttribute(u"w:pos", std::max(tab->PositionTwips(), kMinTabPosition));
        b.EndElement();
    }
    b.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
