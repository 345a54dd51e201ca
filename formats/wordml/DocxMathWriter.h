// Writes Office Math as its markup for every writer that holds equations (DOCX, WordprocessingML
// 2003 equation documents, and the drawing and spreadsheet writers). It lives in the common layer
// so that all of them reach it. It keeps no state: the caller's visitor opens a node's element with
// WriteStart, writes the node's children, and closes it with WriteEnd.
//
// FIXME: the control properties of math in drawing text (drawing run properties) come with the
// drawing text writer; only word-processing run properties are written.
#pragma once

namespace Quiren::Tarnel {
class RunPr;
}
namespace Quiren::Tarnel::Math {
class MathLineBreak;
class MathObject;
}  // namespace Quiren::Tarnel::Math

namespace Quiren::Tarnel::WordML {

class IMathWriterContext;
class NrxXmlBuilder;

class DocxMathWriter {
public:
    DocxMathWriter() = delete;

    // Enters math on the builder and opens the object's element with its properties element (for
    // a construct: only when there is something in it) or, for an argument, its control properties
    // and size. The element stays open. InvalidOperationException "Please report exception." for
    // an object of no known construct.
    static void WriteStart(const Math::MathObject& mathObject, const RunPr& runPr,
                           IMathWriterContext& context);
    // Closes the element WriteStart opened and leaves math.
    static void WriteEnd(NrxXmlBuilder& builder);
    // An empty "m:brk" for the default alignment, else "m:brk" with "m:alnAt".
    static void WriteLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder);
};

}  // namespace Quiren::Tarnel::WordML
