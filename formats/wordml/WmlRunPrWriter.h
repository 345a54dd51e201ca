// The run properties writer of the WordprocessingML 2003 writer. Math run properties belong only
// to equation documents, whose runs the writer writes inside Office Math output.
#pragma once

#include "formats/wordml/NrxRunPrWriterBase.h"

namespace Quiren::Tarnel::WordML {

class WmlRunPrWriter final : public NrxRunPrWriterBase {
public:
    // The one shared writer (it keeps no state).
    [[nodiscard]] static const WmlRunPrWriter& Instance();

protected:
    // NrxRunPrWriterBase:
    // FIXME: asks the builder whether it is inside Office Math output until the 2003 writer's
    // equation mode exists; only that mode writes math at all.
    [[nodiscard]] bool IsWriteMathPr(INrxWriterContext& context) const override;
    void WriteMathLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder) const override;
};

}  // namespace Quiren::Tarnel::WordML
