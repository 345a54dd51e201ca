// Writes inline nodes as WordprocessingML runs: the revision wrappers, "w:r" with its run
// properties, and the text split at control characters into text and character elements.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/formatting/NoteEnums.h"

namespace Quiren {
class Object;
}
namespace Quiren::Tarnel {
class Inline;
class RunPr;
class WordAttrCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxRunWriter {
public:
    // Run attribute keys of the revision-save id and of the save id of the formatting.
    static constexpr int32_t kRsidR = 40;
    static constexpr int32_t kRsidRPr = 30;

    explicit DocxRunWriter(DocxDocumentWriter& context) noexcept : context_(context) {}

    // The node as one or more runs.
    void WriteInline(Inline& node);
    // Opens the revision wrappers and the run and writes its properties, with the run's
    // revision-save ids when `writeRsids`.
    void WriteRunStart(Inline& node, bool writeRsids = true);
    // The same for run properties that `owner` (a note's anchor) holds.
    void WriteRunStart(const RunPr& runPr, const Object* owner, bool writeRsids);
    // Closes the open run and its revision wrappers; nothing when no run is open.
    void WriteRunEnd(const RunPr& runPr);
    [[nodiscard]] bool IsRunStarted() const noexcept { return openRuns_ > 0; }
    // A revision-save id of the attributes as upper-case hexadecimal; null when the key holds none.
    [[nodiscard]] static String RsidText(const WordAttrCollection* attrs, int32_t key);
    // The kind of note whose content is being written: its reference mark character is written as
    // "w:endnoteRef" inside endnotes, "w:footnoteRef" elsewhere.
    void SetNoteType(Notes::FootnoteType value) noexcept { noteType_ = value; }

private:
    void WriteContent(Inline& node, const String& text);
    void WriteText(const String& text, int32_t start, int32_t end, bool deleted);
    void WriteBr(char16_t character, const RunPr& runPr);
    void WriteTextAndStartNewRun(Inline& node, const String& text, int32_t start, int32_t end);
    void WriteBidiControlChar(char16_t character);
    // Closes the open run and opens another for the same node.
    void RestartRun(Inline& node);

    DocxDocumentWriter& context_;
    int32_t openRuns_ = 0;
    Notes::FootnoteType noteType_ = Notes::FootnoteType::Footnote;
};

}  // namespace Quiren::Tarnel::Docx
