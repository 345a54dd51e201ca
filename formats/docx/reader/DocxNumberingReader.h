// Reads the numbering part into the document's lists: the abstract numbering definitions become
// list definitions with their levels, the numbering instances lists with their level overrides.
//
// Picture bullets wait for the shape model: a "numPicBullet" adds nothing and draws a DataLoss
// warning, and the levels keep their text labels. Bad input: an unknown element is skipped, a
// value outside its range leaves the level as it was, and a "tmpl" or "tplc" that is no
// hexadecimal number fails the load (the format error).
#pragma once

namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxNumberingReader {
public:
    DocxNumberingReader() = delete;

    // The part the main part names by the numbering relationship; nothing without one, or with
    // SkipFormatting set in the load options.
    static void Read(DocxDocumentReader& reader);
    // The children of the element the reader's XML reader stands on (the entry's root).
    static void ReadNumbering(WordML::NrxDocumentReaderBase& reader);
};

}  // namespace Quiren::Tarnel::Docx
