#include "formats/docx/writer/DocxFieldsWriter.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "fields/core/FieldChar.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxRunWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "model/document/Document.h"
#include "model/nodes/Paragraph.h"
#include "model/revisions/records/ParagraphNumberRevision.h"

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

// The longest text input a form field can declare.
constexpr int32_t kMaxTextInputLength = 32767;

bool IsFormField(Fields::FieldType type) noexcept {
    return type == Fields::FieldType::FieldFormTextInput || type == Fields::FieldType::FieldFormCheckBox ||
           type == Fields::FieldType::FieldFormDropDown;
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
        if (IsFormField(fieldChar.FieldType())) {
            if (const Fields::FormField* formField =
                    static_cast<const Fields::FieldStart&>(fieldChar).FormField())
                WriteFormFieldData(fieldChar, *formField);
        }
        WriteFieldData(fieldChar);
    }
    if (fieldChar.NodeType() == NodeType::FieldEnd)
        WriteNumberingChange(fieldChar);
    builder.EndElement();
    runWriter_.WriteRunEnd(*fieldChar.RunPr());
}

void DocxFieldsWriter::WriteFormFieldData(const Fields::FieldChar& start,
                                          const Fields::FormField& formField) {
    const Fields::FormFieldPr& pr = *formField.FormFieldPr();
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.StartElement(u"w:ffData");
    builder.WriteValEvenIfEmpty(u"w:name", pr.Name());
    builder.WriteVal(u"w:enabled", pr.Enabled());
    builder.WriteVal(u"w:calcOnExit", pr.CalcOnExit());
    builder.WriteVal(u"w:entryMacro", pr.EntryMacro());
    builder.WriteVal(u"w:exitMacro", pr.ExitMacro());
    const auto writeText = [&builder](const String& name, bool own, const String& text) {
        if (text.IsEmpty())
            return;
        builder.StartElement(name);
        builder.WriteAttributeString(u"w:type", own ? String(u"text") : String(u"autoText"));
        builder.WriteAttributeString(u"w:val", text);
        builder.EndElement();
    };
    writeText(String(u"w:helpText"), pr.OwnHelpText(), pr.HelpText());
    writeText(String(u"w:statusText"), pr.OwnStatusText(), pr.StatusText());
    switch (start.FieldType()) {
        case Fields::FieldType::FieldFormTextInput:
            builder.StartElement(u"w:textInput");
            builder.WriteVal(u"w:type", WordML::DocxEnum::TextFormFieldTypeToDocx(
                                            static_cast<int32_t>(pr.TextInputType())));
            builder.WriteVal(u"w:default", pr.TextInputDefault());
            if (pr.TextInputMaxLength() > 0)
                builder.WriteVal(u"w:maxLength", std::min(pr.TextInputMaxLength(), kMaxTextInputLength));
            builder.WriteVal(u"w:format", pr.TextInputFormat());
            builder.EndElement();
            break;
        case Fields::FieldType::FieldFormCheckBox:
            builder.StartElement(u"w:checkBox");
            if (pr.CheckBoxSizeAuto())
                builder.WriteEmptyElement(u"w:sizeAuto");
            else
                builder.WriteVal(u"w:size", pr.CheckBoxSizeHalfPoints());
            builder.WriteBoolValExplicit(u"w:default", pr.CheckBoxDefault());
            if (pr.HasCheckBoxChecked())
                builder.WriteBoolValExplicit(u"w:checked", pr.CheckBoxChecked());
            builder.EndElement();
            break;
        case Fields::FieldType::FieldFormDropDown:
            // The markup schema puts the result before the default.
            builder.StartElement(u"w:ddList");
            if (pr.HasDropDownResult())
                builder.WriteVal(u"w:result", pr.DropDownResult());
            if (pr.DropDownDefault() != 0)
                builder.WriteVal(u"w:default", pr.DropDownDefault());
            for (const String& item : pr.DropDownItems()) {
                if (item.IsEmpty())
                    context_.Warn(
                        WarningType::MinorFormattingLoss,
                        u"Empty value is not allowed inside DropDown ListEntry, and will be ignored");
                else
                    builder.WriteVal(u"w:listEntry", item);
            }
            builder.EndElement();
            break;
        default:
            throw InvalidOperationException(u"Unknown form field type.");
    }
    builder.EndElement();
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
