// Reads the children of a run properties element ("rPr") of a WordprocessingML package into run
// attributes: the same reader serves runs, paragraph marks, styles and list levels. Shared by every
// load; all per-load state lives in the document reader passed to each call.
//
// Revision marks inside "rPr" ("ins", "del", "moveFrom", "moveTo", "rPrChange") go to the annotation
// reader once one is set.
//
// FIXME: the math line break ("brk") and the Word 2010 extension elements come with the readers of
// math and drawing effects; until then they are skipped with the unsupported-element warning.
#pragma once

#include "formats/wordml/NrxReaderBases.h"

namespace Quiren::Tarnel::WordML {
class NrxFldCharReaderBase;
class NrxRunReaderBase;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxAnnotationReader;

class DocxRunPrReader final : public WordML::NrxRunPrReaderBase {
public:
    // Without a field-character reader, "fldChar" children are left unread.
    explicit DocxRunPrReader(WordML::NrxFldCharReaderBase* fldCharReader = nullptr) noexcept
        : fldCharReader_(fldCharReader) {}
    // The run reader that reads the text-level children malformed files put in "rPr".
    void SetRunReader(WordML::NrxRunReaderBase* runReader) noexcept { runReader_ = runReader; }
    void SetAnnotationReader(const DocxAnnotationReader* annotationReader) noexcept {
        annotationReader_ = annotationReader;
    }
    void Read(WordML::NrxDocumentReaderBase& reader, RunPr& runPr) override;
    void ReadFonts(WordML::NrxXmlReader& xml, RunPr& runPr) override;
    // `isFromParaPr`: a child of paragraph properties, whose font sizes are left unread.
    void ReadChild(WordML::NrxDocumentReaderBase& reader, RunPr& runPr, bool isFromParaPr) override;

private:
    static void ReadColor(WordML::NrxXmlReader& xml, RunPr& runPr);
    static void ReadUnderline(WordML::NrxXmlReader& xml, RunPr& runPr);
    static void ReadBold(WordML::NrxDocumentReaderBase& reader, RunPr& runPr);
    static void ReadLang(WordML::NrxXmlReader& xml, RunPr& runPr);
    static void ReadFarEastLayout(WordML::NrxXmlReader& xml, RunPr& runPr);
    void ReadAlternateContent(WordML::NrxDocumentReaderBase& reader, RunPr& runPr);
    // False when the element is no text-level child this reader passes on.
    bool ReadTextLevelChild(WordML::NrxDocumentReaderBase& reader, RunPr& runPr);
    // False when the element is no revision mark or no annotation reader is set.
    bool ReadRevisionMark(WordML::NrxDocumentReaderBase& reader, RunPr& runPr);

    WordML::NrxFldCharReaderBase* fldCharReader_;
    WordML::NrxRunReaderBase* runReader_ = nullptr;
    const DocxAnnotationReader* annotationReader_ = nullptr;
};

}  // namespace Quiren::Tarnel::Docx
