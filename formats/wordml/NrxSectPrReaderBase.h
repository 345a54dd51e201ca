// Reads one section properties element ("sectPr") of either dialect into a section attribute
// collection: page size and margins, paper trays, page borders, line and page numbering, columns,
// document grid, text direction and the on/off flags. Both spellings of every token are accepted.
// What only one dialect spells (header and footer references, note properties, the tracked change)
// goes to the dialect's ReadFormatSpecific.
//
// Values read are stored directly; nothing is removed, so what the element does not carry keeps
// what the collection held. Unknown attributes warn (MinorFormattingLoss) and are skipped; unknown
// tokens read as their map's default; nothing here throws except what the XML reader raises on
// malformed markup or on/off text.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class Section;
class SectPr;
class TextColumn;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxSectPrReaderBase {
public:
    virtual ~NrxSectPrReaderBase() = default;

    // Reads the current "sectPr" element up to its end into `sectPr`.
    void Read(NrxDocumentReaderBase& reader, SectPr& sectPr);

    // The element readers, each on its element.
    static void ReadPageSize(NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadPageMargins(NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadPaperSource(NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadBorders(NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadLineNumberType(NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadPageNumberType(NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadCols(NrxDocumentReaderBase& reader, SectPr& sectPr);
    [[nodiscard]] static Ref<TextColumn> ReadCol(NrxDocumentReaderBase& reader);
    static void ReadDocGrid(NrxDocumentReaderBase& reader, SectPr& sectPr);
    // A paragraph met inside section properties goes into the current container through the
    // registered block reader; without one it is skipped with a warning.
    static void ResilentParaRead(NrxDocumentReaderBase& reader);
    // The section holding the reader's current container (or that container itself); null when
    // the container is in no section, as while a header or footer is being read.
    [[nodiscard]] static Section* CurrentSection(const NrxDocumentReaderBase& reader);

protected:
    // A child the base does not know; an element the hook leaves unread has its children met as
    // children of the section properties. `sectionHasHeadersFooters`: the section enclosing the
    // current container already has a header or footer.
    virtual void ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, SectPr& sectPr,
                                    bool isBlockLevelGlobalSectPr, bool sectionHasHeadersFooters) = 0;

private:
    // False when the child is not one both dialects share.
    static bool ReadSharedChild(const String& localName, NrxDocumentReaderBase& reader, SectPr& sectPr);
    static void ReadTable(NrxDocumentReaderBase& reader);
};

}  // namespace Quiren::Tarnel::WordML
