#include "formats/docx/reader/DocxElementReaders.h"

#include <climits>
#include <string_view>

#include "base/platform/FormatterPal.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxHeaderFooterReader.h"
#include "formats/docx/reader/DocxTableReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Run.h"
#include "model/revisions/EditRevision.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

bool DocxParaPrReader::ReadFormatSpecific(const String&, NrxDocumentReaderBase&, ParaPr&, RunPr&) {
    return false;
}

bool DocxParaPrReader::ReadFormatSpecificNumPr(const String&, NrxXmlReader&, ParaPr&) {
    return false;
}

void DocxSectPrReader::ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, SectPr&,
                                          bool isBlockLevelGlobalSectPr, bool sectionHasHeadersFooters) {
    auto* docx = dynamic_cast<DocxDocumentReader*>(&reader);
    if ((localName == u"headerReference" || localName == u"footerReference") && docx &&
        !isBlockLevelGlobalSectPr && !sectionHasHeadersFooters) {
        DocxHeaderFooterReader::Read(*docx);
        return;
    }
    reader.XmlReader().IgnoreElementNoWarn();
}

bool DocxFldCharReader::ReadFormatSpecificAttribute(const String&, NrxDocumentReaderBase&,
                                                    const Ref<RunPr>&) {
    return false;
}

void DocxHyperlinkReader::Read(NrxDocumentReaderBase& reader) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    ReadChildren(reader);
}

void DocxInlineReader::ReadChildren(NrxDocumentReaderBase& reader, const RunPr* inherited) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name))
        ReadChild(reader, inherited);
}

void DocxInlineReader::ReadChild(NrxDocumentReaderBase& reader, const RunPr* inherited) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    const std::u16string_view name = local.View();
    Ref<RunPr> runPr = inherited ? AttrCollection::Clone(*inherited) : RunPr::Create();
    if (name == u"r") {
        runReader_->Read(reader, runPr);
    } else if (name == u"commentRangeStart" || name == u"commentRangeEnd" || name == u"altChunk") {
        xml.IgnoreElement();
    } else if (name == u"ins" || name == u"del" || name == u"moveFrom" || name == u"moveTo") {
        ReadRevisionWrapper(reader, inherited);
    } else if (name == u"dir" || name == u"bdo") {
        DocxBidiControlCharReader::Read(reader, *this);
    } else if (name.ends_with(u"Pr")) {
        // The properties of a wrapper (content control, custom markup, smart tag) are not content.
        xml.IgnoreElementNoWarn();
    } else if (!runReader_->ReadTextLevelElement(reader, runPr)) {
        ReadChildren(reader, inherited);
    }
}

void DocxBidiControlCharReader::Read(NrxDocumentReaderBase& reader,
                                     WordML::NrxInlineReaderBase& inlineReader) {
    NrxXmlReader& xml = reader.XmlReader();
    const bool ltr = xml.ReadAttribute(u"val", String(u"ltr")) == u"ltr";
    const char16_t opening =
        xml.LocalName() == u"dir" ? (ltr ? u'\u202A' : u'\u202B') : (ltr ? u'\u202D' : u'\u202E');
    reader.AddChild(
        MakeRef<Run>(reader.Document(), String(std::u16string_view(&opening, 1)), RunPr::Create()));
    inlineReader.ReadChildren(reader);
    reader.AddChild(MakeRef<Run>(reader.Document(), String(u"\u202C"), RunPr::Create()));
}

void DocxInlineReader::ReadRevisionWrapper(NrxDocumentReaderBase& reader, const RunPr* inherited) {
    // FIXME: the revision reader proper (ids, move ranges, paragraph marks, formatting changes)
    // comes with the revision marks reader; this keeps who and when on the content.
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    const String author = xml.ReadAttribute(u"author", String(u""));
    const DateTime date = Common::FormatterPal::XmlToDateTime(xml.ReadAttribute(u"date", String(u"")));
    Ref<Revisions::EditRevision> revision;
    if (local == u"ins" || local == u"del") {
        revision = MakeRef<Revisions::EditRevision>(
            local == u"ins" ? Revisions::EditRevision::kInsert : Revisions::EditRevision::kDelete, author,
            date);
        reader.StoryRevisions().Push(revision);
    } else {
        auto move = MakeRef<Revisions::MoveRevision>(local == u"moveFrom" ? 0 : 1, author, date);
        revision = move;
        reader.StoryRevisions().Push(move, false);
    }
    ReadChildren(reader, inherited);
    (void)reader.StoryRevisions().Pop(revision.Get());
}

void DocxBookmarkReader::ReadStart(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t id = xml.ReadIntAttribute(String(u"id"), INT32_MIN);
    const String name = xml.ReadAttribute(u"name", String(u""));
    xml.IgnoreElementNoWarn();
    if (id == INT32_MIN)
        return;
    reader.IdToBookmarkName()[id] = name;
    Place(reader, MakeRef<BookmarkStart>(reader.Document(), name));
}

void DocxBookmarkReader::ReadEnd(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t id = xml.ReadIntAttribute(String(u"id"), INT32_MIN);
    xml.IgnoreElementNoWarn();
    const auto found = reader.IdToBookmarkName().find(id);
    if (found == reader.IdToBookmarkName().end())
        return;
    Place(reader, MakeRef<BookmarkEnd>(reader.Document(), found->second));
    reader.IdToBookmarkName().erase(found);
}

void DocxBookmarkReader::Place(NrxDocumentReaderBase& reader, const Ref<Node>& node) {
    if (reader.CurContainer()->CanInsert(node.Get()))
        reader.AddChild(node);
    else
        reader.AddPendingInline(node);
}

bool DocxRunReader::ReadFormatSpecific(const String&, NrxDocumentReaderBase&, const Ref<RunPr>&) {
    return false;
}

void DocxRunReader::ReadTable(NrxDocumentReaderBase& reader) {
    DocxTableReader::Read(reader);
}

Ref<Notes::Footnote> DocxRunReader::GetFootnote(NrxDocumentReaderBase& reader, int32_t id,
                                                Notes::FootnoteType type, const Ref<RunPr>&) {
    return reader.GetFootnoteById(type, id);
}

Ref<Comment> DocxRunReader::GetComment(NrxDocumentReaderBase& reader, const Ref<RunPr>&) {
    return reader.GetCommentById(reader.XmlReader().ReadIntAttribute(String(u"id"), 0));
}

}  // namespace Quiren::Tarnel::Docx
