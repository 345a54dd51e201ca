#include "formats/wordml/NrxParaPrReaderBase.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "base/core/Format.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxParaEnum.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Border.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/styles/StyleType.h"

namespace Quiren::Tarnel::WordML {

namespace {

// The on/off children of "pPr" and their keys; "supressLineNumbers" is the 2003 dialect's spelling.
struct ParaOnOffElement {
    std::u16string_view name;
    int32_t key;
};
constexpr std::array<ParaOnOffElement, 20> kParaOnOffElements = {{
    {u"keepNext", ParaPr::kKeepWithNext},
    {u"keepLines", ParaPr::kKeepTogether},
    {u"pageBreakBefore", ParaPr::kPageBreakBefore},
    {u"widowControl", ParaPr::kWidowControl},
    {u"suppressLineNumbers", ParaPr::kSuppressLineNumbers},
    {u"supressLineNumbers", ParaPr::kSuppressLineNumbers},
    {u"suppressAutoHyphens", ParaPr::kSuppressAutoHyphens},
    {u"kinsoku", ParaPr::kFarEastLineBreakControl},
    {u"wordWrap", ParaPr::kWordWrap},
    {u"overflowPunct", ParaPr::kHangingPunctuation},
    {u"topLinePunct", ParaPr::kTopLinePunctuation},
    {u"autoSpaceDE", ParaPr::kAddSpaceBetweenFarEastAndAlpha},
    {u"autoSpaceDN", ParaPr::kAddSpaceBetweenFarEastAndDigit},
    {u"bidi", ParaPr::kBidi},
    {u"adjustRightInd", ParaPr::kAdjustRightIndent},
    {u"snapToGrid", ParaPr::kSnapToGrid},
    {u"contextualSpacing", ParaPr::kNoSpaceBetweenSameStyle},
    {u"mirrorIndents", ParaPr::kMirrorIndents},
    {u"suppressOverlap", ParaPr::kFrameSuppressOverlap},
    {u"collapsed", ParaPr::kCollapsed},
}};

constexpr std::array<ParaOnOffElement, 6> kParaBorderElements = {{
    {u"top", ParaPr::kBorderTop},
    {u"left", ParaPr::kBorderLeft},
    {u"bottom", ParaPr::kBorderBottom},
    {u"right", ParaPr::kBorderRight},
    {u"between", ParaPr::kBorderBetween},
    {u"bar", ParaPr::kBorderBar},
}};

// Calls `visit` with the local name of each attribute of the current element, the reader standing
// on the attribute; namespace declarations are passed over. Back on the element afterwards.
template <typename Visit>
void ForEachParaAttribute(NrxXmlReader& xml, Visit visit) {
    xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        if (xml.Name() == u"xmlns")
            continue;
        visit(xml.LocalName().View());
    }
    xml.MoveToElement();
}

void SetParaInt(AttrCollection& attrs, int32_t key, int32_t value) {
    attrs.SetAttr(key, AttrValue::FromInt32(value));
}

// A hanging indent is stored as a negative first-line indent; the one value without a negative
// (a length that did not convert) is kept rather than overflowing.
int32_t NegateIndent(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? value : -value;
}

void MarkParaTransitional(Saving::OoxmlComplianceInfo* compliance) {
    if (compliance)
        compliance->MarkAsIsoTransitional();
}

}  // namespace

bool NrxParaPrReaderBase::Read(NrxDocumentReaderBase& reader, ParaPr& paraPr, RunPr& runPr) {
    if (reader.LoadOptions().SkipFormatting())
        return ReadSectPrAndTextIfExist(reader, runPr);
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    ComplianceInfo* compliance = reader.ComplianceInfo();
    bool hasSectPr = false;
    // Handlers that read only attributes leave the element's content in place: an element nested
    // in such a child is met next as if it were a child of "pPr".
    while (xml.ReadChild(u"pPr")) {
        const String name = xml.LocalName();
        const std::u16string_view n = name.View();
        if (ReadOnOff(name, xml, paraPr)) {
            if (n == u"collapsed" && compliance)
                compliance->SetIsDocxExtensions(true);
        } else if (n == u"pStyle") {
            ReadParagraphStyle(reader, paraPr);
        } else if (n == u"jc") {
            paraPr.SetAttr(ParaPr::kAlignment, AttrValue::FromEnum(NrxParaEnum::XmlToParagraphAlignment(
                                                   xml.ReadVal(), compliance)));
        } else if (n == u"textAlignment") {
            paraPr.SetAttr(ParaPr::kBaselineAlignment,
                           AttrValue::FromEnum(NrxParaEnum::XmlToBaselineAlignment(xml.ReadVal())));
        } else if (n == u"textboxTightWrap") {
            paraPr.SetAttr(ParaPr::kTextboxTightWrap,
                           AttrValue::FromEnum(NrxParaEnum::XmlToTextboxTightWrap(xml.ReadVal())));
        } else if (n == u"textDirection") {
            paraPr.SetAttr(
                ParaPr::kFrameTextOrientation,
                AttrValue::FromEnum(StyleConvertUtil::XmlToTextOrientation(xml.ReadVal(), compliance)));
        } else if (n == u"outlineLvl") {
            paraPr.SetAttr(ParaPr::kOutlineLevel,
                           AttrValue::FromEnum(static_cast<OutlineLevel>(xml.ReadIntVal())));
        } else if (n == u"divId") {
            SetParaInt(paraPr, ParaPr::kHtmlBlockId, xml.ReadIntVal());
        } else if (n == u"shd") {
            paraPr.SetAttr(ParaPr::kShading, AttrValue::FromObject(xml.ReadShading()));
        } else if (n == u"ind") {
            ReadIndents(xml, paraPr, compliance);
        } else if (n == u"spacing") {
            ReadSpacing(xml, paraPr, compliance);
        } else if (n == u"tabs") {
            ReadTabs(xml, paraPr, compliance);
        } else if (n == u"pBdr") {
            ReadBorders(xml, paraPr);
        } else if (n == u"framePr") {
            ReadFramePr(xml, paraPr, compliance);
        } else if (n == u"numPr" || n == u"listPr") {
            ReadNumPrWithCollectingListId(reader, paraPr);
        } else if (n == u"sectPr") {
            ReadSectPr(reader);
            hasSectPr = true;
        } else if (n == u"rPr") {
            runPrReader_.Read(reader, runPr);
        } else if (n == u"cnfStyle") {
            xml.IgnoreElement();
        } else if (!ReadFormatSpecific(name, reader, paraPr, runPr)) {
            runPrReader_.ReadChild(reader, runPr, true);
        }
    }
    return hasSectPr;
}

bool NrxParaPrReaderBase::ReadOnOff(const String& localName, NrxXmlReader& xml, ParaPr& paraPr) {
    for (const ParaOnOffElement& element : kParaOnOffElements) {
        if (localName.View() == element.name) {
            paraPr.SetAttr(element.key, AttrValue::FromBool(xml.ReadBoolVal()));
            return true;
        }
    }
    return false;
}

void NrxParaPrReaderBase::ReadParagraphStyle(NrxDocumentReaderBase& reader, ParaPr& paraPr) {
    const auto found = reader.DefaultStyles().find(StyleType::Paragraph);
    const int32_t defaultIstd =
        found != reader.DefaultStyles().end() && found->second ? found->second->Istd() : 0;
    SetParaInt(paraPr, ParaPr::kIstd, reader.ResolveStyleIdToIstd(reader.XmlReader().ReadVal(), defaultIstd));
}

bool NrxParaPrReaderBase::ReadSectPrAndTextIfExist(NrxDocumentReaderBase& reader, RunPr& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    bool hasSectPr = false;
    while (xml.ReadChild(u"pPr")) {
        const String name = xml.LocalName();
        if (name == u"sectPr") {
            ReadSectPr(reader);
            hasSectPr = true;
        } else if (name == u"t" || name == u"r") {
            runPrReader_.ReadChild(reader, runPr, false);
        } else {
            xml.IgnoreElementNoWarn();
        }
    }
    return hasSectPr;
}

void NrxParaPrReaderBase::ReadSectPr(NrxDocumentReaderBase& reader) {
    auto* paragraph = dynamic_cast<Paragraph*>(reader.CurContainer());
    Section* section = paragraph ? paragraph->ParentSection() : nullptr;
    if (!section)
        return;
    SectPr& sectPr = *section->SectPr();
    reader.GlobalSectPr().ExpandTo(&sectPr);
    sectPrReader_.Read(reader, sectPr);
    if (reader.GlobalSectPr().Count() == 0)
        return;
    reader.LastSectPr().Clear();
    reader.GlobalSectPr().ExpandTo(&reader.LastSectPr());
    reader.GlobalSectPr().Clear();
}

void NrxParaPrReaderBase::ReadNumPrWithCollectingListId(NrxDocumentReaderBase& reader, ParaPr& paraPr) {
    ReadNumPr(reader.XmlReader(), paraPr);
    const int32_t listId = paraPr.ListId();
    if (listId != 0)
        reader.UsedListIds().push_back(listId);
}

void NrxParaPrReaderBase::ReadNumPr(NrxXmlReader& xml, ParaPr& paraPr) {
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String child = xml.LocalName();
        if (child == u"ilvl") {
            const int32_t level = xml.ReadIntVal();
            // 255 (from -1) is the "no level" of the binary format; other levels stay as read.
            SetParaInt(paraPr, ParaPr::kListLevel, level < 0 ? level + 256 : level);
        } else if (child == u"numId" || child == u"ilfo") {
            SetParaInt(paraPr, ParaPr::kListId, xml.ReadIntVal());
        } else if (child == u"t" || child == u"font") {
            xml.IgnoreElement(
                WarningType::MinorFormattingLoss, WarningSource::WordML,
                Format(u"Import of '{0}' element within 'listPr' is not supported in WordML format "
                       u"by Quiren.Tarnel.",
                       child));
        } else if (!ReadFormatSpecificNumPr(child, xml, paraPr)) {
            xml.IgnoreElement();
        }
    }
}

void NrxParaPrReaderBase::ReadFramePr(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance) {
    bool hasHeight = false;
    HeightRule heightRule = HeightRule::AtLeast;
    int32_t heightValue = 0;
    ForEachParaAttribute(xml, [&](std::u16string_view name) {
        if (name == u"w") {
            SetParaInt(paraPr, ParaPr::kFrameWidth, xml.GetValueAsTwips(compliance));
        } else if (name == u"x") {
            SetParaInt(paraPr, ParaPr::kFrameLeft, xml.GetValueAsTwips(compliance));
        } else if (name == u"y") {
            SetParaInt(paraPr, ParaPr::kFrameTop, xml.GetValueAsTwips(compliance));
        } else if (name == u"h") {
            heightValue = xml.GetValueAsTwips(compliance);
            hasHeight = true;
        } else if (name == u"hRule" || name == u"h-rule") {
            heightRule = NrxParaEnum::XmlToHeightRule(xml.Value());
            hasHeight = true;
        } else if (name == u"hSpace" || name == u"hspace") {
            SetParaInt(paraPr, ParaPr::kFrameHorizontalDistanceFromText, xml.GetValueAsTwips(compliance));
        } else if (name == u"vSpace" || name == u"vspace") {
            SetParaInt(paraPr, ParaPr::kFrameVerticalDistanceFromText, xml.GetValueAsTwips(compliance));
        } else if (name == u"wrap") {
            paraPr.SetAttr(ParaPr::kFrameWrapType,
                           AttrValue::FromEnum(NrxParaEnum::XmlToTextFrameWrapType(xml.Value())));
        } else if (name == u"hAnchor" || name == u"hanchor") {
            paraPr.SetAttr(ParaPr::kFrameRelativeHorizontalPosition,
                           AttrValue::FromEnum(NrxParaEnum::XmlToRelativeHorizontalPosition(xml.Value())));
        } else if (name == u"vAnchor" || name == u"vanchor") {
            paraPr.SetAttr(ParaPr::kFrameRelativeVerticalPosition,
                           AttrValue::FromEnum(NrxParaEnum::XmlToRelativeVerticalPosition(xml.Value())));
        } else if (name == u"xAlign" || name == u"x-align") {
            paraPr.SetAttr(ParaPr::kFrameHorizontalAlignment,
                           AttrValue::FromEnum(NrxParaEnum::XmlToHorizontalAlignment(xml.Value())));
        } else if (name == u"yAlign" || name == u"y-align") {
            paraPr.SetAttr(ParaPr::kFrameVerticalAlignment,
                           AttrValue::FromEnum(NrxParaEnum::XmlToVerticalAlignment(xml.Value())));
        } else if (name == u"dropCap" || name == u"drop-cap") {
            paraPr.SetAttr(ParaPr::kDropCapPosition,
                           AttrValue::FromEnum(NrxParaEnum::XmlToDropCapPosition(xml.Value())));
        } else if (name == u"lines") {
            SetParaInt(paraPr, ParaPr::kDropCapLinesToDrop, xml.ValueAsInt());
        } else if (name == u"anchorLock" || name == u"anchor-lock") {
            paraPr.SetAttr(ParaPr::kFrameLockAnchor, AttrValue::FromBool(xml.ValueAsBool()));
        }
    });
    if (!hasHeight)
        return;
    // The rule goes in last so that it stays as read: the height's own coupling would make an
    // exact height of 0 an automatic one.
    Ref<Height> height = MakeRef<Height>(HeightRule::Auto, 0);
    height->SetValue(heightValue);
    height->SetRule(heightRule);
    paraPr.SetAttr(ParaPr::kFrameHeight, AttrValue::FromObject(height));
}

void NrxParaPrReaderBase::ReadIndents(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance) {
    ForEachParaAttribute(xml, [&](std::u16string_view name) {
        if (name == u"left" || name == u"start") {
            SetParaInt(paraPr, ParaPr::kLeftIndent, xml.GetValueAsTwips(compliance));
        } else if (name == u"right" || name == u"end") {
            SetParaInt(paraPr, ParaPr::kRightIndent, xml.GetValueAsTwips(compliance));
        } else if (name == u"firstLine" || name == u"first-line") {
            SetParaInt(paraPr, ParaPr::kFirstLineIndent, xml.GetValueAsTwips(compliance));
        } else if (name == u"hanging") {
            SetParaInt(paraPr, ParaPr::kFirstLineIndent, NegateIndent(xml.GetValueAsTwips(compliance)));
        } else if (name == u"leftChars" || name == u"left-chars" || name == u"startChars") {
            SetParaInt(paraPr, ParaPr::kCharacterUnitLeftIndent, xml.ValueAsInt());
        } else if (name == u"rightChars" || name == u"right-chars" || name == u"endChars") {
            SetParaInt(paraPr, ParaPr::kCharacterUnitRightIndent, xml.ValueAsInt());
        } else if (name == u"firstLineChars" || name == u"first-line-chars") {
            SetParaInt(paraPr, ParaPr::kCharacterUnitFirstLineIndent, xml.ValueAsInt());
        } else if (name == u"hangingChars" || name == u"hanging-chars") {
            SetParaInt(paraPr, ParaPr::kCharacterUnitFirstLineIndent, NegateIndent(xml.ValueAsInt()));
        } else {
            xml.Warn(WarningType::UnexpectedContent, WarningSource::Nrx, String(name));
            return;
        }
        // Only the transitional schema has the start/end names.
        if (name == u"start" || name == u"end" || name == u"startChars" || name == u"endChars")
            MarkParaTransitional(compliance);
    });
}

void NrxParaPrReaderBase::ReadSpacing(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance) {
    Ref<LineSpacing> lineSpacing = LineSpacing::CreateDefault();
    bool hasLine = false;
    ForEachParaAttribute(xml, [&](std::u16string_view name) {
        if (name == u"before") {
            SetAttrIfPositive(paraPr, ParaPr::kSpaceBefore, xml.GetValueAsTwips(compliance));
        } else if (name == u"after") {
            SetAttrIfPositive(paraPr, ParaPr::kSpaceAfter, xml.GetValueAsTwips(compliance));
        } else if (name == u"beforeLines" || name == u"before-lines") {
            SetParaInt(paraPr, ParaPr::kLineUnitBefore, xml.ValueAsInt());
        } else if (name == u"afterLines" || name == u"after-lines") {
            SetParaInt(paraPr, ParaPr::kLineUnitAfter, xml.ValueAsInt());
        } else if (name == u"beforeAutospacing" || name == u"before-autospacing") {
            if (NrxXmlUtil::IsOnOffValue(xml.Value())) {
                paraPr.SetAttr(ParaPr::kSpaceBeforeAuto, AttrValue::FromBool(xml.ValueAsBool()));
            } else {
                xml.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx,
                         Format(u"Unknown value '{0}' for '{1}' element.", xml.Value(), String(name)));
            }
        } else if (name == u"afterAutospacing" || name == u"after-autospacing") {
            paraPr.SetAttr(ParaPr::kSpaceAfterAuto, AttrValue::FromBool(xml.ValueAsBool()));
        } else if (name == u"line") {
            lineSpacing->SetValue(xml.GetValueAsTwips(compliance));
            hasLine = true;
        } else if (name == u"lineRule" || name == u"line-rule") {
            lineSpacing->SetRule(NrxParaEnum::XmlToLineSpacingRule(xml.Value()));
        }
    });
    if (!hasLine)
        return;
    Validate(*lineSpacing);
    paraPr.SetAttr(ParaPr::kLineSpacing, AttrValue::FromObject(lineSpacing));
}

void NrxParaPrReaderBase::Validate(LineSpacing& lineSpacing) {
    // The stored form of line spacing is 16 bits wide; wider values wrap as they always have.
    int32_t value = static_cast<int16_t>(lineSpacing.Value());
    LineSpacingRule rule = lineSpacing.Rule();
    if (value < 0) {
        value = -value;
        rule = LineSpacingRule::Exactly;
    }
    if (rule == LineSpacingRule::Exactly && value == 0)
        rule = LineSpacingRule::AtLeast;
    lineSpacing.SetValue(value);
    lineSpacing.SetRule(rule);
}

void NrxParaPrReaderBase::ReadTabs(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance) {
    std::vector<Ref<TabStop>> read;
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() != u"tab") {
            xml.IgnoreElementNoWarn();
            continue;
        }
        int32_t position = 0;
        TabAlignment alignment = TabAlignment::Left;
        TabLeader leader = TabLeader::None;
        ForEachParaAttribute(xml, [&](std::u16string_view attribute) {
            if (attribute == u"val")
                alignment = NrxParaEnum::XmlToTabAlignment(xml.Value(), compliance);
            else if (attribute == u"leader")
                leader = NrxParaEnum::XmlToTabLeader(xml.Value());
            else if (attribute == u"pos")
                position = xml.GetValueAsTwipsAsShort(compliance);
        });
        read.push_back(TabStop::FromTwips(position, alignment, leader));
    }
    if (read.empty())
        return;
    // Added in position order, each tab lands at the end of the sorted collection: in document
    // order, tens of thousands of tabs listed backwards would shift the collection at every one.
    // The sort is stable, so of two tabs at one position the later one still replaces the other.
    std::stable_sort(read.begin(), read.end(), [](const Ref<TabStop>& a, const Ref<TabStop>& b) {
        return a->PositionTwips() < b->PositionTwips();
    });
    Ref<TabStopCollection> tabs = MakeRef<TabStopCollection>();
    for (const Ref<TabStop>& tab : read)
        tabs->Add(tab);
    paraPr.SetTabStops(tabs);
}

void NrxParaPrReaderBase::ReadBorders(NrxXmlReader& xml, ParaPr& paraPr) {
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String child = xml.LocalName();
        for (const ParaOnOffElement& element : kParaBorderElements) {
            if (child.View() == element.name) {
                paraPr.SetBorder(element.key, xml.ReadBorder());
                break;
            }
        }
    }
}

void NrxParaPrReaderBase::SetAttrIfPositive(AttrCollection& attrs, int32_t key, int32_t value) {
    if (value >= 0)
        SetParaInt(attrs, key, value);
}

}  // namespace Quiren::Tarnel::WordML
