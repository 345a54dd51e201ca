// Writes a ruby (phonetic guide) run as "w:ruby" for both DOCX and WordprocessingML 2003: the
// guide's properties, its ruby text and its base text, each chunk as a run of its own. The dialect
// opens and closes runs and writes the chunks' runs. Keeps no state of its own.
#pragma once

namespace Quiren::Tarnel {
class Inline;
class RubyChunkCollection;
class Run;
class RunPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;

class NrxRunWriter {
public:
    virtual ~NrxRunWriter() = default;

    // The run's ruby (run key 885) inside the dialect's run; nothing without one.
    void WriteRuby(INrxWriterContext& context, Run& run);
    // Each chunk, in order, as a run of the context's document (the chunk's formatting, or none).
    void WriteRubyChunks(INrxWriterContext& context, const RubyChunkCollection& chunks);

protected:
    virtual void WriteRunStart(Inline& node) = 0;
    virtual void WriteInline(Inline& node) = 0;
    virtual void WriteRunEnd(const RunPr* runPr) = 0;
};

}  // namespace Quiren::Tarnel::WordML
