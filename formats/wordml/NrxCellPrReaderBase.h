// Reads a cell properties element ("tcPr") into a cell attribute collection, for the cells of a
// table, the cell formatting of table styles and the "before" state of a tracked cell change.
// What only one dialect spells (tracked changes, annotations) goes to ReadFormatSpecific; an
// element nobody takes is skipped with a warning. The reader holds no per-load state.
//
// Input is hostile: a span below 1 is stored as 1; nested "tcPr" elements count against the
// document reader's nesting limit (FileCorruptedException past it).
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::Tables {
class CellPr;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;
class NrxParaReaderBase;
class NrxXmlReader;

class NrxCellPrReaderBase {
public:
    // `paragraphReader` (not owned, may be null: a stray paragraph is then skipped) reads a
    // paragraph met inside the cell properties.
    explicit NrxCellPrReaderBase(NrxParaReaderBase* paragraphReader) noexcept
        : paragraphReader_(paragraphReader) {}
    virtual ~NrxCellPrReaderBase() = default;
    NrxCellPrReaderBase(const NrxCellPrReaderBase&) = delete;
    NrxCellPrReaderBase& operator=(const NrxCellPrReaderBase&) = delete;

    // Reads the current element up to its end into `target`.
    void Read(NrxDocumentReaderBase& reader, Tables::CellPr& target);

    // When formatting is skipped: only the horizontal merge is read, the rest skipped silently.
    static void ReadHMergeOnly(NrxXmlReader& reader, Tables::CellPr& target);
    // A merge element without a value continues the merge.
    static void ReadHMerge(NrxXmlReader& reader, Tables::CellPr& target);
    static void ReadBorders(NrxDocumentReaderBase& reader, Tables::CellPr& target,
                            Saving::OoxmlComplianceInfo* compliance);
    static void ReadMargins(NrxXmlReader& reader, Tables::CellPr& target,
                            Saving::OoxmlComplianceInfo* compliance);
    // A margin of type "nil" stores nothing.
    static void SetAttrMargin(NrxXmlReader& reader, Tables::CellPr& target, int32_t key,
                              Saving::OoxmlComplianceInfo* compliance);

protected:
    // A child the shared code does not know; true when it was read (to its end).
    virtual bool ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader,
                                    Tables::CellPr& target) = 0;

private:
    void ReadChild(const String& localName, NrxDocumentReaderBase& reader, Tables::CellPr& target);

    NrxParaReaderBase* paragraphReader_;
};

}  // namespace Quiren::Tarnel::WordML
