#include "formats/docx/writer/DocxFieldsWriter.h"

#include "base/core/Format.h"
#include "fields/core/FieldChar.h"
#include "fields/core/FieldStart.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxRunWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "model/document/Document.h"
#include "model/nodes/Paragraph.h"
#include "model/revisions/ParagraphNumberRevision.h"

namespace Quiren::Tarnel::Docx {
namespace {

// Fields without a result: their characters carry no revision-save ids.
bool HasNoResult(Fields::FieldType type) noexcept {
    switch (type) {
        case Fields::FieldType::FieldIndexEntry:
        case Fields::FieldType::FieldTOCEntry:
        case Fields::FieldType::FieldRefDoc:
        case Fields::FieldType::FieldTOAEntry:
        case Fields::FieldType::FieldPrivate:
            return true;
        default:
            return false;
    }
}

bool IsBookmarkNode(const Node* node) noexcept {
    return node && (node->NodeType() == NodeType::BookmarkStart || node->NodeType() == NodeType::BookmarkEnd);
}

}  // namespace

DocxFieldsWriter::DocxFieldsWriter(DocxDocumentWriter& context, DocxRunWriter& runWriter)
    : context_(context), runWriter_(runWriter) {}

DocxFieldsWriter::~DocxFieldsWriter() = default;

void DocxFieldsWriter::WriteHyperlinkStart(const String& address, const String& subAddress,
                                           const String& targetFrame, const String& screenTip,
                                           const String& docLocation, bool history) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    embeddingsAtHyperlinkStart_.push_back(context_.OpenEmbeddingCount());
    builder.StartElement(u"w:hyperlink");
    if (!address.IsEmpty())
        builder.WriteAttributeString(u"r:id", context_.AddHyperlinkRelationship(address));
    if (!subAddress.IsEmpty())
        builder.WriteAttributeString(u"w:anchor", subAddress);
    if (!targetFrame.IsEmpty())
        builder.WriteAttributeString(u"w:tgtFrame", targetFrame);
    if (!screenTip.IsEmpty())
        builder.WriteAttributeString(u"w:tooltip", screenTip);
    if (!docLocation.IsEmpty())
        builder.WriteAttributeString(u"w:docLocation", docLocation);
    if (history)
        builder.WriteAttributeString(u"w:history", u"1");
}

void DocxFieldsWriter::WriteHyperlinkEnd() {
    if (!embeddingsAtHyperlinkStart_.empty()) {
        context_.CloseEmbeddings(embeddingsAtHyperlinkStart_.back());
        embeddingsAtHyperlinkStart_.pop_back();
    }
    context_.CurrentBuilder().EndElement();
}

bool DocxFieldsWriter::CanWriteAsHyperlink(Fields::FieldChar& fieldChar) {
    if (!NrxFieldsWriter::CanWriteAsHyperlink(fieldChar))
        return false;
    if (!dynamic_cast<Document*>(fieldChar.Document()))
        return true;
    Paragraph* paragraph = fieldChar.ParentParagraph();
    return !paragraph || !IsBookmarkNode(paragraph->PreviousSibling());
}

void DocxFieldsWriter::WriteField(Fields::FieldChar& fieldChar, const String& token) {
    runWriter_.WriteRunStart(fieldChar, !HasNoResult(fieldChar.FieldType()));
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.StartElement(u"w:fldChar");
    builder.WriteAttributeString(u"w:fldCharType", token);
    if (fieldChar.NodeType() == NodeType::FieldStart) {
        if (fieldChar.IsDirty())
            builder.WriteAttributeString(u"w:dirty", u"1");
        if (fieldChar.IsLocked())
            builder.WriteAttributeString(u"w:fldLock", u"1");
        // FIXME: "w:ffData" of form fields once the form-field properties are complete.
        WriteFieldData(fieldChar);
    }
    if (fieldChar.NodeType() == NodeType::FieldEnd)
        WriteNumberingChange(fieldChar);
    builder.EndElement();
    runWriter_.WriteRunEnd(*fieldChar.RunPr());
}

void DocxFieldsWriter::WriteFieldData(const Fields::FieldChar& fieldChar) {
    const Array<uint8_t>& data = static_cast<const Fields::FieldStart&>(fieldChar).FieldData();
    if (data.Length() == 0)
        return;
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    if (builder.IsIso29500Strict()) {
        context_.Warn(
            WarningType::DataLoss,
            Format(u"The element '{0}' is not supported by Strict Open XML Document format, discarded.",
                   String(u"fldData")));
        return;
    }
    builder.StartElement(u"w:fldData");
    builder.WriteAttributeString(u"xml:space", u"preserve");
    builder.WriteBase64(data, 0, data.Length());
    builder.EndElement();
}

void DocxFieldsWriter::WriteNumberingChange(const Fields::FieldChar& fieldChar) {
    auto* revision = dynamic_cast<Revisions::ParagraphNumberRevision*>(fieldChar.RunPr()->NumberRevision());
    if (revision)
        context_.CurrentBuilder().WriteRevision(*revision, context_.GetNextAnnotationId());
}

}  // namespace Quiren::Tarnel::Docx
