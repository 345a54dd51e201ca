#include "formats/wordml/NrxCellReaderBase.h"

#include "formats/wordml/NrxCellPrReaderBase.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "model/tables/Cell.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::WordML {

using Tables::Cell;
using Tables::CellMerge;

void NrxCellReaderBase::Read(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    auto cell = MakeRef<Cell>(reader.Document());
    reader.AddAndPushContainer(cell);
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String childName = xml.LocalName();
        const std::u16string_view child = childName.View();
        if (child == u"tcPr") {
            if (cellPrReader_)
                cellPrReader_->Read(reader, *cell->CellPr());
            else
                xml.IgnoreElement();
        } else if (child == u"pPr") {
            if (paraPrReader_)
                (void)paraPrReader_->Read(reader, reader.PendingParaPr(),
                                          reader.PendingParagraphBreakRunPr());
            else
                xml.IgnoreElement();
        } else if (child == u"tcW") {
            cell->CellPr()->SetPreferredWidthAndWidth(xml.ReadLength(reader.ComplianceInfo()));
        } else if (child == u"hMerge") {
            NrxCellPrReaderBase::ReadHMerge(xml, *cell->CellPr());
        } else if (!SkipsContent(reader, *cell) && storyReader_) {
            storyReader_->ReadChild(reader);
        }
    }
    // Every cell is judged, so that the next one can take over the answer.
    if (reader.IsDocx() && reader.LoadOptions().SkipFormatting())
        (void)ContinuesMerge(reader, *cell);
    reader.PopContainer(NodeType::Cell);
}

bool NrxCellReaderBase::SkipsContent(NrxDocumentReaderBase& reader, const Cell& cell) {
    if (!reader.IsDocx() || !reader.LoadOptions().SkipFormatting())
        return false;
    const Tables::Table* table = cell.ParentTable();
    return table && !table->AllowAutoFit() && ContinuesMerge(reader, cell);
}

bool NrxCellReaderBase::ContinuesMerge(NrxDocumentReaderBase& reader, const Cell& cell) {
    if (reader.LastJudgedCell() == &cell)
        return reader.LastJudgedCellContinuesMerge();
    bool continues = false;
    if (cell.CellPr()->HorizontalMerge() == CellMerge::Previous) {
        // The previous cell was judged when its content was read: its answer stands for the
        // whole run of continuation cells before this one.
        Cell* previous = cell.PreviousCell();
        if (previous && reader.LastJudgedCell() == previous)
            continues = previous->CellPr()->HorizontalMerge() == CellMerge::First ||
                        (previous->CellPr()->HorizontalMerge() == CellMerge::Previous &&
                         reader.LastJudgedCellContinuesMerge());
        else
            continues = IsContinueHMergingCell(cell);
    }
    reader.SetLastJudgedCell(Ref<Cell>(const_cast<Cell*>(&cell)), continues);
    return continues;
}

bool NrxCellReaderBase::IsContinueHMergingCell(const Cell& cell) {
    if (cell.CellPr()->HorizontalMerge() != CellMerge::Previous)
        return false;
    const Cell* previous = cell.PreviousCell();
    while (previous && previous->CellPr()->HorizontalMerge() == CellMerge::Previous)
        previous = previous->PreviousCell();
    return previous && previous->CellPr()->HorizontalMerge() == CellMerge::First;
}

}  // namespace Quiren::Tarnel::WordML
