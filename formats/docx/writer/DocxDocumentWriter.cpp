#include "formats/docx/writer/DocxDocumentWriter.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Guid.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/FormatterPal.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "formats/docx/DocxRunPrWriter.h"
#include "formats/docx/writer/DocxBackgroundWriter.h"
#include "formats/docx/writer/DocxCommentsWriter.h"
#include "formats/docx/writer/DocxCustomXmlPartWriter.h"
#include "formats/docx/writer/DocxCustomizationsWriter.h"
#include "formats/docx/writer/DocxFieldsWriter.h"
#include "formats/docx/writer/DocxFontTableWriter.h"
#include "formats/docx/writer/DocxFootnotesWriter.h"
#include "formats/docx/writer/DocxGlossaryWriter.h"
#include "formats/docx/writer/DocxNumberingWriter.h"
#include "formats/docx/writer/DocxPeopleWriter.h"
#include "formats/docx/writer/DocxRunWriter.h"
#include "formats/docx/writer/DocxSdtWriter.h"
#include "formats/docx/writer/DocxSettingsWriter.h"
#include "formats/docx/writer/DocxShapePartsWriter.h"
#include "formats/docx/writer/DocxSmartTagWriter.h"
#include "formats/docx/writer/DocxStylesWriter.h"
#include "formats/docx/writer/DocxVbaWriter.h"
#include "formats/docx/writer/DocxWebSettingsWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxMathWriter.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxCellPrWriter.h"
#include "formats/wordml/NrxParaPrWriter.h"
#include "formats/wordml/NrxRowPrWriter.h"
#include "formats/wordml/NrxRunPrWriterBase.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxSectPrWriter.h"
#include "formats/wordml/NrxStyleIdGenerator.h"
#include "formats/wordml/NrxTableGrid.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/formatting/Border.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/ColumnFlags.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveToRangeEnd.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SmartTag.h"
#include "model/nodes/SpecialChar.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/TablePr.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Docx {
namespace {

// The paragraph attribute key of the paragraph's revision-save id.
constexpr int32_t kParagraphRsid = 1580;
// The text id of paragraphs that have none: "77777777".
constexpr int32_t kDefaultTextId = 2004318071;

// Table-level keys that every row's properties hold: written once for the table, a row keeps only
// where it differs from the first row.
constexpr int32_t kTableBorderKeys[] = {Tables::TablePr::kBorderTop,        Tables::TablePr::kBorderLeft,
                                        Tables::TablePr::kBorderBottom,     Tables::TablePr::kBorderRight,
                                        Tables::TablePr::kBorderHorizontal, Tables::TablePr::kBorderVertical};
constexpr int32_t kTableSpacingKeys[] = {Tables::TablePr::kTopPadding,   Tables::TablePr::kAlignment,
                                         Tables::TablePr::kRightPadding, Tables::TablePr::kBottomPadding,
                                         Tables::TablePr::kCellSpacing,  Tables::TablePr::kLeftPadding};

const Tables::TablePr* FirstRowPr(const Tables::Table* table) {
    Tables::Row* first = table ? table->FirstRow() : nullptr;
    return first ? first->TablePr() : nullptr;
}

// Reduces a copy of a row's properties to its exceptions from the first row's.
void CollapseAttrs(const Tables::TablePr* first, Tables::TablePr& row, bool isFirstRow) {
    if (isFirstRow || !first) {
        for (int32_t key : kTableBorderKeys)
            row.Remove(key);
        for (int32_t key : kTableSpacingKeys)
            row.Remove(key);
        return;
    }
    for (int32_t key : kTableBorderKeys) {
        const AttrValue own = row.GetDirectAttr(key);
        const AttrValue firsts = first->GetDirectAttr(key);
        const Border* border = firsts.As<Border>();
        if (own.IsNull() && border && border->LineStyle() != LineStyle::None && !border->IsInherited())
            row.SetAttr(key, row.FetchAttr(key));
        else if (own == firsts)
            row.Remove(key);
    }
    for (int32_t key : kTableSpacingKeys) {
        const AttrValue own = row.GetDirectAttr(key);
        const AttrValue firsts = first->GetDirectAttr(key);
        if (own.IsNull() && !firsts.IsNull())
            row.SetAttr(key, row.FetchAttr(key));
        else if (own == firsts)
            row.Remove(key);
    }
}

}  // namespace

DocxDocumentWriter::DocxDocumentWriter(DocxWriter& writer)
    : DocxDocumentWriter(writer, writer.SaveInfo().Document()) {}

DocxDocumentWriter::DocxDocumentWriter(DocxWriter& writer, DocumentBase& document)
    : writer_(writer),
      document_(&document),
      runWriter_(std::make_unique<DocxRunWriter>(*this)),
      fieldsWriter_(std::make_unique<DocxFieldsWriter>(*this, *runWriter_)) {}

DocxDocumentWriter::~DocxDocumentWriter() = default;

DocumentBase* DocxDocumentWriter::Document() const {
    return document_;
}

Saving::OoxmlCompliance DocxDocumentWriter::Compliance() const {
    return writer_.Compliance();
}

WordML::NrxXmlBuilder& DocxDocumentWriter::Builder() {
    return CurrentBuilder();
}

String DocxDocumentWriter::GetStyleId(int32_t istd) {
    if (!styleIds_)
        styleIds_ = std::make_unique<WordML::NrxStyleIdGenerator>(*Document()->Styles());
    return styleIds_->GetStyleId(istd);
}

void DocxDocumentWriter::Warn(WarningType type, const String& text) {
    // A glossary's warnings go where the saved document's go.
    if (IWarningCallback* callback = writer_.SaveInfo().Document().WarningCallback())
        callback->Warning(MakeRef<WarningInfo>(type, WarningSource::WordML, text).Get());
}

std::unique_ptr<WordML::DocxBuilder> DocxDocumentWriter::CreateChildPartAndBuilder(
    const String& name, const String& contentType, const String& relationshipType,
    OpcPackaging::OpcPackagePart* parent, String* relationshipId) {
    DocxWriter::CheckPartName(
        OpcPackaging::OpcPackageBase::MakeAbsolute((parent ? parent : mainPart_)->Name(), name));
    OpcPackaging::OpcPackagePart* part = writer_.Package().CreateChildPart(
        parent ? parent : mainPart_, name, contentType, relationshipType, relationshipId);
    return writer_.MakeBuilder(*part, MsWordExtensionsVersion());
}

OpcPackaging::OpcPackagePart* DocxDocumentWriter::CreateChildPart(const String& name,
                                                                  const String& contentType,
                                                                  const String& relationshipType,
                                                                  OpcPackaging::OpcPackagePart* parent,
                                                                  String* relationshipId) {
    OpcPackaging::OpcPackagePart* source = parent ? parent : mainPart_;
    DocxWriter::CheckPartName(OpcPackaging::OpcPackageBase::MakeAbsolute(source->Name(), name));
    OpcPackaging::OpcPackagePart* part =
        writer_.Package().CreateChildPart(source, name, contentType, relationshipType, relationshipId);
    part->SetStream(MemoryStream::Create());
    return part;
}

const WordML::DocxRelationshipTypes& DocxDocumentWriter::RelTypes() const {
    return writer_.RelTypes();
}

int32_t DocxDocumentWriter::MsWordExtensionsVersion() const {
    Saving::OoxmlComplianceInfo* record = writer_.SaveInfo().Document().ComplianceInfo();
    return record ? record->MsWordExtensionsVersion() : 0;
}

namespace {

// Entries (comments, headers, footers) whose fields are counted apart from the entry that writes them.
bool HasOwnFieldCount(const WordML::DocxBuilder& builder) {
    const String& type = builder.Part()->ContentType();
    return type == u"application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml" ||
           type == u"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml" ||
           type == u"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
}

}  // namespace

void DocxDocumentWriter::PushBuilder(WordML::DocxBuilder& builder) {
    builders_.push_back(&builder);
    if (HasOwnFieldCount(builder))
        fieldsWriter_->PushFieldStartCounter();
}

void DocxDocumentWriter::PopBuilder() {
    if (HasOwnFieldCount(CurrentBuilder()))
        fieldsWriter_->PopFieldStartCounter();
    builders_.pop_back();
}

String DocxDocumentWriter::AddHyperlinkRelationship(const String& target) {
    return CurrentBuilder().Part()->Rels().Add(writer_.RelTypes().Hyperlink(), target,
                                               !target.StartsWith(u'#'));
}

bool DocxDocumentWriter::IsInsideFieldCode() const {
    return fieldsWriter_->IsInsideFieldCode();
}

OpcPackaging::OpcPackagePart* DocxDocumentWriter::DoCreateDocumentPart() {
    // FIXME: "/word/document.xml" on a temporary file when the options name a temporary folder.
    return writer_.Package().CreateChildPart(
        nullptr, String(kMainPartName), DocxWriter::GetMainPartContentType(writer_.SaveInfo().SaveFormat()),
        writer_.RelTypes().OfficeDocument());
}

void DocxDocumentWriter::Write() {
    // A glossary shares the package-wide parts (custom XML, macros, theme) of its main document.
    const bool isMainDocument = document_ == &writer_.SaveInfo().Document();
    mainPart_ = DoCreateDocumentPart();
    footnotesWriter_ = std::make_unique<DocxFootnotesWriter>(Notes::FootnoteType::Footnote, *this);
    endnotesWriter_ = std::make_unique<DocxFootnotesWriter>(Notes::FootnoteType::Endnote, *this);

    DocxSettingsWriter::Write(*this);

    DocxWebSettingsWriter::Write(*this);

    DocxFontTableWriter::Write(*this);

    std::unique_ptr<WordML::DocxBuilder> builder = writer_.MakeBuilder(*mainPart_, MsWordExtensionsVersion());
    PushBuilder(*builder);
    if (isMainDocument)
        DocxCustomXmlPartWriter::Write(*this);

    DoWrite();

    if (isMainDocument) {
        DocxVbaWriter::Write(*this);

        DocxCustomizationsWriter::Write(*this);

        DocxGlossaryWriter::WriteFromMain(*this);

        WriteTheme(writer_.SaveInfo().Document().ThemeIfAny(), false);
    }

    DocxNumberingWriter::Write(*this);

    DocxStylesWriter::Write(*this);

    DocxPeopleWriter::Write(*this);

    if (commentsWriter_)
        commentsWriter_->Close();
    footnotesWriter_->Close();
    endnotesWriter_->Close();

    PopBuilder();
}

void DocxDocumentWriter::DoWrite() {
    WriteDocument();
}

void DocxDocumentWriter::WriteDocument() {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartDocumentWithStandardNamespaces(u"w:document");
    if (Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict)
        builder.WriteAttributeString(u"w:conformance", u"strict");
    // FIXME: the generator comment waits for the library's product name and version.
    DocxBackgroundWriter::Write(*this);
    builder.StartElement(u"w:body");
    WriteSectionsOf(*Document());
    builder.EndElement();
    builder.EndDocument();
}

void DocxDocumentWriter::WriteSectionsOf(CompositeNode& parent) {
    currentSection_ = nullptr;
    for (Node* node = parent.FirstChild(); node; node = node->NextSibling()) {
        auto* section = dynamic_cast<Section*>(node);
        if (!section)
            continue;
        currentSection_ = section;
        if (Body* body = section->Body())
            body->Accept(*this);
    }
    if (currentSection_ && currentSection_->IsLastSection())
        WriteSectPr(*currentSection_);
}

VisitorAction DocxDocumentWriter::VisitParagraphStart(Paragraph* paragraph) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:p");
    const String rsidR = DocxRunWriter::RsidText(paragraph->ParagraphBreakRunPr(), DocxRunWriter::kRsidR);
    builder.RsidR = rsidR;
    if (!rsidR.IsNull())
        builder.WriteAttributeString(u"w:rsidR", rsidR);
    if (String rsidRPr = DocxRunWriter::RsidText(paragraph->ParagraphBreakRunPr(), DocxRunWriter::kRsidRPr);
        !rsidRPr.IsNull())
        builder.WriteAttributeString(u"w:rsidRPr", rsidRPr);
    if (String rsidP = DocxRunWriter::RsidText(paragraph->ParaPr(), kParagraphRsid); !rsidP.IsNull())
        builder.WriteAttributeString(u"w:rsidP", rsidP);
    if (const auto numbered = commentParagraphToParaId_.find(paragraph);
        numbered != commentParagraphToParaId_.end()) {
        if (Compliance() != Saving::OoxmlCompliance::Ecma376_2006)
            builder.WriteAttributeString(u"w14:paraId", WordML::NrxXmlUtil::IntToHex(numbered->second));
    } else if (IsWriteExtendedIds()) {
        int32_t paraId = paragraph->ParaId();
        if (paraId == 0 && paragraph->ParentStory())
            paraId = GenerateParaId(paragraph->ParentStory()->StoryType());
        builder.WriteAttributeString(u"w14:paraId", WordML::NrxXmlUtil::IntToHex(paraId));
        builder.WriteAttributeString(
            u"w14:textId",
            WordML::NrxXmlUtil::IntToHex(paragraph->TextId() > 0 ? paragraph->TextId() : kDefaultTextId));
    }
    WriteParaPr(*paragraph);
    openEmbeddings_ = 0;
    return VisitorAction::Continue;
}

bool DocxDocumentWriter::IsWriteExtendedIds() const {
    Saving::OoxmlSaveOptions* options = writer_.SaveOptions();
    return Compliance() != Saving::OoxmlCompliance::Ecma376_2006 && options && options->WriteExtendedIds();
}

int32_t DocxDocumentWriter::GenerateParaId(StoryType storyType) {
    std::unordered_set<int32_t>& used = writer_.SaveInfo().UsedParagraphIds(storyType);
    for (;;) {
        const int32_t id = Guid::NewGuid().GetHashCode() & 0x7FFFFFFF;
        if (id != 0 && used.insert(id).second)
            return id;
    }
}

void DocxDocumentWriter::WriteDisplacedByCustomXmlAttribute(const DisplaceableNode& node) {
    const String token =
        WordML::DocxDopEnum::DisplacedByTypeToDocx(static_cast<int32_t>(node.DisplacedByCustomXml()));
    if (!token.IsEmpty())
        CurrentBuilder().WriteAttributeString(u"w:displacedByCustomXml", token);
}

VisitorAction DocxDocumentWriter::VisitTableStart(Tables::Table* table) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:tbl");
    WordML::NrxRowPrWriter::Write(FirstRowPr(table), true, false, *this);
    table->CellWidthsToTableGrid();
    WordML::NrxTableGrid::WriteTblGrid(builder, *table);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitRowStart(Tables::Row* row) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:tr");
    if (IsWriteExtendedIds()) {
        if (row->ParaId() > 0)
            builder.WriteAttributeString(u"w14:paraId", WordML::NrxXmlUtil::IntToHex(row->ParaId()));
        if (row->TextId() > 0)
            builder.WriteAttributeString(u"w14:textId", WordML::NrxXmlUtil::IntToHex(row->TextId()));
    }
    if (row->TablePr()) {
        Ref<Tables::TablePr> exceptions = row->TablePr()->Clone();
        Tables::Table* table = row->ParentTable();
        CollapseAttrs(table ? FirstRowPr(table) : nullptr, *exceptions, row->IsFirstRow());
        WordML::NrxRowPrWriter::Write(exceptions.Get(), false, false, *this);
    }
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitCellStart(Tables::Cell* cell) {
    CurrentBuilder().StartElement(u"w:tc");
    WordML::NrxCellPrWriter::Write(cell->CellPr(), *this);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitTableEnd(Tables::Table*) {
    CurrentBuilder().EndElement();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitRowEnd(Tables::Row*) {
    CurrentBuilder().EndElement();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitCellEnd(Tables::Cell*) {
    CurrentBuilder().EndElement();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitBookmarkStart(BookmarkStart* bookmarkStart) {
    auto [entry, added] = bookmarkIds_.try_emplace(bookmarkStart->Name(), 0);
    if (added)
        entry->second = GetNextAnnotationId();
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:bookmarkStart");
    builder.WriteAttribute(u"w:id", entry->second);
    builder.WriteAttributeString(u"w:name", bookmarkStart->Name());
    if (bookmarkStart->IsColumn()) {
        builder.WriteAttribute(u"w:colFirst", bookmarkStart->FirstColumn());
        builder.WriteAttribute(u"w:colLast", bookmarkStart->LastColumn());
    }
    WriteDisplacedByCustomXmlAttribute(*bookmarkStart);
    builder.EndElement();
    return VisitorAction::Continue;
}

int32_t DocxDocumentWriter::IdToAnnotationId(int32_t id) {
    auto [entry, added] = annotationIds_.try_emplace(id, 0);
    if (added)
        entry->second = GetNextAnnotationId();
    return entry->second;
}

void DocxDocumentWriter::WriteElementWithId(const String& name, int32_t id, const DisplaceableNode& node) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(name);
    builder.WriteAttribute(u"w:id", id);
    WriteDisplacedByCustomXmlAttribute(node);
    builder.EndElement();
}

void DocxDocumentWriter::WriteMoveRangeStart(const MoveRangeStart& start, const String& name) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.WriteRevisionStartCore(name, IdToAnnotationId(start.Id()), start.Author(), start.Date());
    builder.WriteAttributeString(u"w:name", start.Name());
    WriteDisplacedByCustomXmlAttribute(start);
    if (start.IsColumn()) {
        builder.WriteAttribute(u"w:colFirst", start.FirstColumn());
        builder.WriteAttribute(u"w:colLast", start.LastColumn());
    }
    builder.EndElement();
}

VisitorAction DocxDocumentWriter::VisitMoveFromRangeStart(MoveFromRangeStart* start) {
    WriteMoveRangeStart(*start, u"w:moveFromRangeStart");
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitMoveToRangeStart(MoveToRangeStart* start) {
    WriteMoveRangeStart(*start, u"w:moveToRangeStart");
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitMoveFromRangeEnd(MoveFromRangeEnd* end) {
    WriteElementWithId(u"w:moveFromRangeEnd", IdToAnnotationId(end->Id()), *end);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitMoveToRangeEnd(MoveToRangeEnd* end) {
    WriteElementWithId(u"w:moveToRangeEnd", IdToAnnotationId(end->Id()), *end);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitEditableRangeStart(EditableRangeStart* start) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:permStart");
    builder.WriteAttribute(u"w:id", IdToAnnotationId(start->Id()));
    WriteDisplacedByCustomXmlAttribute(*start);
    if (ColumnFlags::IsColumn(start->Flags())) {
        builder.WriteAttribute(u"w:colFirst", ColumnFlags::FirstColumn(start->Flags()));
        builder.WriteAttribute(u"w:colLast", ColumnFlags::LastColumn(start->Flags()));
    }
    if (!start->SingleUser().IsEmpty())
        builder.WriteAttributeString(u"w:ed", start->SingleUser());
    if (String group = WordML::DocxDopEnum::EditorTypeToDocx(static_cast<int32_t>(start->EditorGroup()));
        !group.IsEmpty())
        builder.WriteAttributeString(u"w:edGrp", group);
    builder.EndElement();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitEditableRangeEnd(EditableRangeEnd* end) {
    WriteElementWithId(u"w:permEnd", IdToAnnotationId(end->Id()), *end);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitBookmarkEnd(BookmarkEnd* bookmarkEnd) {
    auto found = bookmarkIds_.find(bookmarkEnd->Name());
    if (found == bookmarkIds_.end())
        throw InvalidOperationException();
    WriteElementWithId(u"w:bookmarkEnd", found->second, *bookmarkEnd);
    return VisitorAction::Continue;
}

void DocxDocumentWriter::WriteParaPr(Paragraph& paragraph) {
    bool opened = WordML::NrxParaPrWriter::WriteStart(paragraph.ParaPr(), *this);
    if (DocxRunPrWriter::Instance().WriteForNodes(paragraph.ParagraphBreakRunPr(), &paragraph, !opened,
                                                  *this))
        opened = true;
    Section* section = paragraph.ParentSection();
    if (section && section == currentSection_ && !section->IsLastSection() && section->Body() &&
        section->Body()->LastParagraph() == &paragraph) {
        if (!opened)
            CurrentBuilder().StartElement(u"w:pPr");
        opened = true;
        WriteSectPr(*section);
    }
    if (opened)
        CurrentBuilder().EndElement();
}

void DocxDocumentWriter::WriteSectPr(Section& section) {
    // Header and footer references come through WriteHeaderFooter, which writes nothing until the
    // header and footer parts are written.
    WordML::NrxSectPrWriter::Write(section, *this);
}

void DocxDocumentWriter::OpenEmbedding(const String& name, const String& value) {
    CurrentBuilder().StartElement(name);
    CurrentBuilder().WriteAttributeString(u"w:val", value);
    ++openEmbeddings_;
}

void DocxDocumentWriter::CloseEmbeddings(int32_t count) {
    for (; openEmbeddings_ > count; --openEmbeddings_)
        CurrentBuilder().EndElement();
}

VisitorAction DocxDocumentWriter::VisitParagraphEnd(Paragraph*) {
    CloseEmbeddings(0);
    CurrentBuilder().EndElement();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitRun(Run* run) {
    if (!fieldsWriter_->SkipThisInline())
        runWriter_->WriteInline(*run);
    return VisitorAction::Continue;
}

DocxFootnotesWriter& DocxDocumentWriter::NotesWriterOf(const Notes::Footnote& footnote) const {
    switch (footnote.FootnoteType()) {
        case Notes::FootnoteType::Footnote:
            return *footnotesWriter_;
        case Notes::FootnoteType::Endnote:
            return *endnotesWriter_;
    }
    throw InvalidOperationException(u"Unknown footnote type.");
}

VisitorAction DocxDocumentWriter::VisitFootnoteStart(Notes::Footnote* footnote) {
    DocxFootnotesWriter& notes = NotesWriterOf(*footnote);
    runWriter_->WriteRunStart(*footnote->RunPr(), footnote, false);
    runWriter_->SetNoteType(footnote->FootnoteType());
    noteEmbeddings_.push_back(openEmbeddings_);
    notes.WriteFootnoteStart();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitFootnoteEnd(Notes::Footnote* footnote) {
    const int32_t id = NotesWriterOf(*footnote).WriteFootnoteEnd();
    openEmbeddings_ = noteEmbeddings_.back();
    noteEmbeddings_.pop_back();
    runWriter_->SetNoteType(Notes::FootnoteType::Footnote);
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(footnote->FootnoteType() == Notes::FootnoteType::Endnote
                             ? String(u"w:endnoteReference")
                             : String(u"w:footnoteReference"));
    if (!footnote->IsAuto())
        builder.WriteAttribute(u"w:customMarkFollows", true);
    builder.WriteAttribute(u"w:id", id);
    builder.EndElement();
    if (!footnote->IsAuto())
        WriteReferenceMark(*footnote);
    runWriter_->WriteRunEnd(*footnote->RunPr());
    return VisitorAction::Continue;
}

void DocxDocumentWriter::WriteReferenceMark(const Notes::Footnote& footnote) {
    WordML::DocxBuilder& builder = CurrentBuilder();
    const String& mark = footnote.ReferenceMark();
    if (mark.Length() == 1) {
        const char16_t c = mark[0];
        if (c == u'\v' || c == u'\t') {
            builder.WriteEmptyElement(c == u'\v' ? String(u"w:br") : String(u"w:tab"));
            return;
        }
        if (c >= 0xE000 && c <= 0xF8FF) {
            builder.StartElement(u"w:sym");
            builder.WriteAttributeString(u"w:font", footnote.RunPr()->NameAscii());
            builder.WriteAttributeString(u"w:char", Common::FormatterPal::IntToStrX4(c));
            builder.EndElement();
            return;
        }
    }
    builder.StartElement(footnote.IsDeleteRevision() ? String(u"w:delText") : String(u"w:t"));
    builder.WriteAttributeString(u"xml:space", u"preserve");
    builder.WriteString(mark);
    builder.EndElement();
}

VisitorAction DocxDocumentWriter::VisitCommentStart(Comment* comment) {
    Node* parent = comment->ParentNode();
    // A comment inside another comment's content would nest one comment element in another.
    if ((parent && parent->NodeType() == NodeType::Cell) || comment->GetAncestor(NodeType::Comment))
        return VisitorAction::SkipThisNode;
    const int32_t id = IdToAnnotationId(comment->Id());
    runWriter_->WriteRunStart(*comment->RunPr(), comment, true);
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:commentReference");
    builder.WriteAttribute(u"w:id", id);
    builder.EndElement();
    runWriter_->WriteRunEnd(*comment->RunPr());
    if (!commentsWriter_)
        commentsWriter_ = std::make_unique<DocxCommentsWriter>(*this);
    noteEmbeddings_.push_back(openEmbeddings_);
    commentsWriter_->WriteStart(*comment, id);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitCommentEnd(Comment*) {
    commentsWriter_->WriteEnd();
    openEmbeddings_ = noteEmbeddings_.back();
    noteEmbeddings_.pop_back();
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitCommentRangeStart(CommentRangeStart* start) {
    WriteElementWithId(u"w:commentRangeStart", IdToAnnotationId(start->Id()), *start);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitCommentRangeEnd(CommentRangeEnd* end) {
    WriteElementWithId(u"w:commentRangeEnd", IdToAnnotationId(end->Id()), *end);
    return VisitorAction::Continue;
}

// FIXME: shapes are written once their markup writers exist.

VisitorAction DocxDocumentWriter::SkipShape() {
    if (!warnedSkippedShapes_) {
        warnedSkippedShapes_ = true;
        Warn(WarningType::DataLoss,
             u"Shapes are not saved to DOCX yet: the document's shapes were left out.");
    }
    return VisitorAction::SkipThisNode;
}

VisitorAction DocxDocumentWriter::VisitShapeStart(Drawing::Shape*) {
    return SkipShape();
}

VisitorAction DocxDocumentWriter::VisitGroupShapeStart(Drawing::GroupShape*) {
    return SkipShape();
}

DocxShapePartsWriter& DocxDocumentWriter::ShapeParts() {
    if (!shapeParts_)
        shapeParts_ = std::make_unique<DocxShapePartsWriter>(*this);
    return *shapeParts_;
}

VisitorAction DocxDocumentWriter::VisitOfficeMathStart(Math::OfficeMath* officeMath) {
    // A node without a construct is none the markup can say.
    if (officeMath->MathObject() == nullptr)
        throw InvalidOperationException(String(u"Please report exception."));
    WordML::DocxMathWriter::WriteStart(*officeMath->MathObject(), *officeMath->RunPr(), *this);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitOfficeMathEnd(Math::OfficeMath*) {
    WordML::DocxMathWriter::WriteEnd(CurrentBuilder());
    return VisitorAction::Continue;
}

void DocxDocumentWriter::WriteRunPr(const RunPr& runPr) {
    DocxRunPrWriter::Instance().WriteForNodes(&runPr, nullptr, false, *this);
}

VisitorAction DocxDocumentWriter::VisitFieldStart(Fields::FieldStart* fieldStart) {
    fieldsWriter_->WriteFldChar(*fieldStart);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitFieldSeparator(Fields::FieldSeparator* fieldSeparator) {
    fieldsWriter_->WriteFldChar(*fieldSeparator);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitFieldEnd(Fields::FieldEnd* fieldEnd) {
    fieldsWriter_->WriteFldChar(*fieldEnd);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitSpecialChar(SpecialChar* specialChar) {
    // FIXME: the legacy short-date character as a DATE field when the options keep legacy
    // control characters.
    runWriter_->WriteInline(*specialChar);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitAbsolutePositionTab(AbsolutePositionTab* tab) {
    // A run of its own, without run properties.
    WordML::DocxBuilder& builder = CurrentBuilder();
    builder.StartElement(u"w:r");
    builder.StartElement(u"w:ptab");
    builder.WriteAttributeString(u"w:relativeTo", WordML::DocxEnum::AbsolutePositionTabPositioningBaseToDocx(
                                                      static_cast<int32_t>(tab->PositioningBase())));
    builder.WriteAttributeString(u"w:alignment", WordML::DocxEnum::AbsolutePositionTabAlignmentToDocx(
                                                     static_cast<int32_t>(tab->Alignment())));
    builder.WriteAttributeString(u"w:leader", WordML::DocxEnum::AbsolutePositionTabLeaderCharToDocx(
                                                  static_cast<int32_t>(tab->LeaderChar())));
    builder.EndElement();
    builder.EndElement();
    return VisitorAction::Continue;
}

void DocxDocumentWriter::WriteHeaderFooter(HeaderFooter& headerFooter) {
    if (headerFooter.IsLinkedToPrevious())
        return;
    const bool isHeader = headerFooter.IsHeader();
    const String kind = isHeader ? String(u"header") : String(u"footer");
    const int32_t number = isHeader ? ++lastHeaderNumber_ : ++lastFooterNumber_;
    String relationshipId;
    std::unique_ptr<WordML::DocxBuilder> builder = CreateChildPartAndBuilder(
        Format(u"{0}{1}.xml", kind, number),
        Format(u"application/vnd.openxmlformats-officedocument.wordprocessingml.{0}+xml", kind),
        isHeader ? writer_.RelTypes().Header() : writer_.RelTypes().Footer(), nullptr, &relationshipId);
    builder->StartDocumentWithStandardNamespaces(isHeader ? String(u"w:hdr") : String(u"w:ftr"));
    PushBuilder(*builder);
    headerFooter.Accept(*this);
    PopBuilder();
    builder->EndDocument();

    WordML::DocxBuilder& sectPr = CurrentBuilder();
    sectPr.StartElement(Format(u"w:{0}Reference", kind));
    sectPr.WriteAttributeString(
        u"w:type", WordML::NrxSectEnum::HeaderFooterTypeToXml(headerFooter.HeaderFooterType(), true));
    sectPr.WriteAttributeString(u"r:id", relationshipId);
    sectPr.EndElement();
}

void DocxDocumentWriter::WriteFootnotePr(const SectPr& sectPr, bool writeSeparators) {
    // Nothing before Write has made the notes writers.
    if (footnotesWriter_)
        footnotesWriter_->WriteFootnotePr(sectPr, writeSeparators);
    if (endnotesWriter_)
        endnotesWriter_->WriteFootnotePr(sectPr, writeSeparators);
}

void DocxDocumentWriter::WriteW14Attributes(const WordAttrCollection&) {
    // FIXME: the Word 2010 text effects need the DrawingML effect writers.
}

VisitorAction DocxDocumentWriter::VisitStructuredDocumentTagStart(Markup::StructuredDocumentTag* sdt) {
    DocxSdtWriter::WriteStart(*sdt, *this);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitStructuredDocumentTagEnd(Markup::StructuredDocumentTag* sdt) {
    DocxSdtWriter::WriteEnd(*sdt, *this);
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitStructuredDocumentTagRangeStart(
    Markup::StructuredDocumentTagRangeStart* start) {
    // A start without its control cannot be written; its end then finds nothing open and is
    // left out too.
    if (const Markup::StructuredDocumentTag* sdt = start->Control()) {
        DocxSdtWriter::WriteStart(*sdt, *this);
        openRangedSdts_.push_back(sdt);
    }
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitStructuredDocumentTagRangeEnd(
    Markup::StructuredDocumentTagRangeEnd* end) {
    // Ranges nest, so the matching start is the innermost open one with that id; the ones inside it
    // that never ended are closed with it, keeping the markup well formed.
    auto found =
        std::find_if(openRangedSdts_.rbegin(), openRangedSdts_.rend(),
                     [end](const Markup::StructuredDocumentTag* sdt) { return sdt->Id() == end->Id(); });
    if (found == openRangedSdts_.rend())
        return VisitorAction::Continue;
    const size_t keep = static_cast<size_t>(openRangedSdts_.rend() - found) - 1;
    while (openRangedSdts_.size() > keep) {
        DocxSdtWriter::WriteEnd(*openRangedSdts_.back(), *this);
        openRangedSdts_.pop_back();
    }
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitSmartTagStart(Markup::SmartTag* smartTag) {
    DocxSmartTagWriter::WriteStart(*smartTag, CurrentBuilder());
    return VisitorAction::Continue;
}

VisitorAction DocxDocumentWriter::VisitSmartTagEnd(Markup::SmartTag*) {
    DocxSmartTagWriter::WriteEnd(CurrentBuilder());
    return VisitorAction::Continue;
}

}  // namespace Quiren::Tarnel::Docx
