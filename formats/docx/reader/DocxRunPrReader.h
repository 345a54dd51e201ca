// Reads the children of a run properties element ("rPr") of a WordprocessingML package into run
// attributes: the same reader serves runs, paragraph marks, styles and list levels. Shared by every
// load; all per-load state lives in the document reader passed to each call.
//
// FIXME: revision marks inside "rPr" ("ins", "del", "moveFrom", "moveTo", "rPrChange"), the math
// line break ("brk"), the Word 2010 extension elements and the text-level children ("t", "r",
// "instrText", "fldChar") come with the readers of revisions, math, fields and drawing effects;
// until then they are skipped with the unsupported-element warning.
#pragma once

#include "formats/wordml/NrxReaderBases.h"

namespace Quiren::Tarnel::Docx {

class DocxRunPrReader final : public WordML::NrxRunPrReaderBase {
public:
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
};

}  // namespace Quiren::Tarnel::Docx
