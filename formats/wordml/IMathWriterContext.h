// What the Office Math writer needs from the writer that drives it: the builder of the entry being
// written, the format and compliance that choose spellings, revision ids, and how that writer
// writes a run property set (inside "m:ctrlPr").
#pragma once

#include <cstdint>

#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel {
class RunPr;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class IMathWriterContext {
public:
    virtual ~IMathWriterContext() = default;

    [[nodiscard]] virtual NrxXmlBuilder& Builder() = 0;
    [[nodiscard]] virtual bool IsDocx() const = 0;
    [[nodiscard]] virtual Saving::OoxmlCompliance Compliance() const = 0;
    // A new identifier for revision markup.
    virtual int32_t GetNextAnnotationId() = 0;
    // The run properties as the context's run properties element, owned by no node.
    virtual void WriteRunPr(const RunPr& runPr) = 0;
};

}  // namespace Quiren::Tarnel::WordML
