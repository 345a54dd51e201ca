// Reads the equations of a DOCX story ("oMathPara", "oMath") into Office Math nodes in the current
// container, through the shared markup walk with the DOCX readers: math runs and other inline
// content go to the DOCX inline reader, control properties to the DOCX run-properties reader, and
// the tracked insertion or deletion of an object ("ins"/"del" in "ctrlPr") to the revision reader.
// One reader is made per equation element; the readers it is given belong to the reader graph.
#pragma once

#include "formats/wordml/NrxMathReaderBase.h"

namespace Quiren::Tarnel::Docx {

class DocxAnnotationReader;

class DocxMathReader final : public WordML::NrxMathReaderBase {
public:
    DocxMathReader(WordML::NrxDocumentReaderBase& documentReader, WordML::NrxRunPrReaderBase& runPrReader,
                   WordML::NrxInlineReaderBase& inlineReader,
                   const DocxAnnotationReader& annotationReader) noexcept
        : NrxMathReaderBase(documentReader, runPrReader, inlineReader), annotationReader_(annotationReader) {}

    // The reader stands on the "oMath" ("oMathPara") start tag; it ends on its end tag with the
    // equation appended to the current container.
    static void ReadOMath(WordML::NrxDocumentReaderBase& reader);
    static void ReadOMathPara(WordML::NrxDocumentReaderBase& reader);

protected:
    // NrxMathReaderBase: "ins" and "del" give the object's control properties that revision and
    // the properties inside the mark.
    bool ReadFormatSpecificAttribute(const String& localName, RunPr& runPr) override;

private:
    const DocxAnnotationReader& annotationReader_;
};

}  // namespace Quiren::Tarnel::Docx
