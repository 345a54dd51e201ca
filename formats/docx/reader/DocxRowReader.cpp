#include "formats/docx/reader/DocxRowReader.h"

#include <climits>

#include "formats/docx/reader/DocxCustomXmlMarkupReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxRowPrReader.h"
#include "formats/docx/reader/DocxSdtReader.h"
#include "formats/docx/reader/DocxTablePrReader.h"
#include "formats/docx/reader/DocxTableReader.h"
#include "formats/wordml/NrxCellReaderBase.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxTableGrid.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Docx {

using Tables::Row;
using Tables::TablePr;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

void DocxRowReader::Read(NrxDocumentReaderBase& reader, const TablePr& tablePr) {
    auto row = MakeRef<Row>(reader.Document(), tablePr.Clone());
    reader.AddAndPushContainer(row);
    const bool skipFormatting = reader.LoadOptions().SkipFormatting();
    if (!skipFormatting)
        ReadAttributes(reader, *row);
    ReadChildren(reader, *row);
    reader.FlushPendingParagraphs(row.Get());
    TablePr& pending = reader.PendingRowPr();
    if (pending.Count() > 0) {
        pending.CopyTo(*row->TablePr());
        pending.Clear();
    }
    reader.PopContainer(NodeType::Row);
    if (!skipFormatting)
        WordML::NrxTableGrid::TableGridToCellWidths(*row, reader.TablesWithMissingGrid());
}

void DocxRowReader::ReadAttributes(NrxDocumentReaderBase& reader, Row& row) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.MoveToNextAttribute()) {
        const String name = xml.LocalName();
        // A value that is no hexadecimal number reads as the smallest integer: no id.
        const int32_t value = WordML::NrxXmlUtil::TryHexToInt(xml.Value());
        if (name == u"rsidTr") {
            if (value != INT32_MIN)
                row.TablePr()->SetAttr(TablePr::kRowRsid, AttrValue::FromInt32(value));
        } else if (name == u"paraId") {
            row.SetParaId(value);
        } else if (name == u"textId") {
            row.SetTextId(value);
        }
    }
    xml.MoveToElement();
}

void DocxRowReader::ReadChildren(NrxDocumentReaderBase& reader, Row& row) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name))
        ReadChild(reader, row);
}

void DocxRowReader::ReadChild(NrxDocumentReaderBase& reader, Row& row) {
    NrxXmlReader& xml = reader.XmlReader();
    const String localName = xml.LocalName();
    const std::u16string_view name = localName.View();
    if (name == u"trPr") {
        DocxRowPrReader::Read(reader, *row.TablePr());
    } else if (name == u"tblPrEx") {
        DocxTablePrReader::ReadTblPrEx(reader, *row.TablePr());
    } else if (name == u"tc") {
        DocxReaderFactory::CellReader().Read(reader);
        if (reader.CurContainer() == &row)
            reader.FlushPendingParagraphs(row.LastCell());
    } else if (name == u"p") {
        ReadPendingParagraphs(reader);
    } else if (name == u"sdt") {
        DocxSdtReader(Markup::MarkupLevel::Cell, nullptr, [&row](NrxDocumentReaderBase& r) {
            ReadChildren(r, row);
        }).Read(reader);
    } else if (name == u"customXml") {
        DocxCustomXmlMarkupReader(Markup::MarkupLevel::Cell, [&row](NrxDocumentReaderBase& r) {
            ReadChild(r, row);
        }).Read(reader);
    } else if (DocxTableReader::ReadAnnotation(reader, name)) {
        // Read where it stands.
    } else if (name.ends_with(u"Pr")) {
        // The properties of a wrapper (content control, custom markup) are not content.
        xml.IgnoreElementNoWarn();
    } else {
        ReadChildren(reader, row);
    }
}

void DocxRowReader::ReadPendingParagraphs(NrxDocumentReaderBase& reader) {
    WordML::NrxStoryReaderBase* stories = reader.StoryReader();
    if (!stories) {
        reader.XmlReader().IgnoreElement();
        return;
    }
    CompositeNode* row = reader.CurContainer();
    auto holder = MakeRef<Tables::Cell>(reader.Document());
    reader.SetCurContainer(holder.Get());
    stories->ReadChild(reader);
    reader.FlushPendingBlocks();
    reader.SetCurContainer(row);
    while (Node* child = holder->FirstChild()) {
        Ref<Node> kept(child);
        child->Remove();
        if (kept->NodeType() == NodeType::Paragraph)
            reader.AddPendingParagraph(Ref<Paragraph>(static_cast<Paragraph*>(kept.Get())));
    }
}

}  // namespace Quiren::Tarnel::Docx
