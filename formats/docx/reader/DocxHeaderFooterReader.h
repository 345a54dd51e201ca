// Reads the header or footer that a "headerReference" or "footerReference" of section properties
// names: the part of its relationship becomes a new header or footer of the section that holds
// the current container. A header read from a package is never linked to the previous section's.
//
// Bad input: a reference whose relationship names no part warns (UnexpectedContent) and is
// dropped; a reference met while a header or footer is being read is passed over, so that a part
// naming itself cannot recurse.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxHeaderFooterReader {
public:
    DocxHeaderFooterReader() = delete;

    // Reads the reference element on which the reader stands, up to its end.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
