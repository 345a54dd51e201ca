#include "formats/wordml/NrxSettingsReader.h"

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Border.h"
#include "model/nodes/HtmlBlock.h"
#include "model/settings/DocPr.h"
#include "model/settings/RsidTable.h"

namespace Quiren::Tarnel::WordML {

void NrxSettingsReader::ReadMultiplePagesType(NrxDocumentReaderBase& reader, Settings::DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    MultiplePagesType value;
    if (local == u"mirrorMargins")
        value = MultiplePagesType::MirrorMargins;
    else if (local == u"printTwoOnOne")
        value = MultiplePagesType::TwoPagesPerSheet;
    else if (local == u"bookFoldPrinting")
        value = MultiplePagesType::BookFoldPrinting;
    else if (local == u"bookFoldRevPrinting")
        value = MultiplePagesType::BookFoldPrintingReverse;
    else {
        (void)xml.IgnoreElement();
        return;
    }
    if (xml.ReadBoolVal())
        docPr.SetMultiplePages(value);
    xml.IgnoreElementNoWarn();
}

void NrxSettingsReader::ReadRsids(NrxXmlReader& xml, Settings::DocPr& docPr) {
    const String parent = xml.LocalName();
    while (xml.ReadChild(parent)) {
        const String local = xml.LocalName();
        const bool isRoot = local == u"rsidRoot";
        if (!isRoot && local != u"rsid")
            continue;
        const String value = xml.ReadVal();
        if (String::IsNullOrEmpty(value))
            continue;
        const int32_t rsid = NrxXmlUtil::HexToInt(value);
        if (isRoot)
            docPr.SetRsidRoot(rsid);
        else
            docPr.RsidTable()->Add(rsid);
    }
}

void NrxSettingsReader::ReadDivs(NrxDocumentReaderBase& reader) {
    if (reader.LoadOptions().SkipFormatting()) {
        reader.XmlReader().IgnoreElementNoWarn();
        return;
    }
    ReadDivsLevel(reader, 0);
}

void NrxSettingsReader::ReadDivsLevel(NrxDocumentReaderBase& reader, int32_t parentId) {
    NrxXmlReader& xml = reader.XmlReader();
    const String parent = xml.LocalName();
    while (xml.ReadChild(parent)) {
        if (xml.LocalName() == u"div")
            ReadDiv(reader, parentId);
        else
            (void)xml.IgnoreElement();
    }
}

void NrxSettingsReader::ReadDiv(NrxDocumentReaderBase& reader, int32_t parentId) {
    NrxXmlReader& xml = reader.XmlReader();
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    auto block = MakeRef<HtmlBlock>(xml.ReadIntAttribute(u"id", -1));
    block->SetParentId(parentId);
    ParaPr& pr = *block->ParaPr();
    while (xml.ReadChild(u"div")) {
        const String local = xml.LocalName();
        // The mere presence of these two sets the type; their value is not looked at.
        if (local == u"blockQuote")
            block->SetHtmlBlockType(HtmlBlockType::BlockQuote);
        else if (local == u"bodyDiv")
            block->SetHtmlBlockType(HtmlBlockType::BodyDiv);
        else if (local == u"marLeft")
            pr.SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(xml.ReadValAsTwips(compliance)));
        else if (local == u"marRight")
            pr.SetAttr(ParaPr::kHtmlMarginRight, AttrValue::FromInt32(xml.ReadValAsTwips(compliance)));
        else if (local == u"marTop")
            pr.SetAttr(ParaPr::kHtmlMarginTop, AttrValue::FromInt32(xml.ReadValAsTwips(compliance)));
        else if (local == u"marBottom")
            pr.SetAttr(ParaPr::kHtmlMarginBottom, AttrValue::FromInt32(xml.ReadValAsTwips(compliance)));
        else if (local == u"divBdr")
            ReadDivBorders(xml, *block);
        else if (local == u"divsChild") {
            NrxDocumentReaderBase::NestingGuard guard(reader);
            ReadDivsLevel(reader, block->Id());
            continue;
        } else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
    block->Refine();
    reader.Document()->HtmlBlocks()->Add(std::move(block));
}

void NrxSettingsReader::ReadDivBorders(NrxXmlReader& xml, HtmlBlock& block) {
    ParaPr& pr = *block.ParaPr();
    while (xml.ReadChild(u"divBdr")) {
        const String local = xml.LocalName();
        if (local == u"top")
            pr.SetBorderTop(xml.ReadBorder());
        else if (local == u"left")
            pr.SetBorderLeft(xml.ReadBorder());
        else if (local == u"bottom")
            pr.SetBorderBottom(xml.ReadBorder());
        else if (local == u"right")
            pr.SetBorderRight(xml.ReadBorder());
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

}  // namespace Quiren::Tarnel::WordML
