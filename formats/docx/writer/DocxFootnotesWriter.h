// Writes the footnotes or the endnotes part of a package (one writer per part): the notes in the
// order the body meets them, each with the next id, and, when the settings ask for them, the
// separator notes first. The part exists only when the document has notes of that kind or
// separators that are not the default ones; otherwise every call but WriteFootnoteStart does
// nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "formats/wordml/NrxFootnotesWriter.h"
#include "model/formatting/NoteEnums.h"

namespace Quiren::Tarnel::WordML {
class DocxBuilder;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxFootnotesWriter final : public WordML::NrxFootnotesWriter {
public:
    // Creates the part with its relationship from the main part when it is to be written. A type
    // other than Footnote or Endnote raises InvalidOperationException "Unknown footnote type.".
    // The document writer must outlive this object.
    DocxFootnotesWriter(Notes::FootnoteType type, DocxDocumentWriter& writer);
    ~DocxFootnotesWriter() override;

    [[nodiscard]] bool IsPartWritten() const noexcept { return builder_ != nullptr; }

    // Opens a note in the part and makes the part the writer's current one until WriteFootnoteEnd.
    void WriteFootnoteStart();
    // Closes the note and returns its id.
    int32_t WriteFootnoteEnd();
    // Ends the part's XML; nothing when the part is not written.
    void Close();

protected:
    // NrxFootnotesWriter:
    void WriteSeparator(Notes::FootnoteSeparator* separator) override;
    [[nodiscard]] String NumberStyleToXml(NumberStyle value) override;

private:
    // Whether the part is written: notes of the kind met by the pre-save pass, or separators that
    // are not all default.
    [[nodiscard]] static bool IsPartNeeded(Notes::FootnoteType type, DocxDocumentWriter& writer);
    void CreatePart();
    // Starts "w:footnote" or "w:endnote" with the next id and pushes the part's builder.
    void StartNote(const String& separatorType);
    int32_t EndNote();

    DocxDocumentWriter& writer_;
    std::unique_ptr<WordML::DocxBuilder> builder_;
    int32_t nextId_ = 0;
};

}  // namespace Quiren::Tarnel::Docx
