#include "formats/wordml/NrxCellPrReaderBase.h"

#include <algorithm>

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxTableEnum.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Shading.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

using Tables::CellMerge;
using Tables::CellPr;

namespace {

// A merge element without a value continues the merge.
CellMerge ReadMergeVal(NrxXmlReader& xml) {
    const String val = xml.ReadVal();
    return NrxTableEnum::XmlToCellMerge(val.IsNull() ? String(u"continue") : val);
}

void MarkTransitional(Saving::OoxmlComplianceInfo* compliance) {
    if (compliance)
        compliance->MarkAsIsoTransitional();
}

}  // namespace

void NrxCellPrReaderBase::Read(NrxDocumentReaderBase& reader, CellPr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    if (reader.LoadOptions().SkipFormatting()) {
        ReadHMergeOnly(xml, target);
        return;
    }
    const String name = xml.LocalName();
    while (xml.ReadChild(name))
        ReadChild(xml.LocalName(), reader, target);
    if (target.HorizontalMerge() == CellMerge::Previous)
        target.Remove(CellPr::kPreferredWidth);
}

void NrxCellPrReaderBase::ReadChild(const String& localName, NrxDocumentReaderBase& reader, CellPr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    const std::u16string_view n = localName.View();
    if (n == u"tcW") {
        target.SetPreferredWidthAndWidth(xml.ReadLength(compliance));
    } else if (n == u"gridSpan") {
        // The markup allows no span below 1; 0 is what a missing value reads as.
        target.SetGridSpan(std::max(1, xml.ReadIntVal()));
    } else if (n == u"hMerge" || n == u"hmerge") {
        ReadHMerge(xml, target);
    } else if (n == u"vMerge" || n == u"vmerge") {
        target.SetVerticalMerge(ReadMergeVal(xml));
    } else if (n == u"tcBorders") {
        ReadBorders(reader, target, compliance);
    } else if (n == u"top" || n == u"left" || n == u"bottom" || n == u"right") {
        target.SetBorder(NrxXmlUtil::BorderNameToCellAttr(localName), xml.ReadBorder());
    } else if (n == u"shd") {
        target.SetShading(xml.ReadShading());
    } else if (n == u"noWrap") {
        target.SetWrapText(!xml.ReadBoolVal());
    } else if (n == u"tcMar") {
        ReadMargins(xml, target, compliance);
    } else if (n == u"textDirection" || n == u"textFlow") {
        target.SetOrientation(StyleConvertUtil::XmlToTextOrientation(xml.ReadVal(), compliance));
    } else if (n == u"tcFitText") {
        target.SetFitText(xml.ReadBoolVal());
    } else if (n == u"vAlign") {
        target.SetVerticalAlignment(NrxTableEnum::XmlToCellVerticalAlignment(xml.ReadVal()));
    } else if (n == u"hideMark") {
        target.SetHideMark(xml.ReadBoolVal());
    } else if (n == u"cnfStyle") {
        xml.IgnoreElementNoWarn();
    } else if (n == u"tblHeader") {
        // A row property stated with the cell: the row reader merges it when the row ends.
        reader.PendingRowPr().SetHeadingFormat(xml.ReadBoolVal());
    } else if (n == u"tcPr") {
        NrxDocumentReaderBase::NestingGuard guard(reader);
        Read(reader, target);
    } else if (n == u"p" && paragraphReader_) {
        paragraphReader_->Read(reader);
    } else if (!ReadFormatSpecific(localName, reader, target)) {
        xml.IgnoreElement();
    }
}

void NrxCellPrReaderBase::ReadHMergeOnly(NrxXmlReader& reader, CellPr& target) {
    const String name = reader.LocalName();
    while (reader.ReadChild(name)) {
        const String child = reader.LocalName();
        if (child == u"hMerge" || child == u"hmerge")
            ReadHMerge(reader, target);
        else
            reader.IgnoreElementNoWarn();
    }
}

void NrxCellPrReaderBase::ReadHMerge(NrxXmlReader& reader, CellPr& target) {
    target.SetHorizontalMerge(ReadMergeVal(reader));
}

void NrxCellPrReaderBase::ReadBorders(NrxDocumentReaderBase& reader, CellPr& target,
                                      Saving::OoxmlComplianceInfo* compliance) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String child = xml.LocalName();
        const int32_t key = NrxXmlUtil::TryBorderNameToCellAttr(child);
        if (key < 0) {
            xml.IgnoreElement();
            continue;
        }
        if (child == u"start" || child == u"end")
            MarkTransitional(compliance);
        target.SetBorder(key, xml.ReadBorder());
    }
}

void NrxCellPrReaderBase::ReadMargins(NrxXmlReader& reader, CellPr& target,
                                      Saving::OoxmlComplianceInfo* compliance) {
    const String name = reader.LocalName();
    while (reader.ReadChild(name)) {
        const String childName = reader.LocalName();
        const std::u16string_view child = childName.View();
        if (child == u"top") {
            SetAttrMargin(reader, target, CellPr::kTopPadding, compliance);
        } else if (child == u"left" || child == u"start") {
            if (child == u"start")
                MarkTransitional(compliance);
            SetAttrMargin(reader, target, CellPr::kLeftPadding, compliance);
        } else if (child == u"bottom") {
            SetAttrMargin(reader, target, CellPr::kBottomPadding, compliance);
        } else if (child == u"right" || child == u"end") {
            if (child == u"end")
                MarkTransitional(compliance);
            SetAttrMargin(reader, target, CellPr::kRightPadding, compliance);
        } else {
            reader.IgnoreElement();
        }
    }
}

void NrxCellPrReaderBase::SetAttrMargin(NrxXmlReader& reader, CellPr& target, int32_t key,
                                        Saving::OoxmlComplianceInfo* compliance) {
    if (reader.ReadAttribute(u"type", String()) == u"nil")
        return;
    target.SetAttr(key, AttrValue::FromInt32(reader.ReadLength(compliance)->ValueRaw()));
}

}  // namespace Quiren::Tarnel::WordML
