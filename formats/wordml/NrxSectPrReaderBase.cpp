#include "formats/wordml/NrxSectPrReaderBase.h"

#include <atomic>
#include <climits>

#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/INrxSectPrBlockReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxSettingsReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "formats/wordml/WmlEnum.h"
#include "model/formatting/TextColumn.h"
#include "model/formatting/TextFlowOrientationConverter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::WordML {

namespace {

std::atomic<INrxSectPrBlockReader*> theBlockReader{nullptr};

void SetInt(SectPr& sectPr, int32_t key, int32_t value) {
    sectPr.SetAttr(key, AttrValue::FromInt32(value));
}

void SetBool(SectPr& sectPr, int32_t key, bool value) {
    sectPr.SetAttr(key, AttrValue::FromBool(value));
}

template <typename E>
void SetEnum(SectPr& sectPr, int32_t key, E value) {
    sectPr.SetAttr(key, AttrValue::FromEnum(value));
}

// Walks the attributes of the current element (namespace declarations left out), giving each
// local name to `visit`; the reader is back on the element afterwards.
template <typename Visit>
void ForEachAttribute(NrxXmlReader& xml, Visit visit) {
    while (xml.MoveToNextAttribute()) {
        if (xml.Name() != u"xmlns")
            visit(xml.LocalName());
    }
    xml.MoveToElement();
}

// What the element readers say of an attribute, value or child they do not know.
void WarnUnknown(NrxDocumentReaderBase& reader, const String& text) {
    reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Unknown, text);
}

bool IsSectionHavingHeadersFooters(const NrxDocumentReaderBase& reader) {
    Section* section = NrxSectPrReaderBase::CurrentSection(reader);
    return section != nullptr && section->HeadersFooters()->Count() > 0;
}

void ReadRsidSect(NrxXmlReader& xml, SectPr& sectPr) {
    ForEachAttribute(xml, [&](const String& name) {
        if (name != u"rsidSect")
            return;
        const int32_t rsid = NrxXmlUtil::TryHexToInt(xml.Value());
        if (rsid != INT_MIN)
            SetInt(sectPr, SectPr::kRsidSect, rsid);
    });
}

}  // namespace

void SetSectPrBlockReader(INrxSectPrBlockReader* reader) noexcept {
    theBlockReader.store(reader);
}

INrxSectPrBlockReader* GetSectPrBlockReader() noexcept {
    return theBlockReader.load();
}

Section* NrxSectPrReaderBase::CurrentSection(const NrxDocumentReaderBase& reader) {
    CompositeNode* container = reader.CurContainer();
    if (container == nullptr)
        return nullptr;
    return static_cast<Section*>(
        container->NodeType() == NodeType::Section ? container : container->GetAncestor(NodeType::Section));
}

void NrxSectPrReaderBase::Read(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    const bool isBlockLevelGlobalSectPr = reader.IsBlockLevelGlobalSectPr();
    const bool sectionHasHeadersFooters = IsSectionHavingHeadersFooters(reader);
    if (reader.IsDocx())
        ReadRsidSect(xml, sectPr);
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (!ReadSharedChild(local, reader, sectPr))
            ReadFormatSpecific(local, reader, sectPr, isBlockLevelGlobalSectPr, sectionHasHeadersFooters);
    }
}

bool NrxSectPrReaderBase::ReadSharedChild(const String& local, NrxDocumentReaderBase& reader,
                                          SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    if (local == u"type")
        SetEnum(sectPr, SectPr::kSectionStart, NrxSectEnum::XmlToSectionStart(xml.ReadVal()));
    else if (local == u"pgSz")
        ReadPageSize(reader, sectPr);
    else if (local == u"pgMar")
        ReadPageMargins(reader, sectPr);
    else if (local == u"paperSrc")
        ReadPaperSource(reader, sectPr);
    else if (local == u"pgBorders")
        ReadBorders(reader, sectPr);
    else if (local == u"lnNumType")
        ReadLineNumberType(reader, sectPr);
    else if (local == u"pgNumType")
        ReadPageNumberType(reader, sectPr);
    else if (local == u"cols")
        ReadCols(reader, sectPr);
    else if (local == u"docGrid")
        ReadDocGrid(reader, sectPr);
    else if (local == u"vAlign")
        SetEnum(sectPr, SectPr::kVerticalAlignment, NrxSectEnum::XmlToPageVerticalAlignment(xml.ReadVal()));
    else if (local == u"titlePg")
        SetBool(sectPr, SectPr::kDifferentFirstPageHeaderFooter, xml.ReadBoolVal());
    else if (local == u"noEndnote")
        SetBool(sectPr, SectPr::kSuppressEndnotes, xml.ReadBoolVal());
    else if (local == u"bidi")
        SetBool(sectPr, SectPr::kBidi, xml.ReadBoolVal());
    else if (local == u"rtlGutter")
        SetBool(sectPr, SectPr::kRtlGutter, xml.ReadBoolVal());
    else if (local == u"formProt")
        SetBool(sectPr, SectPr::kUnlocked, !xml.ReadBoolVal());
    else if (local == u"textDirection" || local == u"textFlow")
        SetEnum(sectPr, SectPr::kTextFlow,
                TextFlowOrientationConverter::FromTextOrientation(
                    StyleConvertUtil::XmlToTextOrientation(xml.ReadVal(), reader.ComplianceInfo())));
    else if (local == u"footnoteColumns") {
        const int32_t columns = xml.ReadIntVal();
        if (columns > 0) {
            SetInt(sectPr, SectPr::kFootnoteColumns, columns);
            if (reader.ComplianceInfo() != nullptr)
                reader.ComplianceInfo()->SetIsDocxExtensions(true);
        }
    } else if (local == u"mirrorMargins" || local == u"printTwoOnOne" || local == u"bookFoldPrinting" ||
               local == u"bookFoldRevPrinting") {
        // Document-wide settings, accepted here too.
        if (Settings::DocPr* docPr = reader.Document()->DocPr())
            NrxSettingsReader::ReadMultiplePagesType(reader, *docPr);
    } else if (local == u"p")
        ResilentParaRead(reader);
    else if (local == u"br") {
        Ref<RunPr> runPr = RunPr::Create();
        const char16_t character = NrxRunReaderBase::ReadBreak(reader, *runPr);
        xml.RunTextBuilder().Append(character);
    } else if (local == u"tbl")
        ReadTable(reader);
    else
        return false;
    return true;
}

void NrxSectPrReaderBase::ReadPageSize(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"w")
            SetInt(sectPr, SectPr::kPageWidth, xml.GetValueAsTwips(reader.ComplianceInfo()));
        else if (name == u"h")
            SetInt(sectPr, SectPr::kPageHeight, xml.GetValueAsTwips(reader.ComplianceInfo()));
        else if (name == u"orient")
            SetEnum(sectPr, SectPr::kOrientation, NrxSectEnum::XmlToOrientation(xml.Value()));
        else if (name == u"code")
            SetInt(sectPr, SectPr::kPaperCode, xml.ValueAsInt());
        else
            WarnUnknown(reader, name);
    });
}

void NrxSectPrReaderBase::ReadPageMargins(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
        if (name == u"top")
            SetInt(sectPr, SectPr::kTopMargin, xml.GetValueAsTwips(compliance));
        else if (name == u"left")
            SetInt(sectPr, SectPr::kLeftMargin, xml.GetValueAsTwips(compliance));
        else if (name == u"right")
            SetInt(sectPr, SectPr::kRightMargin, xml.GetValueAsTwips(compliance));
        else if (name == u"bottom")
            SetInt(sectPr, SectPr::kBottomMargin, xml.GetValueAsTwips(compliance));
        else if (name == u"gutter")
            SetInt(sectPr, SectPr::kGutter, xml.GetValueAsTwips(compliance));
        // The distances travel as unsigned 16-bit numbers: 64816 is -720.
        else if (name == u"header")
            SetInt(sectPr, SectPr::kHeaderDistance, xml.GetValueAsTwipsAsShort(compliance));
        else if (name == u"footer")
            SetInt(sectPr, SectPr::kFooterDistance, xml.GetValueAsTwipsAsShort(compliance));
        else
            WarnUnknown(reader, name);
    });
}

void NrxSectPrReaderBase::ReadPaperSource(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"first")
            SetInt(sectPr, SectPr::kFirstPageTray, xml.ValueAsInt());
        else if (name == u"other")
            SetInt(sectPr, SectPr::kOtherPagesTray, xml.ValueAsInt());
        else
            WarnUnknown(reader, name);
    });
}

void NrxSectPrReaderBase::ReadBorders(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"zOrder" || name == u"z-order") {
            const String value = xml.Value();
            if (value == u"front")
                SetBool(sectPr, SectPr::kBorderAlwaysInFront, true);
            else if (value == u"back")
                SetBool(sectPr, SectPr::kBorderAlwaysInFront, false);
            else
                WarnUnknown(reader, value);
        } else if (name == u"display") {
            SetEnum(sectPr, SectPr::kBorderAppliesTo, NrxSectEnum::XmlToPageBorderAppliesTo(xml.Value()));
        } else if (name == u"offsetFrom" || name == u"offset-from") {
            SetEnum(sectPr, SectPr::kBorderDistanceFrom,
                    NrxSectEnum::XmlToPageBorderDistanceFrom(xml.Value()));
        } else {
            WarnUnknown(reader, name);
        }
    });
    const String element = xml.LocalName();
    while (xml.ReadChild(element)) {
        const String local = xml.LocalName();
        int32_t key = 0;
        if (local == u"top")
            key = SectPr::kBorderTop;
        else if (local == u"left")
            key = SectPr::kBorderLeft;
        else if (local == u"bottom")
            key = SectPr::kBorderBottom;
        else if (local == u"right")
            key = SectPr::kBorderRight;
        if (key == 0)
            WarnUnknown(reader, local);  // not skipped: its children are met as further children
        else
            sectPr.SetAttr(key, AttrValue::FromObject(xml.ReadBorder()));
    }
}

void NrxSectPrReaderBase::ReadLineNumberType(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"countBy" || name == u"count-by") {
            SetInt(sectPr, SectPr::kLineNumberCountBy, xml.ValueAsInt());
        } else if (name == u"start") {
            // The markup counts from 0, the model from 1; the largest number stays as it is.
            const int32_t start = xml.ValueAsInt();
            SetInt(sectPr, SectPr::kLineStartingNumber, start == INT_MAX ? start : start + 1);
        } else if (name == u"distance") {
            SetInt(sectPr, SectPr::kLineNumberDistanceFromText, xml.GetValueAsTwips(reader.ComplianceInfo()));
        } else if (name == u"restart") {
            SetEnum(sectPr, SectPr::kLineNumberRestartMode,
                    NrxSectEnum::XmlToLineNumberRestartMode(xml.Value()));
        } else {
            WarnUnknown(reader, name);
        }
    });
}

void NrxSectPrReaderBase::ReadPageNumberType(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"fmt") {
            const int32_t style = reader.IsDocx() ? DocxEnum::DocxToNumberStyle(xml.Value())
                                                  : WmlEnum::WmlToNumberStyle(xml.Value());
            sectPr.SetPageNumberStyle(static_cast<NumberStyle>(style));
        } else if (name == u"start") {
            sectPr.SetPageStartingNumber(xml.ValueAsInt());
            sectPr.SetRestartPageNumbering(true);
        } else if (name == u"chapStyle" || name == u"chap-style") {
            sectPr.SetHeadingLevelForChapter(xml.ValueAsInt());
        } else if (name == u"chapSep" || name == u"chap-sep") {
            sectPr.SetChapterPageSeparator(NrxSectEnum::XmlToChapterPageSeparator(xml.Value()));
        } else {
            xml.Warn(WarningType::MinorFormattingLoss,
                     reader.IsDocx() ? WarningSource::Docx : WarningSource::WordML, name);
        }
    });
}

void NrxSectPrReaderBase::ReadCols(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"num")
            SetInt(sectPr, SectPr::kColumnsCount, xml.ValueAsInt());
        else if (name == u"sep")
            SetBool(sectPr, SectPr::kColumnsLineBetween, xml.ValueAsBool());
        else if (name == u"space")
            SetInt(sectPr, SectPr::kColumnsSpacing, xml.GetValueAsTwips(reader.ComplianceInfo()));
        else if (name == u"equalWidth")
            SetBool(sectPr, SectPr::kColumnsEvenlySpaced, xml.ValueAsBool());
        else
            WarnUnknown(reader, name);
    });
    Ref<TextColumnCollectionInternal> columns = MakeRef<TextColumnCollectionInternal>();
    const String element = xml.LocalName();
    while (xml.ReadChild(element)) {
        if (xml.LocalName() == u"col")
            columns->Add(ReadCol(reader));
        else
            WarnUnknown(reader, xml.LocalName());
    }
    if (columns->Count() > 0)
        sectPr.SetColumns(columns);
}

Ref<TextColumn> NrxSectPrReaderBase::ReadCol(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    Ref<TextColumn> column = MakeRef<TextColumn>();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"w")
            column->SetRawWidth(xml.GetValueAsTwips(reader.ComplianceInfo()));
        else if (name == u"space")
            column->SetRawSpaceAfter(xml.GetValueAsTwips(reader.ComplianceInfo()));
        else
            WarnUnknown(reader, name);
    });
    return column;
}

void NrxSectPrReaderBase::ReadDocGrid(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    NrxXmlReader& xml = reader.XmlReader();
    ForEachAttribute(xml, [&](const String& name) {
        if (name == u"type")
            // Stored as a plain integer, like the collection's default.
            SetInt(sectPr, SectPr::kLayoutMode,
                   static_cast<int32_t>(NrxSectEnum::XmlToDocGridType(xml.Value())));
        else if (name == u"linePitch" || name == u"line-pitch")
            SetInt(sectPr, SectPr::kLinePitch, xml.ValueAsInt());
        else if (name == u"charSpace" || name == u"char-space")
            SetInt(sectPr, SectPr::kCharSpace, xml.ValueAsInt());
        else
            WarnUnknown(reader, name);
    });
}

void NrxSectPrReaderBase::ResilentParaRead(NrxDocumentReaderBase& reader) {
    INrxSectPrBlockReader* blocks = GetSectPrBlockReader();
    if (blocks == nullptr) {
        // Only where no reader registered (tests of this layer alone).
        (void)reader.XmlReader().IgnoreElement();
        return;
    }
    // A paragraph may carry section properties again: each round counts as one level of nesting.
    NrxDocumentReaderBase::NestingGuard guard(reader);
    blocks->ReadParagraph(reader);
}

void NrxSectPrReaderBase::ReadTable(NrxDocumentReaderBase& reader) {
    INrxSectPrBlockReader* blocks = GetSectPrBlockReader();
    if (blocks == nullptr) {
        (void)reader.XmlReader().IgnoreElement();
        return;
    }
    NrxDocumentReaderBase::NestingGuard guard(reader);
    blocks->ReadTable(reader);
}

}  // namespace Quiren::Tarnel::WordML
