#include "formats/docx/reader/DocxCellPrReader.h"

#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/revisions/records/EditRevision.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Docx {

bool DocxCellPrReader::ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader,
                                          Tables::CellPr& target) {
    if (!annotationReader_)
        return false;
    if (localName == u"tcPrChange") {
        annotationReader_->ReadCellPrRevision(
            reader, target,
            [this](WordML::NrxDocumentReaderBase& changeReader, WordAttrCollection& properties) {
                if (changeReader.XmlReader().LocalName() != u"tcPr")
                    return false;
                // The change reads into the collection it was given: the cell's own.
                Read(changeReader, static_cast<Tables::CellPr&>(properties));
                return true;
            });
        return true;
    }
    if (localName == u"cellIns" || localName == u"cellDel") {
        DocxAnnotationReader::ReadEditRevision(
            reader.XmlReader(), target,
            localName == u"cellDel" ? Revisions::EditRevision::kDelete : Revisions::EditRevision::kInsert);
        return true;
    }
    return false;
}

}  // namespace Quiren::Tarnel::Docx
