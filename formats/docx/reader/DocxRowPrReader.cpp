#include "formats/docx/reader/DocxRowPrReader.h"

#include <string_view>

#include "base/core/Format.h"
#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTableEnum.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/formatting/Height.h"
#include "model/revisions/records/EditRevision.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Docx {

using Tables::TablePr;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

void DocxRowPrReader::Read(NrxDocumentReaderBase& reader, TablePr& target) {
    NrxXmlReader& xml = reader.XmlReader();
    if (reader.LoadOptions().SkipFormatting()) {
        xml.IgnoreElementNoWarn();
        return;
    }
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String localName = xml.LocalName();
        const std::u16string_view child = localName.View();
        if (child == u"jc") {
            target.SetAlignment(WordML::NrxTableEnum::XmlToTableAlignment(xml.ReadVal(), compliance));
        } else if (child == u"divId") {
            target.SetHtmlBlockId(xml.ReadIntVal());
        } else if (child == u"hidden") {
            target.SetHidden(xml.ReadBoolVal());
        } else if (child == u"wBefore" || child == u"wAfter") {
            // The width is kept twice: the second copy stays as read when the grid changes the first.
            const AttrValue width = AttrValue::FromObject(xml.ReadLength(compliance));
            const bool before = child == u"wBefore";
            target.SetAttr(before ? TablePr::kWidthBefore : TablePr::kWidthAfter, width);
            target.SetAttr(before ? TablePr::kWidthBeforeOriginal : TablePr::kWidthAfterOriginal, width);
        } else if (child == u"gridBefore") {
            target.SetGridBefore(xml.ReadIntVal());
        } else if (child == u"gridAfter") {
            target.SetGridAfter(xml.ReadIntVal());
        } else if (child == u"trHeight") {
            ReadHeight(target, xml, compliance);
        } else if (child == u"cantSplit") {
            target.SetAllowBreakAcrossPages(!xml.ReadBoolVal());
        } else if (child == u"tblHeader") {
            target.SetHeadingFormat(xml.ReadBoolVal());
        } else if (child == u"tblCellSpacing") {
            if (Ref<Tables::PreferredWidth> spacing = xml.ReadCellSpacing(compliance))
                target.SetCellSpacing(std::move(spacing));
        } else if (child == u"cnfStyle") {
            xml.IgnoreElementNoWarn();
        } else if (child == u"ins" || child == u"del") {
            // The row was inserted or deleted.
            DocxAnnotationReader::ReadEditRevision(
                xml, target,
                child == u"del" ? Revisions::EditRevision::kDelete : Revisions::EditRevision::kInsert);
        } else if (child == u"trPrChange") {
            DocxReaderFactory::AnnotationReader().ReadRowPrFormatRevision(
                reader, target, [](NrxDocumentReaderBase& changeReader, WordAttrCollection& properties) {
                    if (changeReader.XmlReader().LocalName() != u"trPr")
                        return false;
                    // The change reads into the collection it was given: `target`.
                    Read(changeReader, static_cast<TablePr&>(properties));
                    return true;
                });
        } else {
            xml.IgnoreElement();
        }
    }
}

void DocxRowPrReader::ReadHeight(TablePr& target, NrxXmlReader& xml,
                                 Saving::OoxmlComplianceInfo* compliance) {
    HeightRule rule = HeightRule::AtLeast;
    int32_t value = 0;
    xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        if (xml.Name().StartsWith(std::u16string_view(u"xmlns")))
            continue;
        const String name = xml.LocalName();
        if (name == u"hRule") {
            rule = WordML::NrxTableEnum::XmlToHeightRule(xml.Value());
        } else if (name == u"val") {
            if (!xml.Value().StartsWith(u' '))
                value = xml.GetValueAsTwips(compliance);
        } else {
            xml.Warn(
                WarningType::UnexpectedContent, WarningSource::Docx,
                Format(u"Unexpected attribute '{0}' is occurred while reading document, ignored.", name));
        }
    }
    xml.MoveToElement();
    target.SetAttr(TablePr::kHeight, AttrValue::FromObject(MakeRef<Height>(rule, value)));
}

}  // namespace Quiren::Tarnel::Docx
