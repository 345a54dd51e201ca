#include "formats/docx/reader/DocxHeaderFooterReader.h"

#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Docx {

void DocxHeaderFooterReader::Read(DocxDocumentReader& reader) {
    DocxXmlReader& xml = reader.CurrentReader();
    const bool isHeader = xml.LocalName() == u"headerReference";
    const String type = xml.ReadAttribute(u"type", String());
    const String id = xml.ReadAttribute(u"id", String());
    xml.IgnoreElementNoWarn();
    Section* section = WordML::NrxSectPrReaderBase::CurrentSection(reader);
    if (reader.IsInHeaderFooter() || !section)
        return;
    auto headerFooter =
        MakeRef<HeaderFooter>(reader.Document(), WordML::NrxSectEnum::XmlToHeaderFooterType(type, isHeader));
    if (!reader.SwitchToPartReaderByRelId(id)) {
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                    u"Header/Footer relationship part is missing.");
        return;
    }
    reader.SetIsInHeaderFooter(true);
    reader.ReadStory(*headerFooter);
    headerFooter->SetIsLinkedToPrevious(false);
    reader.SetIsInHeaderFooter(false);
    reader.RestorePartReader();
    reader.InsertHeaderFooter(*section, headerFooter);
}

}  // namespace Quiren::Tarnel::Docx
