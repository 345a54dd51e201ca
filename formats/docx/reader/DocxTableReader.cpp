#include "formats/docx/reader/DocxTableReader.h"

#include "base/collections/TypedList.h"
#include "formats/docx/reader/DocxCustomXmlMarkupReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxRowReader.h"
#include "formats/docx/reader/DocxSdtReader.h"
#include "formats/docx/reader/DocxTablePrReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxEditableRangesReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxTableGrid.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Paragraph.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/TableGridAttr.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Docx {

using Tables::Table;
using Tables::TablePr;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

void DocxTableReader::Read(NrxDocumentReaderBase& reader) {
    // A table, its children and a row's children each take one level: nested tables then reach the
    // limit before the pull reader's own, and fail with the layer's error.
    NrxDocumentReaderBase::NestingGuard guard(reader);
    if (reader.CurContainer()->NodeType() == NodeType::Paragraph) {
        // The run content's recovery steps out of the paragraph and comes back here.
        (void)DocxReaderFactory::RunReader().ReadTextLevelElement(reader, RunPr::Create());
        return;
    }
    auto table = MakeRef<Table>(reader.Document());
    reader.AddAndPushContainer(table);
    reader.FlushPendingMarkup(table.Get());
    ReadState state;
    state.tablePr = TablePr::Create();
    state.tablePr->SetAllowAutoFit(true);
    state.tables.push_back(table);
    ReadChildren(reader, state);
    reader.PopContainer(NodeType::Table);
    Finish(reader, state);
}

void DocxTableReader::ReadChildren(NrxDocumentReaderBase& reader, ReadState& state) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name))
        ReadChild(reader, state);
}

void DocxTableReader::ReadChild(NrxDocumentReaderBase& reader, ReadState& state) {
    NrxXmlReader& xml = reader.XmlReader();
    const String localName = xml.LocalName();
    const std::u16string_view name = localName.View();
    if (name == u"tblPr") {
        DocxTablePrReader::ReadTblPr(reader, *state.tablePr);
    } else if (name == u"tblGrid") {
        if (reader.LoadOptions().SkipFormatting())
            xml.IgnoreElementNoWarn();
        else
            WordML::NrxTableGrid::ReadTblGrid(xml, *state.tables.back()->TablePr(), reader.ComplianceInfo());
    } else if (name == u"tr") {
        DocxRowReader::Read(reader, *state.tablePr);
    } else if (name == u"p") {
        ReadParagraph(reader, state);
    } else if (name == u"customXml") {
        ReadRowMarkup(reader, state);
    } else if (name == u"sdt") {
        DocxSdtReader(Markup::MarkupLevel::Row, nullptr, [&state](NrxDocumentReaderBase& r) {
            ReadChildren(r, state);
        }).Read(reader);
    } else if (ReadAnnotation(reader, name)) {
        // Read where it stands.
    } else if (name.ends_with(u"Pr")) {
        // The properties of a wrapper (content control, custom markup) are not content.
        xml.IgnoreElementNoWarn();
    } else {
        ReadChildren(reader, state);
    }
}

bool DocxTableReader::ReadAnnotation(NrxDocumentReaderBase& reader, std::u16string_view name) {
    if (name == u"bookmarkStart") {
        reader.ReadBookmarkStart();
    } else if (name == u"bookmarkEnd") {
        reader.ReadBookmarkEnd();
    } else if (name == u"commentRangeStart") {
        reader.ReadCommentRangeStart();
    } else if (name == u"commentRangeEnd") {
        reader.ReadCommentRangeEnd();
    } else if (name == u"permStart") {
        WordML::NrxEditableRangesReader::ReadEditableRangeStart(reader);
    } else if (name == u"permEnd") {
        WordML::NrxEditableRangesReader::ReadEditableRangeEnd(reader);
    } else if (name.starts_with(u"moveFromRange") || name.starts_with(u"moveToRange") ||
               (name.starts_with(u"customXml") && name.find(u"Range") != std::u16string_view::npos)) {
        // FIXME: move ranges and custom markup revision ranges come with the revision marks
        // reader; their markers carry no content.
        reader.XmlReader().IgnoreElementNoWarn();
    } else {
        return false;
    }
    return true;
}

void DocxTableReader::ReadParagraph(NrxDocumentReaderBase& reader, ReadState& state) {
    reader.PopContainer(NodeType::Table);
    if (WordML::NrxStoryReaderBase* stories = reader.StoryReader())
        stories->ReadChild(reader);
    else
        reader.XmlReader().IgnoreElement();
    reader.FlushPendingBlocks();
    // The rows after the paragraph still start from the table-level properties; the new table's
    // own properties (its grid) start empty.
    StartNextTable(reader, state, MakeRef<Table>(reader.Document()));
}

void DocxTableReader::ReadRowMarkup(NrxDocumentReaderBase& reader, ReadState& state) {
    CompositeNode* table = reader.CurContainer();
    const int32_t count = table->Count();
    DocxCustomXmlMarkupReader(Markup::MarkupLevel::Row, [&state](NrxDocumentReaderBase& r) {
        ReadChild(r, state);
    }).Read(reader);
    if (reader.CurContainer() != table || table->Count() != count)
        return;
    // Markup that added nothing still separates what stood before it from what follows.
    reader.PopContainer(NodeType::Table);
    reader.AddChild(MakeRef<Paragraph>(reader.Document()));
    auto next = MakeRef<Table>(reader.Document());
    CloneTableAttributes(*static_cast<Table*>(table), *next);
    StartNextTable(reader, state, std::move(next));
}

void DocxTableReader::StartNextTable(NrxDocumentReaderBase& reader, ReadState& state, Ref<Table> table) {
    reader.AddAndPushContainer(table);
    state.tables.push_back(std::move(table));
}

void DocxTableReader::CloneTableAttributes(Table& oldTable, Table& newTable) {
    TablePr* source = oldTable.TablePr();
    if (const Collections::IntList* grid = WordML::NrxTableGrid::GetTableGrid(*source))
        newTable.TablePr()->SetAttr(TablePr::kTableGrid,
                                    AttrValue::FromObject(MakeRef<Collections::IntList>(grid)));
    if (const auto* columns = source->GetDirectAttr(TablePr::kGridColumns).As<Tables::TableGridColumnsAttr>())
        newTable.TablePr()->SetAttr(TablePr::kGridColumns,
                                    AttrValue::FromObject(columns->DeepCloneComplexAttr()));
}

void DocxTableReader::Finish(NrxDocumentReaderBase& reader, const ReadState& state) {
    const bool centredFloating = state.tablePr->Alignment() == Tables::TableAlignment::Center &&
                                 state.tablePr->ContainsKey(TablePr::kFrameLeft);
    for (const Ref<Table>& table : state.tables) {
        if (!table->FirstRow()) {
            if (table->ParentNode())
                table->Remove();
            continue;
        }
        if (centredFloating)
            table->SetAttrOnAllRowsNoOverride(TablePr::kHorizontalAlignment,
                                              AttrValue::FromEnum(Drawing::HorizontalAlignment::Center));
        if (!reader.LoadOptions().SkipFormatting())
            reader.FixMissingTableNormalIfNeeded(*table);
    }
}

}  // namespace Quiren::Tarnel::Docx
