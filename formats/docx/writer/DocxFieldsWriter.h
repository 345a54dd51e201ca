// The DOCX output of the shared fields writer: HYPERLINK fields as "w:hyperlink" elements where
// they can be, every other field as "w:fldChar" runs with the form-field settings and binary data
// of its start and the numbering change of its end.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/wordml/NrxFieldsWriter.h"

namespace Quiren::Tarnel::Fields {
class FormField;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;
class DocxRunWriter;

class DocxFieldsWriter final : public WordML::NrxFieldsWriter {
public:
    DocxFieldsWriter(DocxDocumentWriter& context, DocxRunWriter& runWriter);
    ~DocxFieldsWriter() override;

protected:
    void WriteHyperlinkStart(const String& address, const String& subAddress, const String& targetFrame,
                             const String& screenTip, const String& docLocation, bool history) override;
    void WriteHyperlinkEnd() override;
    void WriteField(Fields::FieldChar& fieldChar, const String& token) override;
    // Also not when, in the main document, a bookmark at block level comes right before the
    // paragraph of the field's start.
    bool CanWriteAsHyperlink(Fields::FieldChar& fieldChar) override;

private:
    void WriteFormFieldData(const Fields::FieldChar& start, const Fields::FormField& formField);
    void WriteFieldData(const Fields::FieldChar& fieldChar);
    void WriteNumberingChange(const Fields::FieldChar& fieldChar);

    DocxDocumentWriter& context_;
    DocxRunWriter& runWriter_;
    // The paragraph's open embeddings when each open hyperlink started: its end closes the ones
    // opened inside it first.
    std::vector<int32_t> embeddingsAtHyperlinkStart_;
};

}  // namespace Quiren::Tarnel::Docx
