// Writes the section properties element "w:sectPr" of one section for either dialect: the header
// and footer references and the note properties (both through the writer context), every section
// attribute held directly, the defaults the markup needs, and for a tracked change a
// "w:sectPrChange" holding the properties as they were before it. Spellings follow the context's
// IsDocx and Compliance. Nothing fails on data: a value without a token is left out.
#pragma once

#include "base/core/Object.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {
class Section;
class SectPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;

class NrxSectPrWriter {
public:
    NrxSectPrWriter() = delete;

    // The whole element at the builder's position.
    static void Write(Section& section, INrxWriterContext& context);
    static void WriteHeadersFooters(Section& section, INrxWriterContext& context);
    // Nothing when the section has no such header or footer, or it is linked to the previous one.
    static void WriteHeaderFooter(Section& section, HeaderFooterType type, INrxWriterContext& context);
    // The content after the header and footer references; `isChange` (the properties before a
    // change) leaves out the defaults the current properties get.
    static void WriteProps(const SectPr& sectPr, bool isChange, INrxWriterContext& context);

    // The keys a reader gives the before-change properties from the current ones: where `before`
    // lacks one that `current` holds, the delta holds the section default.
    [[nodiscard]] static Ref<SectPr> CalculateBeforeChangesDelta(const SectPr& before, const SectPr& current);
    // A column spacing the change did not touch is left out of the before-change properties.
    [[nodiscard]] static Ref<SectPr> ColSpacingHack(const Ref<SectPr>& before, const SectPr& current);
};

}  // namespace Quiren::Tarnel::WordML
