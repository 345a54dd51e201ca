// The DOCX form of the mail-merge settings writer: sources become external relationships of the
// settings part, and the recipients go into a part of their own next to it. Writes into the
// current builder of the document writer, which must be the settings part's.
#pragma once

#include "formats/wordml/NrxMailMergePrWriter.h"

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxMailMergePrWriter final : public WordML::NrxMailMergePrWriter {
public:
    // Nothing for empty settings (see NrxMailMergePrWriter::WriteCore).
    void Write(const Settings::MailMergeSettings& settings, DocxDocumentWriter& writer);

protected:
    void DoWriteDataSource(const String& dataSource) override;
    void DoWriteHeaderSource(const String& headerSource) override;
    void DoWriteOdsoSource(const String& odsoSource) override;
    void DoWriteRecipientData(const Settings::Odso& odso) override;
    void DoWriteOdsoTypeAndHeader(const Settings::Odso& odso) override;

private:
    // An external relationship of the settings part to `target` and `name` naming it; nothing for
    // an empty target.
    void WriteSource(const String& name, const String& relationshipType, const String& target);

    DocxDocumentWriter* writer_ = nullptr;  // not owned; set for one write
};

}  // namespace Quiren::Tarnel::Docx
