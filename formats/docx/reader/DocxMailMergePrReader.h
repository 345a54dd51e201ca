// The DOCX form of the mail-merge settings reader: sources are relationship targets, and the
// recipients live in a part of their own, reached from the settings part. One instance serves
// every load (DocxReaderFactory::MailMergePrReader); it holds no state.
#pragma once

#include "formats/wordml/NrxMailMergePrReaderBase.h"

namespace Quiren::Tarnel::Docx {

class DocxMailMergePrReader final : public WordML::NrxMailMergePrReaderBase {
protected:
    // On the settings entry's "recipientData": the records of the entry its "r:id" names, appended
    // in order. No such entry, or a root outside the document's WordprocessingML namespace, adds
    // nothing. Records of that entry are read by the shared reader.
    void ReadRecipientData(WordML::NrxDocumentReaderBase& reader, Settings::Odso& odso) const override;
};

}  // namespace Quiren::Tarnel::Docx
