#include "formats/wordml/DocxMathWriter.h"

#include "formats/wordml/NrxXmlBuilder.h"
#include "model/nodes/MathLineBreak.h"

namespace Quiren::Tarnel::WordML {

void DocxMathWriter::WriteLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder) {
    builder.StartElement(u"m:brk");
    if (!lineBreak.IsDefaultAlignment())
        builder.WriteAttribute(String(u"m:alnAt"), lineBreak.Alignment());
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
