#include "formats/docx/writer/DocxFootnotesWriter.h"

#include "base/core/Exceptions.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

int32_t NoteKindOf(Notes::FootnoteType type) {
    switch (type) {
        case Notes::FootnoteType::Footnote:
            return WordML::NrxFootnotesWriter::kFootnotes;
        case Notes::FootnoteType::Endnote:
            return WordML::NrxFootnotesWriter::kEndnotes;
    }
    throw InvalidOperationException(u"Unknown footnote type.");
}

}  // namespace

DocxFootnotesWriter::DocxFootnotesWriter(Notes::FootnoteType type, DocxDocumentWriter& writer)
    : NrxFootnotesWriter(NoteKindOf(type), IsPartNeeded(type, writer), writer), writer_(writer) {
    if (HasFootnotes())
        CreatePart();
}

DocxFootnotesWriter::~DocxFootnotesWriter() = default;

bool DocxFootnotesWriter::IsPartNeeded(Notes::FootnoteType type, DocxDocumentWriter& writer) {
    SaveInfo& saveInfo = writer.Writer().SaveInfo();
    if (type == Notes::FootnoteType::Endnote ? saveInfo.HasEndnotes() : saveInfo.HasFootnotes())
        return true;
    Notes::FootnoteSeparatorCollection* separators = writer.Document()->FootnoteSeparators();
    return separators != nullptr && !separators->IsDefault();
}

void DocxFootnotesWriter::CreatePart() {
    const WordML::DocxRelationshipTypes& relTypes = writer_.Writer().RelTypes();
    if (IsEndnote()) {
        builder_ = writer_.CreateChildPartAndBuilder(
            u"endnotes.xml", u"application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml",
            relTypes.Endnotes());
        builder_->StartDocumentWithStandardNamespaces(u"w:endnotes");
    } else {
        builder_ = writer_.CreateChildPartAndBuilder(
            u"footnotes.xml", u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml",
            relTypes.Footnotes());
        builder_->StartDocumentWithStandardNamespaces(u"w:footnotes");
    }
}

void DocxFootnotesWriter::StartNote(const String& separatorType) {
    builder_->StartElement(IsEndnote() ? String(u"w:endnote") : String(u"w:footnote"));
    if (!separatorType.IsEmpty() && separatorType != u"normal")
        builder_->WriteAttribute(u"w:type", separatorType);
    builder_->WriteAttribute(u"w:id", nextId_);
    writer_.PushBuilder(*builder_);
}

int32_t DocxFootnotesWriter::EndNote() {
    builder_->EndElement();
    writer_.PopBuilder();
    return nextId_++;
}

void DocxFootnotesWriter::WriteFootnoteStart() {
    // The pre-save pass decides whether the part exists; a note it did not see (a save that ran
    // without the pass) still gets its part rather than being lost.
    if (!builder_)
        CreatePart();
    StartNote(String());
}

int32_t DocxFootnotesWriter::WriteFootnoteEnd() {
    return EndNote();
}

void DocxFootnotesWriter::WriteSeparator(Notes::FootnoteSeparator* separator) {
    if (separator == nullptr || !builder_)
        return;
    StartNote(WordML::DocxEnum::FootnoteSeparatorTypeToDocx(static_cast<int32_t>(separator->SeparatorType()),
                                                            IsEndnote()));
    separator->Accept(writer_);
    const int32_t id = EndNote();
    WordML::DocxBuilder& settings = writer_.CurrentBuilder();
    settings.StartElement(IsEndnote() ? String(u"w:endnote") : String(u"w:footnote"));
    settings.WriteAttribute(u"w:id", id);
    settings.EndElement();
}

String DocxFootnotesWriter::NumberStyleToXml(NumberStyle value) {
    return WordML::DocxEnum::NumberStyleToDocx(static_cast<int32_t>(value));
}

void DocxFootnotesWriter::Close() {
    if (builder_)
        builder_->EndDocument();
}

}  // namespace Quiren::Tarnel::Docx
