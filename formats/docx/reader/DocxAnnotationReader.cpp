#include "formats/docx/reader/DocxAnnotationReader.h"

#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxAnnotationReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveToRangeEnd.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/revisions/records/EditRevision.h"
#include "model/revisions/records/ParagraphNumberRevision.h"

namespace Quiren::Tarnel::Docx {

using Revisions::EditRevision;
using Revisions::MoveRevision;
using WordML::NrxAnnotation;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

namespace {

// What a section keeps of its current properties through a change that does not record them.
constexpr int32_t kKeptSectionKeys[] = {SectPr::kOrientation, SectPr::kPageWidth, SectPr::kPageHeight,
                                        SectPr::kSectionStart, SectPr::kColumnsSpacing};

// Move revisions are of type 0 (moved from here) or 1 (moved to here).
constexpr int32_t kMoveFrom = 0;
constexpr int32_t kMoveTo = 1;

Ref<EditRevision> EditRevisionOf(NrxXmlReader& xml, int32_t type) {
    const NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    return MakeRef<EditRevision>(type, annotation.Author(), annotation.Date());
}

Ref<MoveRevision> MoveRevisionOf(NrxXmlReader& xml, int32_t type) {
    const NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    return MakeRef<MoveRevision>(type, annotation.Author(), annotation.Date());
}

Ref<Revisions::ParagraphNumberRevision> NumberRevisionOf(const NrxAnnotation& annotation) {
    auto revision = MakeRef<Revisions::ParagraphNumberRevision>();
    revision->SetAuthor(annotation.Author());
    revision->SetDateTime(annotation.Date());
    return revision;
}

}  // namespace

void DocxAnnotationReader::ReadInlineInsertion(NrxDocumentReaderBase& reader) const {
    ReadContentWrapper(reader, EditRevision::kInsert, false);
}

void DocxAnnotationReader::ReadInlineDeletion(NrxDocumentReaderBase& reader) const {
    ReadContentWrapper(reader, EditRevision::kDelete, false);
}

void DocxAnnotationReader::ReadInlineMove(NrxDocumentReaderBase& reader, bool isMoveTo) const {
    ReadContentWrapper(reader, isMoveTo ? kMoveTo : kMoveFrom, true);
}

void DocxAnnotationReader::ReadContentWrapper(NrxDocumentReaderBase& reader, int32_t type,
                                              bool isMove) const {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    const NrxAnnotation annotation(reader.XmlReader());
    Ref<EditRevision> revision;
    if (isMove) {
        auto move = MakeRef<MoveRevision>(type, annotation.Author(), annotation.Date());
        revision = move;
        reader.StoryRevisions().Push(move, false);
    } else {
        revision = MakeRef<EditRevision>(type, annotation.Author(), annotation.Date());
        reader.StoryRevisions().Push(revision);
    }
    inlineReader_.ReadChildren(reader);
    (void)reader.StoryRevisions().Pop(revision.Get());
}

void DocxAnnotationReader::ReadRunPrInsertion(NrxXmlReader& xml, RunPr& runPr) {
    runPr.SetInsertRevision(EditRevisionOf(xml, EditRevision::kInsert));
}

void DocxAnnotationReader::ReadRunPrDeletion(NrxXmlReader& xml, RunPr& runPr) {
    runPr.SetDeleteRevision(EditRevisionOf(xml, EditRevision::kDelete));
}

void DocxAnnotationReader::ReadRunPrMoveFrom(NrxXmlReader& xml, RunPr& runPr) {
    runPr.SetMoveFromRevision(MoveRevisionOf(xml, kMoveFrom));
}

void DocxAnnotationReader::ReadRunPrMoveTo(NrxXmlReader& xml, RunPr& runPr) {
    runPr.SetMoveToRevision(MoveRevisionOf(xml, kMoveTo));
}

void DocxAnnotationReader::ReadRunPrRevision(NrxDocumentReaderBase& reader, RunPr& runPr) const {
    // A change holds properties that may hold a change again.
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const NrxAnnotation annotation(xml);
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        const String local = xml.LocalName();
        if (local == u"rPr")
            annotations_.ReadRunPr(reader, runPr, annotation);
        else if (local == u"t")
            runPrReader_.ReadChild(reader, runPr, false);
        else
            xml.IgnoreElement();
    }
}

void DocxAnnotationReader::ReadMathRunPrRevision(NrxDocumentReaderBase& reader, RunPr& runPr,
                                                 bool isDeletion) const {
    {
        const NrxAnnotation annotation(reader.XmlReader());
        auto revision = MakeRef<EditRevision>(isDeletion ? EditRevision::kDelete : EditRevision::kInsert,
                                              annotation.Author(), annotation.Date());
        if (isDeletion)
            runPr.SetDeleteRevision(revision);
        else
            runPr.SetInsertRevision(revision);
    }
    ReadRunPrRevision(reader, runPr);
    runPr.Remove(WordAttrCollection::kFormatRevisionKey);
}

void DocxAnnotationReader::ReadParaPrRevision(NrxDocumentReaderBase& reader, ParaPr& paraPr,
                                              RunPr& runPr) const {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const NrxAnnotation annotation(xml);
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        if (xml.LocalName() == u"pPr")
            annotations_.ReadParaPr(reader, paraPr, runPr, annotation);
        else
            xml.IgnoreElement();
    }
}

void DocxAnnotationReader::ReadSectPrRevision(NrxDocumentReaderBase& reader, SectPr& sectPr) const {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const NrxAnnotation annotation(xml);
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        if (xml.LocalName() != u"sectPr") {
            xml.IgnoreElement();
            continue;
        }
        Ref<SectPr> current = AttrCollection::Clone(sectPr);
        sectPr.Clear();
        for (int32_t key : kKeptSectionKeys) {
            if (current->ContainsKey(key))
                sectPr.SetAttr(key, current->GetDirectAttr(key));
        }
        sectPrReader_.Read(reader, sectPr);
        current->Collapse(&sectPr);
        sectPr.SetFormatRevision(MakeRef<FormatRevision>(current, annotation.Author()));
    }
}

void DocxAnnotationReader::ReadTablePrFormatRevision(NrxDocumentReaderBase& reader,
                                                     WordAttrCollection& properties,
                                                     const PropertiesReader& readChild) const {
    ReadPropertyChange(reader, properties, readChild, false);
}

void DocxAnnotationReader::ReadCellPrRevision(NrxDocumentReaderBase& reader, WordAttrCollection& properties,
                                              const PropertiesReader& readChild) const {
    ReadPropertyChange(reader, properties, readChild, true);
}

void DocxAnnotationReader::ReadPropertyChange(NrxDocumentReaderBase& reader, WordAttrCollection& properties,
                                              const PropertiesReader& readChild, bool clearFirst) const {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const NrxAnnotation annotation(xml);
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        const Ref<WordAttrCollection> before = AttrCollection::Clone(properties);
        Ref<WordAttrCollection> current = AttrCollection::Clone(properties);
        if (clearFirst) {
            properties.Clear();
        } else {
            if (current->HasFormatRevision())
                current->AcceptFormatRevision();
            properties.Remove(WordAttrCollection::kFormatRevisionKey);
        }
        if (!readChild(reader, properties)) {
            // Not a properties element: the properties stay as they were.
            properties.Clear();
            before->CopyTo(properties);
            xml.IgnoreElement();
            continue;
        }
        current->Collapse(&properties);
        properties.SetFormatRevision(MakeRef<FormatRevision>(current, annotation.Author()));
    }
}

void DocxAnnotationReader::ReadEditRevision(NrxXmlReader& xml, WordAttrCollection& properties, int32_t kind) {
    if (kind == EditRevision::kDelete)
        properties.SetDeleteRevision(EditRevisionOf(xml, EditRevision::kDelete));
    else
        properties.SetInsertRevision(EditRevisionOf(xml, EditRevision::kInsert));
}

void DocxAnnotationReader::ReadNumberingInsertion(NrxXmlReader& xml, ParaPr& paraPr) {
    const NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    Ref<Revisions::ParagraphNumberRevision> revision = NumberRevisionOf(annotation);
    revision->SetIsInsertion(true);
    paraPr.SetNumberRevision(revision);
}

void DocxAnnotationReader::ReadNumberingChange(NrxXmlReader& xml, ParaPr& paraPr) {
    const NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    Ref<Revisions::ParagraphNumberRevision> revision = NumberRevisionOf(annotation);
    revision->SetWasNumbered(true);
    (void)WordML::NrxAnnotationReader::ReadOriginal(*revision, annotation.Original());
    paraPr.SetNumberRevision(revision);
}

void DocxAnnotationReader::ReadMoveRangeStart(NrxDocumentReaderBase& reader, bool isMoveFrom) {
    NrxXmlReader& xml = reader.XmlReader();
    const NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    if (!annotation.HasId())
        return;
    Ref<MoveRangeStart> start;
    if (isMoveFrom)
        start = MakeRef<MoveFromRangeStart>(reader.Document(), annotation.Id(), annotation.Author(),
                                            annotation.Name(), annotation.Date(), annotation.DisplacedBy());
    else
        start = MakeRef<MoveToRangeStart>(reader.Document(), annotation.Id(), annotation.Author(),
                                          annotation.Name(), annotation.Date(), annotation.DisplacedBy());
    if (annotation.ColFirst() >= 0 && annotation.ColLast() >= 0) {
        start->SetFirstColumn(annotation.ColFirst());
        start->SetLastColumn(annotation.ColLast());
    }
    reader.AddCrossStructureAnnotation(start);
    reader.StoryRevisions().Push(
        MakeRef<MoveRevision>(isMoveFrom ? kMoveFrom : kMoveTo, annotation.Author(), annotation.Date()),
        true);
}

void DocxAnnotationReader::ReadMoveRangeEnd(NrxDocumentReaderBase& reader, bool isMoveFrom) {
    NrxXmlReader& xml = reader.XmlReader();
    const NrxAnnotation annotation(xml);
    xml.IgnoreElementNoWarn();
    if (!annotation.HasId())
        return;
    // Only the kind matters to the stack.
    const auto kind = MakeRef<MoveRevision>(isMoveFrom ? kMoveFrom : kMoveTo, String(u""), DateTime());
    if (!reader.StoryRevisions().Pop(kind.Get()))
        return;
    Ref<Node> end;
    if (isMoveFrom)
        end = MakeRef<MoveFromRangeEnd>(reader.Document(), annotation.Id(), annotation.DisplacedBy());
    else
        end = MakeRef<MoveToRangeEnd>(reader.Document(), annotation.Id(), annotation.DisplacedBy());
    reader.AddCrossStructureAnnotation(end);
}

void DocxAnnotationReader::ReadCustomXmlEditRevision(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t type =
        xml.LocalName() == u"customXmlDelRangeStart" ? EditRevision::kDelete : EditRevision::kInsert;
    reader.SetCurrentCustomXmlRevision(EditRevisionOf(xml, type));
}

void DocxAnnotationReader::ReadCustomXmlMoveRevision(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t type = xml.LocalName() == u"customXmlMoveFromRangeStart" ? kMoveFrom : kMoveTo;
    reader.SetCurrentCustomXmlRevision(MoveRevisionOf(xml, type));
}

void DocxAnnotationReader::ClearCustomXmlRevision(NrxDocumentReaderBase& reader) {
    reader.XmlReader().IgnoreElementNoWarn();
    reader.SetCurrentCustomXmlRevision(nullptr);
}

}  // namespace Quiren::Tarnel::Docx
