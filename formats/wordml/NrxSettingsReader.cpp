#include "formats/wordml/NrxSettingsReader.h"

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "model/settings/DocPr.h"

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

}  // namespace Quiren::Tarnel::WordML
