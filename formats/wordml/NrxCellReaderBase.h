// Reads one table cell ("tc") of either dialect: a new cell appended to the row being read, its
// properties, properties stated for its next paragraph, and its block content. The readers it
// calls are not owned; the format's reader factory makes all of them once and shares them.
#pragma once

namespace Quiren::Tarnel::Tables {
class Cell;
}

namespace Quiren::Tarnel::WordML {

class NrxCellPrReaderBase;
class NrxDocumentReaderBase;
class NrxParaPrReaderBase;
class NrxStoryReaderBase;

class NrxCellReaderBase {
public:
    // The story reader reads one block-level child; a null paragraph-properties reader skips a
    // "pPr" of the cell.
    NrxCellReaderBase(NrxStoryReaderBase* storyReader, NrxParaPrReaderBase* paraPrReader,
                      NrxCellPrReaderBase* cellPrReader) noexcept
        : storyReader_(storyReader), paraPrReader_(paraPrReader), cellPrReader_(cellPrReader) {}
    virtual ~NrxCellReaderBase() = default;
    NrxCellReaderBase(const NrxCellReaderBase&) = delete;
    NrxCellReaderBase& operator=(const NrxCellReaderBase&) = delete;

    // Reads the current "tc" into a new cell of the current container (a row). A container other
    // than a row at the end raises the reader's out-of-sync error.
    void Read(NrxDocumentReaderBase& reader);

    // The cell continues a horizontal merge that an earlier cell of its row started.
    [[nodiscard]] static bool IsContinueHMergingCell(const Tables::Cell& cell);

private:
    // Whether the cell's content is left unread: its children then meet the loop as siblings.
    [[nodiscard]] static bool SkipsContent(NrxDocumentReaderBase& reader, const Tables::Cell& cell);
    // IsContinueHMergingCell, answered from the document reader's record of the cell before.
    [[nodiscard]] static bool ContinuesMerge(NrxDocumentReaderBase& reader, const Tables::Cell& cell);

    NrxStoryReaderBase* storyReader_;
    NrxParaPrReaderBase* paraPrReader_;
    NrxCellPrReaderBase* cellPrReader_;
};

}  // namespace Quiren::Tarnel::WordML
