// The run properties writer of the DOCX writer: math run properties for the runs written inside
// Office Math.
#pragma once

#include "formats/wordml/NrxRunPrWriterBase.h"

namespace Quiren::Tarnel::Docx {

class DocxRunPrWriter final : public WordML::NrxRunPrWriterBase {
public:
    // The one shared writer (it keeps no state).
    [[nodiscard]] static const DocxRunPrWriter& Instance();

protected:
    // NrxRunPrWriterBase:
    // Whether the context's builder is inside Office Math output.
    [[nodiscard]] bool IsWriteMathPr(WordML::INrxWriterContext& context) const override;
    void WriteMathLineBreak(const Math::MathLineBreak& lineBreak,
                            WordML::NrxXmlBuilder& builder) const override;
};

}  // namespace Quiren::Tarnel::Docx
