#include "formats/docx/reader/DocxElementReaders.h"

#include <string_view>

#include "base/platform/FormatterPal.h"
#include "base/util/UriUtil.h"
#include "formats/docx/reader/DocxAltChunkReader.h"
#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/docx/reader/DocxCustomXmlMarkupReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxFfDataReader.h"
#include "formats/docx/reader/DocxHeaderFooterReader.h"
#include "formats/docx/reader/DocxMathReader.h"
#include "formats/docx/reader/DocxSdtReader.h"
#include "formats/docx/reader/DocxSmartTagReader.h"
#include "formats/docx/reader/DocxTableReader.h"
#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxEditableRangesReader.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/document/Document.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Run.h"
#include "model/nodes/SubDocument.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

bool DocxParaPrReader::ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader,
                                          ParaPr& paraPr, RunPr& runPr) {
    if (localName != u"pPrChange" || !annotationReader_)
        return false;
    annotationReader_->ReadParaPrRevision(reader, paraPr, runPr);
    return true;
}

bool DocxParaPrReader::ReadFormatSpecificNumPr(const String& localName, NrxXmlReader& xml, ParaPr& paraPr) {
    if (localName == u"ins")
        DocxAnnotationReader::ReadNumberingInsertion(xml, paraPr);
    else if (localName == u"numberingChange")
        DocxAnnotationReader::ReadNumberingChange(xml, paraPr);
    else
        return false;
    return true;
}

void DocxSectPrReader::ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader,
                                          SectPr& sectPr, bool isBlockLevelGlobalSectPr,
                                          bool sectionHasHeadersFooters) {
    auto* docx = dynamic_cast<DocxDocumentReader*>(&reader);
    if ((localName == u"headerReference" || localName == u"footerReference") && docx &&
        !isBlockLevelGlobalSectPr && !sectionHasHeadersFooters) {
        DocxHeaderFooterReader::Read(*docx);
        return;
    }
    if (localName == u"sectPrChange" && annotationReader_)
        annotationReader_->ReadSectPrRevision(reader, sectPr);
    else
        reader.XmlReader().IgnoreElementNoWarn();
}

bool DocxFldCharReader::ReadFormatSpecificAttribute(const String& localName, NrxDocumentReaderBase& reader,
                                                    const Ref<RunPr>&) {
    if (localName != u"ffData")
        return false;
    DocxFfDataReader::Read(reader.XmlReader(), reader.ComplianceInfo());
    return true;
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
    } else if (name == u"commentRangeStart") {
        reader.ReadCommentRangeStart();
    } else if (name == u"commentRangeEnd") {
        reader.ReadCommentRangeEnd();
    } else if (name == u"altChunk") {
        DocxAltChunkReader::Read(reader);
    } else if (ReadRevisionMarkup(reader, name)) {
        // Read.
    } else if (name == u"fldData") {
        WordML::NrxFldCharReaderBase::ReadFieldData(reader);
    } else if (name == u"dir" || name == u"bdo") {
        DocxBidiControlCharReader::Read(reader, *this);
    } else if (name == u"permStart") {
        WordML::NrxEditableRangesReader::ReadEditableRangeStart(reader);
    } else if (name == u"permEnd") {
        WordML::NrxEditableRangesReader::ReadEditableRangeEnd(reader);
    } else if (name == u"subDoc") {
        ReadSubDocument(reader);
    } else if (name == u"numPr") {
        ReadNumPr(reader);
    } else if (name == u"sdt") {
        DocxSdtReader(Markup::MarkupLevel::Inline, this).Read(reader);
    } else if (name == u"customXml") {
        DocxCustomXmlMarkupReader(Markup::MarkupLevel::Inline, [this, inherited](NrxDocumentReaderBase& r) {
            ReadChild(r, inherited);
        }).Read(reader);
    } else if (name == u"smartTag") {
        DocxSmartTagReader::Read(reader,
                                 [this, inherited](NrxDocumentReaderBase& r) { ReadChild(r, inherited); });
    } else if (name == u"oMath") {
        DocxMathReader::ReadOMath(reader);
    } else if (name == u"oMathPara") {
        DocxMathReader::ReadOMathPara(reader);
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

void DocxInlineReader::ReadSubDocument(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    String target =
        UriUtil::UnescapeHref(reader.GetRelationshipTarget(xml.ReadAttribute(u"id", String(u""))));
    xml.IgnoreElementNoWarn();
    if (const auto* document = dynamic_cast<const Document*>(reader.Document()))
        target = document->MapFileName(target);
    reader.AddChild(MakeRef<SubDocument>(reader.Document(), target));
}

void DocxInlineReader::ReadNumPr(NrxDocumentReaderBase& reader) {
    auto* paragraph = dynamic_cast<Paragraph*>(reader.CurContainer());
    if (!paragraph || !paraPrReader_) {
        reader.XmlReader().IgnoreElementNoWarn();
        return;
    }
    paraPrReader_->ReadNumPrWithCollectingListId(reader, *paragraph->ParaPr());
}

bool DocxInlineReader::ReadRevisionMarkup(NrxDocumentReaderBase& reader, std::u16string_view name) {
    if (!annotationReader_)
        return false;
    if (name == u"ins")
        annotationReader_->ReadInlineInsertion(reader);
    else if (name == u"del")
        annotationReader_->ReadInlineDeletion(reader);
    else if (name == u"moveFrom" || name == u"moveTo")
        annotationReader_->ReadInlineMove(reader, name == u"moveTo");
    else if (name == u"moveFromRangeStart" || name == u"moveToRangeStart")
        DocxAnnotationReader::ReadMoveRangeStart(reader, name == u"moveFromRangeStart");
    else if (name == u"moveFromRangeEnd" || name == u"moveToRangeEnd")
        DocxAnnotationReader::ReadMoveRangeEnd(reader, name == u"moveFromRangeEnd");
    else if (name == u"customXmlInsRangeStart" || name == u"customXmlDelRangeStart")
        DocxAnnotationReader::ReadCustomXmlEditRevision(reader);
    else if (name == u"customXmlMoveFromRangeStart" || name == u"customXmlMoveToRangeStart")
        DocxAnnotationReader::ReadCustomXmlMoveRevision(reader);
    else if (name == u"customXmlInsRangeEnd" || name == u"customXmlDelRangeEnd" ||
             name == u"customXmlMoveFromRangeEnd" || name == u"customXmlMoveToRangeEnd")
        DocxAnnotationReader::ClearCustomXmlRevision(reader);
    else
        return false;
    return true;
}

void DocxBookmarkReader::ReadStart(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const WordML::NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    if (!annotation.HasId())
        return;
    reader.IdToBookmarkName()[annotation.Id()] = annotation.Name();
    auto start = MakeRef<BookmarkStart>(reader.Document(), annotation.Name());
    start->SetDisplacedBy(annotation.DisplacedBy());
    if (annotation.ColFirst() >= 0 && annotation.ColLast() >= 0) {
        start->SetFirstColumn(annotation.ColFirst());
        start->SetLastColumn(annotation.ColLast());
    }
    reader.AddCrossStructureAnnotation(start);
}

void DocxBookmarkReader::ReadEnd(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const WordML::NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    if (!annotation.HasId())
        return;
    const auto found = reader.IdToBookmarkName().find(annotation.Id());
    if (found == reader.IdToBookmarkName().end())
        return;
    auto end = MakeRef<BookmarkEnd>(reader.Document(), found->second);
    end->SetDisplacedBy(annotation.DisplacedBy());
    reader.IdToBookmarkName().erase(found);
    reader.AddCrossStructureAnnotation(end);
}

bool DocxRunReader::ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader,
                                       const Ref<RunPr>& runPr) {
    if ((localName != u"ins" && localName != u"del") || !annotationReader_)
        return false;
    annotationReader_->ReadMathRunPrRevision(reader, *runPr, localName == u"del");
    return true;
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
