// Writes Office Math as its markup for every writer that holds equations (DOCX, WordprocessingML
// 2003 equation documents, and the drawing and spreadsheet writers). It lives in the common layer
// so that all of them reach it.
//
// FIXME: only the line break is written so far; the math nodes come with the DOCX writer.
#pragma once

namespace Quiren::Tarnel::Math {
class MathLineBreak;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class DocxMathWriter {
public:
    DocxMathWriter() = delete;

    // An empty "m:brk" for the default alignment, else "m:brk" with "m:alnAt".
    static void WriteLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder);
};

}  // namespace Quiren::Tarnel::WordML
