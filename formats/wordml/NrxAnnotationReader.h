// Reads what annotation elements carry beyond their attributes: tracked run-property changes and
// the original numbering text of a numbering change. Holds the run-properties reader it is given
// (not owned; the format's reader factory keeps both) and no per-load state.
//
// FIXME: the paragraph-properties change (ReadParaPr) waits for the paragraph properties reader.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {
class RunPr;
}
namespace Quiren::Tarnel::Revisions {
class ParagraphNumberRevision;
}

namespace Quiren::Tarnel::WordML {

class NrxAnnotation;
class NrxDocumentReaderBase;
class NrxRunPrReaderBase;

class NrxAnnotationReader {
public:
    explicit NrxAnnotationReader(NrxRunPrReaderBase& runPrReader) noexcept : runPrReader_(runPrReader) {}
    NrxAnnotationReader(const NrxAnnotationReader&) = delete;
    NrxAnnotationReader& operator=(const NrxAnnotationReader&) = delete;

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
};

}  // namespace Quiren::Tarnel::WordML
