// What the Office Math element readers need from the reader that builds the tree: pushing and
// popping math nodes, run properties for control properties, the inline reader for math runs
// and other inline content, and the document and XML readers.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {
class RunPr;
}
namespace Quiren::Tarnel::Math {
class MathObject;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;
class NrxXmlReader;

class INrxMathReader {
public:
    virtual ~INrxMathReader() = default;

    // Appends a math node for the object, with new empty run properties and no revision, and
    // makes it the current container.
    virtual void AddAndPushMathContainer(const Ref<Math::MathObject>& mathObject) = 0;
    // The same with the given run properties; the node then takes the revisions open in the story.
    virtual void AddAndPushMathContainer(const Ref<Math::MathObject>& mathObject,
                                         const Ref<RunPr>& runPr) = 0;
    // Pops the current container, which must be a math node.
    virtual void PopMathContainer() = 0;
    [[nodiscard]] virtual Ref<RunPr> CreateRunPr() = 0;
    // Hands the element under the cursor to the inline reader.
    virtual void ReadInlineChildren() = 0;
    // Reads the "ctrlPr" element under the cursor into `runPr`.
    virtual void ReadCtrlPr(RunPr& runPr) = 0;
    [[nodiscard]] virtual NrxDocumentReaderBase& DocumentReader() = 0;
    [[nodiscard]] virtual NrxXmlReader& XmlReader() = 0;
};

}  // namespace Quiren::Tarnel::WordML
