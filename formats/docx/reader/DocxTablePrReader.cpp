#include "formats/docx/reader/DocxTablePrReader.h"

#include <string_view>

#include "base/core/String.h"
#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxTableStyleLookReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTableEnum.h"
#include "formats/wordml/NrxTableUtil.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/formatting/Shading.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Docx {

using Tables::TablePr;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

namespace {

void MarkTransitional(Saving::OoxmlComplianceInfo* compliance) {
    if (compliance)
        compliance->MarkAsIsoTransitional();
}

// The key of a border or margin child; "start" and "end" stand for left and right whatever the
// table's direction. 0 for any other name.
int32_t SideKey(std::u16string_view name, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    if (name == u"top")
        return top;
    if (name == u"left" || name == u"start")
        return left;
    if (name == u"bottom")
        return bottom;
    if (name == u"right" || name == u"end")
        return right;
    return 0;
}

}  // namespace

void DocxTablePrReader::ReadTblPr(NrxDocumentReaderBase& reader, TablePr& target) {
    Read(reader, target, Kind::Table);
}

void DocxTablePrReader::ReadStyleTblPr(NrxDocumentReaderBase& reader, TablePr& target) {
    Read(reader, target, Kind::Style);
}

void DocxTablePrReader::Read(NrxDocumentReaderBase& reader, TablePr& target, Kind kind) {
    NrxXmlReader& xml = reader.XmlReader();
    if (reader.LoadOptions().SkipFormatting()) {
        ReadTableLayoutIfExists(xml, target);
        return;
    }
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String localName = xml.LocalName();
        const std::u16string_view child = localName.View();
        if (child == u"tblStyle") {
            target.SetIstd(reader.ResolveStyleIdToIstd(xml.ReadVal(), TablePr::kTableNormalIstd));
        } else if (child == u"tblpPr") {
            if (kind == Kind::Style)
                xml.IgnoreElementNoWarn();
            else
                ReadTblpPr(xml, target, reader.ComplianceInfo());
        } else if (child == u"tblOverlap") {
            if (xml.ReadVal() == u"never")
                target.SetAttr(TablePr::kAllowOverlap, AttrValue::FromBool(false));
        } else if (child == u"bidiVisual") {
            target.SetBidi(xml.ReadBoolVal());
        } else if (child == u"tblStyleRowBandSize") {
            target.SetAttr(TablePr::kStyleRowBandSize, AttrValue::FromInt32(xml.ReadIntVal()));
        } else if (child == u"tblStyleColBandSize") {
            target.SetAttr(TablePr::kStyleColBandSize, AttrValue::FromInt32(xml.ReadIntVal()));
        } else {
            ReadTblPrCommon(reader, target);
        }
    }
    if (kind == Kind::Table)
        reader.ApplyDefaultStyle(target, StyleType::Table);
}

void DocxTablePrReader::ReadFormatRevision(NrxDocumentReaderBase& reader, TablePr& target) {
    DocxReaderFactory::AnnotationReader().ReadTablePrFormatRevision(
        reader, target, [](NrxDocumentReaderBase& changeReader, WordAttrCollection& properties) {
            // The change reads into the collection it was given: `target`.
            auto& old = static_cast<TablePr&>(properties);
            const String name = changeReader.XmlReader().LocalName();
            if (name == u"tblPr")
                Read(changeReader, old, Kind::Change);
            else if (name == u"tblPrEx")
                ReadTblPrEx(changeReader, old);
            else
                return false;
            return true;
        });
}

void DocxTablePrReader::ReadTblpPr(NrxXmlReader& xml, TablePr& target,
                                   Saving::OoxmlComplianceInfo* compliance) {
    xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        const String localName = xml.LocalName();
        const std::u16string_view name = localName.View();
        if (name == u"tblpX") {
            WordML::NrxTableUtil::SetPositionAttribute(target, TablePr::kFrameLeft,
                                                       xml.GetValueAsTwips(compliance));
        } else if (name == u"tblpY") {
            WordML::NrxTableUtil::SetPositionAttribute(target, TablePr::kFrameTop,
                                                       xml.GetValueAsTwips(compliance));
        } else if (name == u"tblpXSpec") {
            target.SetAttr(TablePr::kHorizontalAlignment,
                           AttrValue::FromEnum(StyleConvertUtil::XmlToHorizontalAlignment(xml.Value())));
        } else if (name == u"tblpYSpec") {
            target.SetAttr(TablePr::kVerticalAlignment,
                           AttrValue::FromEnum(StyleConvertUtil::XmlToVerticalAlignment(xml.Value())));
        } else if (name == u"horzAnchor") {
            target.SetAttr(
                TablePr::kRelativeHorizontalPosition,
                AttrValue::FromEnum(StyleConvertUtil::XmlToTableRelativeHorizontalPosition(xml.Value())));
        } else if (name == u"vertAnchor") {
            target.SetAttr(TablePr::kRelativeVerticalPosition,
                           AttrValue::FromEnum(StyleConvertUtil::XmlToRelativeVerticalPosition(xml.Value())));
        } else if (name == u"leftFromText") {
            target.SetAttr(TablePr::kFrameDistanceFromLeft,
                           AttrValue::FromInt32(xml.GetValueAsTwips(compliance)));
        } else if (name == u"rightFromText") {
            target.SetAttr(TablePr::kFrameDistanceFromRight,
                           AttrValue::FromInt32(xml.GetValueAsTwips(compliance)));
        } else if (name == u"topFromText") {
            target.SetAttr(TablePr::kFrameDistanceFromTop,
                           AttrValue::FromInt32(xml.GetValueAsTwips(compliance)));
        } else if (name == u"bottomFromText") {
            target.SetAttr(TablePr::kFrameDistanceFromBottom,
                           AttrValue::FromInt32(xml.GetValueAsTwips(compliance)));
        }
    }
    xml.MoveToElement();
}

void DocxTablePrReader::ReadTblPrEx(NrxDocumentReaderBase& reader, TablePr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    if (reader.LoadOptions().SkipFormatting()) {
        xml.IgnoreElementNoWarn();
        return;
    }
    const String name = xml.LocalName();
    while (xml.ReadChild(name))
        ReadTblPrCommon(reader, target);
}

void DocxTablePrReader::ReadTblPrCommon(NrxDocumentReaderBase& reader, TablePr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    const String localName = xml.LocalName();
    const std::u16string_view child = localName.View();
    if (child == u"jc") {
        target.SetAlignment(WordML::NrxTableEnum::XmlToTableAlignment(xml.ReadVal(), compliance));
    } else if (child == u"shd") {
        target.SetShading(xml.ReadShading());
    } else if (child == u"tblW") {
        target.SetPreferredWidth(xml.ReadLength(compliance));
    } else if (child == u"tblInd") {
        target.SetLeftIndent(xml.ReadLengthInTwips(compliance));
    } else if (child == u"tblLook") {
        target.SetStyleOptions(DocxTableStyleLookReader::ReadTableStyleLook(xml, compliance));
    } else if (child == u"tblLayout") {
        ReadTblLayout(xml, target);
    } else if (child == u"tblCaption" || child == u"tblDescription") {
        const String val = xml.ReadVal();
        if (!val.IsNull())
            target.SetAttr(child == u"tblCaption" ? TablePr::kTitle : TablePr::kDescription,
                           AttrValue::FromString(val));
    } else if (child == u"tblCellMar") {
        ReadMargins(reader, target);
    } else if (child == u"tblBorders") {
        ReadBorders(reader, target);
    } else if (child == u"tblCellSpacing") {
        if (Ref<Tables::PreferredWidth> spacing = xml.ReadCellSpacing(compliance))
            target.SetCellSpacing(std::move(spacing));
    } else if (child == u"tblPrChange" || child == u"tblPrExChange") {
        ReadFormatRevision(reader, target);
    } else {
        xml.IgnoreElement();
    }
}

void DocxTablePrReader::ReadBorders(NrxDocumentReaderBase& reader, TablePr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String localName = xml.LocalName();
        const std::u16string_view child = localName.View();
        int32_t key = SideKey(child, TablePr::kBorderTop, TablePr::kBorderLeft, TablePr::kBorderBottom,
                              TablePr::kBorderRight);
        if (child == u"insideH")
            key = TablePr::kBorderHorizontal;
        else if (child == u"insideV")
            key = TablePr::kBorderVertical;
        if (key == 0) {
            xml.IgnoreElement();
            continue;
        }
        if (child == u"start" || child == u"end")
            MarkTransitional(reader.ComplianceInfo());
        target.SetBorder(key, xml.ReadBorder());
    }
}

void DocxTablePrReader::ReadMargins(NrxDocumentReaderBase& reader, TablePr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String localName = xml.LocalName();
        const std::u16string_view child = localName.View();
        const int32_t key = SideKey(child, TablePr::kTopPadding, TablePr::kLeftPadding,
                                    TablePr::kBottomPadding, TablePr::kRightPadding);
        if (key == 0) {
            xml.IgnoreElement();
            continue;
        }
        if (child == u"start" || child == u"end")
            MarkTransitional(reader.ComplianceInfo());
        target.SetAttr(key, AttrValue::FromInt32(xml.ReadLengthInTwips(reader.ComplianceInfo())));
    }
}

void DocxTablePrReader::ReadTblLayout(NrxXmlReader& xml, TablePr& target) {
    const String type = xml.ReadAttribute(u"type", String());
    if (!type.IsNull())
        target.SetAllowAutoFit(type != u"fixed");
}

void DocxTablePrReader::ReadTableLayoutIfExists(NrxXmlReader& xml, TablePr& target) {
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"tblLayout")
            ReadTblLayout(xml, target);
        else
            xml.IgnoreElementNoWarn();
    }
}

}  // namespace Quiren::Tarnel::Docx
