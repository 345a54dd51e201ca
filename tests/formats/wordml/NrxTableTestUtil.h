// A small table walk over a markup fragment for the tests of the table readers: the row reader of
// the dialects does not exist at this level, so the walk stands in for it ("tblGrid", "tr" with a
// few row properties, "tc" through the cell reader, the cell widths after each row).
#pragma once

#include <string>

#include "formats/wordml/NrxCellPrReaderBase.h"
#include "formats/wordml/NrxCellReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxTableGrid.h"
#include "tests/formats/wordml/NrxTestUtil.h"
#include "tests/model/nodes/NodeTestUtil.h"
#include "model/nodes/Run.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Testing {

// Takes nothing format-specific.
class TestCellPrReader final : public WordML::NrxCellPrReaderBase {
public:
    TestCellPrReader() : NrxCellPrReaderBase(nullptr) {}

protected:
    bool ReadFormatSpecific(const String&, WordML::NrxDocumentReaderBase&, Tables::CellPr&) override {
        return false;
    }
};

// Reads "p" as a paragraph holding one run per "t"; skips any other block.
class TestStoryReader final : public WordML::NrxStoryReaderBase {
public:
    void Read(WordML::NrxDocumentReaderBase& reader, CompositeNode&) override { ReadChildren(reader); }
    void ReadChildren(WordML::NrxDocumentReaderBase& reader) override {
        const String name = reader.XmlReader().LocalName();
        while (reader.XmlReader().ReadChild(name))
            ReadChild(reader);
    }
    void ReadChild(WordML::NrxDocumentReaderBase& reader) override {
        WordML::NrxXmlReader& xml = reader.XmlReader();
        if (xml.LocalName() != u"p") {
            xml.IgnoreElementNoWarn();
            return;
        }
        reader.AddAndPushContainer(MakeRef<Paragraph>(reader.Document()));
        while (xml.ReadChild(String(u"p"))) {
            if (xml.LocalName() == u"t")
                reader.AddChild(MakeRef<Run>(reader.Document(), xml.ReadString()));
        }
        reader.PopContainer(NodeType::Paragraph);
    }
};

struct TableLoad {
    SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    TestCellPrReader cellPrReader;
    TestStoryReader storyReader;
    WordML::NrxCellReaderBase cellReader{&storyReader, nullptr, &cellPrReader};
    NrxFragmentReader reader;
    Ref<Tables::Table> table;

    explicit TableLoad(const std::u16string& xml, Ref<Loading::LoadOptions> options = nullptr)
        : reader(small.doc.Get(), xml, warnings, true, std::move(options)) {
        reader.SetCurContainer(small.body);
        table = MakeRef<Tables::Table>(small.doc.Get());
        reader.AddAndPushContainer(table);
        WordML::NrxXmlReader& x = reader.XmlReader();
        while (x.ReadChild(String(u"tbl"))) {
            if (x.LocalName() == u"tblGrid")
                WordML::NrxTableGrid::ReadTblGrid(x, *table->TablePr(), reader.ComplianceInfo());
            else if (x.LocalName() == u"tr")
                ReadRow();
            else
                x.IgnoreElementNoWarn();
        }
        reader.PopContainer(NodeType::Table);
    }

    void ReadRow() {
        WordML::NrxXmlReader& x = reader.XmlReader();
        Ref<Tables::Row> row = MakeRef<Tables::Row>(small.doc.Get());
        reader.AddAndPushContainer(row);
        while (x.ReadChild(String(u"tr"))) {
            const String name = x.LocalName();
            if (name == u"tc")
                cellReader.Read(reader);
            else if (name == u"gridBefore")
                row->TablePr()->SetGridBefore(x.ReadIntVal());
            else if (name == u"gridAfter")
                row->TablePr()->SetGridAfter(x.ReadIntVal());
            else if (name == u"autoFit")
                row->TablePr()->SetAllowAutoFit(true);
        }
        reader.PopContainer(NodeType::Row);
        if (!reader.LoadOptions().SkipFormatting())
            WordML::NrxTableGrid::TableGridToCellWidths(*row, reader.TablesWithMissingGrid());
    }

    [[nodiscard]] Tables::Row* RowAt(int32_t index) const {
        Tables::Row* row = table->FirstRow();
        for (int32_t i = 0; i < index && row; ++i)
            row = row->NextRow();
        return row;
    }
    [[nodiscard]] Tables::Cell* CellAt(int32_t row, int32_t index) const {
        Tables::Cell* cell = RowAt(row)->FirstCell();
        for (int32_t i = 0; i < index && cell; ++i)
            cell = cell->NextCell();
        return cell;
    }
    // The widths of the row's cells, "," between them.
    [[nodiscard]] std::string Widths(int32_t row = 0) const {
        std::string out;
        for (Tables::Cell* cell = RowAt(row)->FirstCell(); cell; cell = cell->NextCell())
            out += (out.empty() ? "" : ",") + std::to_string(cell->CellPr()->Width());
        return out;
    }
};

// The columns of a grid, "," between them; "-" for none.
inline std::string Columns(const Collections::IntList* grid) {
    if (!grid)
        return "-";
    std::string out;
    for (int32_t i = 0; i < grid->Count(); ++i)
        out += (i ? "," : "") + std::to_string((*grid)[i]);
    return out;
}

}  // namespace Quiren::Tarnel::Testing
