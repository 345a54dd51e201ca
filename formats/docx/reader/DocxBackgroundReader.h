// Reads the page background (`w:background`) into the document's background shape.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

// The document always gets a background shape, a VML rectangle, filled when the colour says so
// (white is no fill). FIXME: until the shape readers exist, the shape elements inside are skipped
// with one DataLoss warning and the rectangle stands in for them.
class DocxBackgroundReader {
public:
    // Standing on `w:background`; leaves the reader after its end.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
