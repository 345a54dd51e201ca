// Reads the "mailMerge" element of the document settings into the document's mail-merge settings,
// for both word-processing markup dialects; a dialect replaces how recipients are read.
//
// Unknown children are skipped with the reader's warning and unknown tokens take the fallbacks
// of MailMergeEnum. On/off values outside their vocabulary raise InvalidOperationException; a
// DOCX "uniqueTag" that is not Base64 raises FormatException.
#pragma once

namespace Quiren::Tarnel::Settings {
class MailMergeSettings;
class Odso;
}  // namespace Quiren::Tarnel::Settings

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxMailMergePrReaderBase {
public:
    NrxMailMergePrReaderBase() = default;
    virtual ~NrxMailMergePrReaderBase() = default;
    NrxMailMergePrReaderBase(const NrxMailMergePrReaderBase&) = delete;
    NrxMailMergePrReaderBase& operator=(const NrxMailMergePrReaderBase&) = delete;

    // On "mailMerge". The main document type starts as FormLetters, so an element without one
    // describes form letters.
    void Read(NrxDocumentReaderBase& reader, Settings::MailMergeSettings& settings) const;

protected:
    // On "recipientData": one recipient appended to the data source object's list.
    virtual void ReadRecipientData(NrxDocumentReaderBase& reader, Settings::Odso& odso) const;

private:
    void ReadOdso(NrxDocumentReaderBase& reader, Settings::Odso& odso) const;
    static void ReadFieldMapData(NrxDocumentReaderBase& reader, Settings::Odso& odso);
};

}  // namespace Quiren::Tarnel::WordML
