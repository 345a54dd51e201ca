#include "formats/docx/reader/DocxMailMergePrReader.h"

#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxPartReaderScope.h"
#include "formats/wordml/DocxNamespaces.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {

void DocxMailMergePrReader::ReadRecipientData(WordML::NrxDocumentReaderBase& reader,
                                              Settings::Odso& odso) const {
    auto* docx = dynamic_cast<DocxDocumentReader*>(&reader);
    if (!docx) {
        NrxMailMergePrReaderBase::ReadRecipientData(reader, odso);
        return;
    }
    WordML::NrxXmlReader& settings = reader.XmlReader();
    if (docx->SwitchToPartReaderByRelId(settings.ReadId())) {
        DocxPartReaderScope scope(*docx);
        DocxXmlReader& xml = docx->CurrentReader();
        const bool strict = reader.ComplianceInfo() && reader.ComplianceInfo()->IsIsoStrict();
        if (xml.NamespaceURI() == WordML::DocxNamespaces(strict).Main()) {
            const String root = xml.LocalName();
            while (xml.ReadChild(root)) {
                if (xml.LocalName() == u"recipientData")
                    NrxMailMergePrReaderBase::ReadRecipientData(reader, odso);
                else
                    (void)xml.IgnoreElement();
            }
        }
    }
    // The reference itself holds nothing more.
    reader.XmlReader().IgnoreElementNoWarn();
}

}  // namespace Quiren::Tarnel::Docx
