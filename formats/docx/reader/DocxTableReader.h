// Reads a table ("tbl") of the package dialect: a Table node, the table-level properties that
// every row starts from, the grid, and the rows through the row reader. Repairs what producers
// write wrongly: a paragraph standing among the rows ends the table, is placed after it and a new
// table takes the remaining rows; custom markup among the rows that adds no node splits the table
// the same way. Unknown elements among the rows are read through as wrappers. Keeps no state: the
// tables being read live on the document reader's container stack.
//
// Hostile input: every table and every wrapper read through counts against the document reader's
// nesting limit (FileCorruptedException past it), so tables nested without end stop there. A
// table that receives no row is removed again: it has no valid form in the markup.
#pragma once

#include <string_view>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Tables {
class Table;
class TablePr;
}  // namespace Quiren::Tarnel::Tables
namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
}

namespace Quiren::Tarnel::Docx {

class DocxTableReader {
public:
    DocxTableReader() = delete;

    // Reads the current "tbl" into the current container. In a paragraph the table is read by the
    // run content's recovery, which places it before the paragraph.
    static void Read(WordML::NrxDocumentReaderBase& reader);
    // The grid (a new list of the same widths) and the stored grid columns (a deep copy).
    static void CloneTableAttributes(Tables::Table& oldTable, Tables::Table& newTable);
    // The annotation markers that may stand among rows and cells (bookmarks, comment ranges,
    // editable ranges, move and custom markup revision ranges); false for any other element.
    static bool ReadAnnotation(WordML::NrxDocumentReaderBase& reader, std::u16string_view name);

private:
    // The tables one "tbl" became, and the table-level properties every row copies.
    struct ReadState {
        Ref<Tables::TablePr> tablePr;
        std::vector<Ref<Tables::Table>> tables;
    };

    static void ReadChildren(WordML::NrxDocumentReaderBase& reader, ReadState& state);
    static void ReadChild(WordML::NrxDocumentReaderBase& reader, ReadState& state);
    // A paragraph directly in the table: read after the table, a new table for the rest.
    static void ReadParagraph(WordML::NrxDocumentReaderBase& reader, ReadState& state);
    static void ReadRowMarkup(WordML::NrxDocumentReaderBase& reader, ReadState& state);
    static void StartNextTable(WordML::NrxDocumentReaderBase& reader, ReadState& state,
                               Ref<Tables::Table> table);
    static void Finish(WordML::NrxDocumentReaderBase& reader, const ReadState& state);
};

}  // namespace Quiren::Tarnel::Docx
