#include "formats/docx/reader/DocxMathReader.h"

#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/NrxMathReaderUtil.h"

namespace Quiren::Tarnel::Docx {

void DocxMathReader::ReadOMath(WordML::NrxDocumentReaderBase& reader) {
    std::unique_ptr<DocxMathReader> math = DocxReaderFactory::CreateMathReader(reader);
    WordML::NrxMathReaderUtil::ReadOMath(*math);
}

void DocxMathReader::ReadOMathPara(WordML::NrxDocumentReaderBase& reader) {
    std::unique_ptr<DocxMathReader> math = DocxReaderFactory::CreateMathReader(reader);
    WordML::NrxMathReaderUtil::ReadOMathPara(*math);
}

bool DocxMathReader::ReadFormatSpecificAttribute(const String& localName, RunPr& runPr) {
    if (localName != u"del" && localName != u"ins")
        return false;
    annotationReader_.ReadMathRunPrRevision(DocumentReader(), runPr, localName == u"del");
    return true;
}

}  // namespace Quiren::Tarnel::Docx
