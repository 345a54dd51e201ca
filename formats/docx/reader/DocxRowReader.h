// Reads a table row ("tr") of the package dialect: a Row whose properties start as a copy of the
// table-level properties, its own properties and exceptions, its cells through the shared cell
// reader, and paragraphs that stand directly in the row (they go into the next cell, or into a new
// last cell). Unknown elements are read through as wrappers, under the nesting guard. Keeps no
// state.
#pragma once

namespace Quiren::Tarnel::Tables {
class Row;
class TablePr;
}  // namespace Quiren::Tarnel::Tables
namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
}

namespace Quiren::Tarnel::Docx {

class DocxRowReader {
public:
    DocxRowReader() = delete;

    // Reads the current "tr" into the current container (a table); `tablePr` is copied.
    static void Read(WordML::NrxDocumentReaderBase& reader, const Tables::TablePr& tablePr);
    // A "p" directly in the row: read, then kept waiting for the row's next cell.
    static void ReadPendingParagraphs(WordML::NrxDocumentReaderBase& reader);

private:
    static void ReadAttributes(WordML::NrxDocumentReaderBase& reader, Tables::Row& row);
    static void ReadChildren(WordML::NrxDocumentReaderBase& reader, Tables::Row& row);
    static void ReadChild(WordML::NrxDocumentReaderBase& reader, Tables::Row& row);
};

}  // namespace Quiren::Tarnel::Docx
