#include "formats/wordml/NrxFldSimpleReader.h"

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/core/FieldUtil.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "model/formatting/AttrCollection.h"
#include "model/nodes/Inline.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::WordML {

namespace {

// The first word of the instruction, after its leading blanks.
String FieldName(const String& instruction) {
    std::u16string_view text = instruction.View();
    size_t start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    size_t end = start;
    while (end < text.size() && text[end] != u' ')
        ++end;
    return String(text.substr(start, end - start));
}

// The field end copies the formatting of the result's last inline, unless that was deleted.
Ref<RunPr> EndRunPr(const CompositeNode* container) {
    const Node* last = container ? container->LastChild() : nullptr;
    const RunPr* runPr = nullptr;
    if (const auto* inlineNode = dynamic_cast<const Inline*>(last))
        runPr = inlineNode->RunPr();
    else if (const auto* inlineStory = dynamic_cast<const InlineStory*>(last))
        runPr = inlineStory->RunPr();
    if (!runPr || runPr->DeleteRevision() != nullptr)
        return RunPr::Create();
    return AttrCollection::Clone(*runPr);
}

}  // namespace

void NrxFldSimpleReader::Read(NrxDocumentReaderBase& reader, const RunPr* inherited) {
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    const String instruction = xml.ReadAttribute(u"instr", u"");
    const String lock = xml.ReadAttribute(u"fldLock", u"off");
    const Fields::FieldType type = Fields::FieldUtil::GetFieldType(FieldName(instruction));
    DocumentBase* document = reader.Document();

    Ref<Fields::FieldStart> start = MakeRef<Fields::FieldStart>(document, RunPr::Create(), type);
    start->SetIsLocked(NrxXmlReader::XmlToBool(lock));
    reader.AddChild(start);
    reader.AddChild(MakeRef<Run>(document, instruction, RunPr::Create()));
    reader.AddChild(MakeRef<Fields::FieldSeparator>(document, RunPr::Create(), type));

    inlineReader_.ReadChildren(reader, inherited);

    reader.AddChild(MakeRef<Fields::FieldEnd>(document, EndRunPr(reader.CurContainer()), type, true));
}

}  // namespace Quiren::Tarnel::WordML
