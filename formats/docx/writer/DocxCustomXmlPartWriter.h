// Writes the custom XML data store of a document: for each custom XML part, an item part below
// the main document part and its properties part below the item.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxCustomXmlPartWriter {
public:
    DocxCustomXmlPartWriter() = delete;

    // "/customXml/item{N}.xml" with the item's bytes as they are and "/customXml/itemProps{N}.xml"
    // with its id and schemas, N counting the parts from 1 in collection order. Null entries of the
    // collection are passed over.
    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
