// The math reader of the WordprocessingML 2003 load: no element of "ctrlPr" beyond the shared
// ones means anything there, so tracked changes of control properties are skipped.
#pragma once

#include "formats/wordml/NrxMathReaderBase.h"

namespace Quiren::Tarnel::WordML {

class WmlMathReader final : public NrxMathReaderBase {
public:
    using NrxMathReaderBase::NrxMathReaderBase;

protected:
    // NrxMathReaderBase:
    bool ReadFormatSpecificAttribute(const String&, RunPr&) override { return false; }
};

}  // namespace Quiren::Tarnel::WordML
