// Reads what annotation elements carry beyond their attributes: tracked paragraph- and
// run-property changes and the original numbering text of a numbering change. Holds the two
// properties readers it is given (not owned; the format's reader set keeps them all) and no
// per-load state.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {
class ParaPr;
class RunPr;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Revisions {
class ParagraphNumberRevision;
}

namespace Quiren::Tarnel::WordML {

class NrxAnnotation;
class NrxDocumentReaderBase;
class NrxParaPrReaderBase;
class NrxRunPrReaderBase;

class NrxAnnotationReader {
public:
    NrxAnnotationReader(NrxRunPrReaderBase& runPrReader, NrxParaPrReaderBase& paraPrReader) noexcept
        : runPrReader_(runPrReader), paraPrReader_(paraPrReader) {}
    NrxAnnotationReader(const NrxAnnotationReader&) = delete;
    NrxAnnotationReader& operator=(const NrxAnnotationReader&) = delete;

    // Reads the paragraph-properties change record under the cursor into `target` (with the
    // paragraph mark's `runPr`), which held the current properties: afterwards `target` holds the
    // recorded properties plus its numbering revision and save id, and its format revision (by the
    // annotation's author) the current ones.
    void ReadParaPr(NrxDocumentReaderBase& reader, ParaPr& target, RunPr& runPr,
                    const NrxAnnotation& annotation) const;
    // Reads the change record under the cursor into `target`, which held the current properties:
    // afterwards `target` holds the recorded (older) properties plus its revision marks and save
    // ids, and its format revision (by the annotation's author) the current ones.
    void ReadRunPr(NrxDocumentReaderBase& reader, RunPr& target, const NrxAnnotation& annotation) const;

    // Parses groups "%L:V:S:" each optionally followed by one separator character into the
    // revision's number format, locations, values and styles; returns the format. Stops at the
    // first group that does not start with '%', that is cut short (fewer than seven characters
    // left) or that would be the tenth (the revision has nine levels).
    static String ReadOriginal(Revisions::ParagraphNumberRevision& revision, const String& original);

private:
    NrxRunPrReaderBase& runPrReader_;
    NrxParaPrReaderBase& paraPrReader_;
};

}  // namespace Quiren::Tarnel::WordML
