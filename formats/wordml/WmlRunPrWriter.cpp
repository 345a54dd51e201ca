#include "formats/wordml/WmlRunPrWriter.h"

#include "formats/wordml/DocxMathWriter.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxXmlBuilder.h"

namespace Quiren::Tarnel::WordML {

const WmlRunPrWriter& WmlRunPrWriter::Instance() {
    static const WmlRunPrWriter instance;
    return instance;
}

bool WmlRunPrWriter::IsWriteMathPr(INrxWriterContext& context) const {
    return !context.IsDocx() && context.Builder().IsInMath();
}

void WmlRunPrWriter::WriteMathLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder) const {
    DocxMathWriter::WriteLineBreak(lineBreak, builder);
}

}  // namespace Quiren::Tarnel::WordML
