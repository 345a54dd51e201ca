// Reads the block-level content of every story of a package (body, header, footer, note, comment,
// text box, cell) and its paragraphs. Shared by every load; the state lives in the document reader.
//
// FIXME: content controls, custom markup, move ranges, editable ranges and alternative-format
// chunks at block level come with their readers; chunks are skipped with the unsupported-element
// warning until then, the other wrappers keep their content.
#pragma once

#include "formats/wordml/NrxReaderBases.h"

namespace Quiren::Tarnel {
class Paragraph;
}

namespace Quiren::Tarnel::WordML {
class NrxParaPrReaderBase;
class NrxRunReaderBase;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxParaReader final : public WordML::NrxParaReaderBase {
public:
    DocxParaReader(WordML::NrxParaPrReaderBase& paraPrReader, WordML::NrxInlineReaderBase& inlineReader,
                   WordML::NrxRunPrReaderBase& runPrReader) noexcept
        : paraPrReader_(paraPrReader), inlineReader_(inlineReader), runPrReader_(runPrReader) {}
    // True when the paragraph's properties carried a section break.
    bool Read(WordML::NrxDocumentReaderBase& reader) override;
    void SetRunReader(WordML::NrxRunReaderBase* runReader) noexcept { runReader_ = runReader; }

private:
    static void ReadPElementAttributes(WordML::NrxDocumentReaderBase& reader, Paragraph& paragraph);
    // Through the DOCX reader, which resolves repeated ids among comment paragraphs.
    static void MapParaId(WordML::NrxDocumentReaderBase& reader, Paragraph& paragraph, int32_t paraId);

    WordML::NrxParaPrReaderBase& paraPrReader_;
    WordML::NrxInlineReaderBase& inlineReader_;
    WordML::NrxRunPrReaderBase& runPrReader_;
    WordML::NrxRunReaderBase* runReader_ = nullptr;
};

class DocxStoryReader final : public WordML::NrxStoryReaderBase {
public:
    explicit DocxStoryReader(WordML::NrxParaReaderBase& paraReader) noexcept : paraReader_(paraReader) {}
    void Read(WordML::NrxDocumentReaderBase& reader, CompositeNode& story) override;
    void ReadChildren(WordML::NrxDocumentReaderBase& reader) override;
    void ReadChild(WordML::NrxDocumentReaderBase& reader) override;
    void SetRunReader(WordML::NrxRunReaderBase* runReader) noexcept { runReader_ = runReader; }

private:
    void ReadShapeOutsideParagraph(WordML::NrxDocumentReaderBase& reader);

    WordML::NrxParaReaderBase& paraReader_;
    WordML::NrxRunReaderBase* runReader_ = nullptr;
};

}  // namespace Quiren::Tarnel::Docx
