#include "formats/docx/DocxRunPrWriter.h"

#include "formats/wordml/DocxMathWriter.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxXmlBuilder.h"

namespace Quiren::Tarnel::Docx {

const DocxRunPrWriter& DocxRunPrWriter::Instance() {
    static const DocxRunPrWriter instance;
    return instance;
}

bool DocxRunPrWriter::IsWriteMathPr(WordML::INrxWriterContext& context) const {
    return context.Builder().IsInMath();
}

void DocxRunPrWriter::WriteMathLineBreak(const Math::MathLineBreak& lineBreak,
                                         WordML::NrxXmlBuilder& builder) const {
    WordML::DocxMathWriter::WriteLineBreak(lineBreak, builder);
}

}  // namespace Quiren::Tarnel::Docx
