// Writes the document's lists as the numbering part ("numbering.xml" below the main part): the
// list definitions numbered by position, then the lists under their own ids. No part and no
// relationship when the document has neither lists nor definitions.
//
// Picture bullets wait for the shape writers: none is written (a DataLoss warning says so when the
// document holds some), and no level names one.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxNumberingWriter {
public:
    DocxNumberingWriter() = delete;

    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
