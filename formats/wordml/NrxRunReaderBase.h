// Reads a run element and the text-level content around it into the current container of a load:
// runs of text, special characters, breaks, absolute position tabs, note and comment references.
// Holds no per-load state; the text of a run collects in the XML reader's run text builder until
// a flush turns it into one Run.
//
// FIXME: bookmarks, comment ranges, math, symbols, drawings, VML objects, legacy page numbers,
// ruby, alternate content, section properties and block content met inside runs are not read
// yet; such elements are read through as unknown wrappers.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/formatting/NoteEnums.h"

namespace Quiren::Tarnel {
class CompositeNode;
class Comment;
class RunPr;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Notes {
class Footnote;
}

namespace Quiren::Tarnel::WordML {

class INrxVmlReader;
class NrxDocumentReaderBase;
class NrxFldCharReaderBase;
class NrxFldSimpleReader;
class NrxHyperlinkReaderBase;
class NrxParaReaderBase;
class NrxRunPrReaderBase;
class NrxStoryReaderBase;

class NrxRunReaderBase {
public:
    // The format's own readers of each kind; `vmlReader` may be null, and then VML objects in
    // run content are not handled.
    NrxRunReaderBase(NrxStoryReaderBase& storyReader, NrxRunPrReaderBase& runPrReader,
                     NrxParaReaderBase& paraReader, NrxFldCharReaderBase& fldCharReader,
                     NrxFldSimpleReader& fldSimpleReader, NrxHyperlinkReaderBase& hyperlinkReader,
                     INrxVmlReader* vmlReader)
        : storyReader_(storyReader),
          runPrReader_(runPrReader),
          paraReader_(paraReader),
          fldCharReader_(fldCharReader),
          fldSimpleReader_(fldSimpleReader),
          hyperlinkReader_(hyperlinkReader),
          vmlReader_(vmlReader) {}
    virtual ~NrxRunReaderBase() = default;

    // Reads the current run element; null run properties start it with empty ones.
    void Read(NrxDocumentReaderBase& reader, Ref<RunPr> runPr = nullptr);
    // Appends the current text element's content to the run text.
    void ReadText(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // False when the current element is not text-level content this reader knows.
    bool ReadTextLevelElement(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // Turns the collected text into a Run carrying `runPr` itself.
    void FlushRun(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // Reads the current break element and returns its character.
    static char16_t ReadBreak(NrxDocumentReaderBase& reader, RunPr& runPr);

    // Nodes read share run properties objects while a load runs; afterwards each inline node
    // under `root` must own its own, or formatting one would change the others.
    static void UnshareRunPrs(CompositeNode& root);

protected:
    virtual bool ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader,
                                    const Ref<RunPr>& runPr) = 0;
    virtual Ref<Notes::Footnote> GetFootnote(NrxDocumentReaderBase& reader, int32_t id,
                                             Notes::FootnoteType type, const Ref<RunPr>& runPr) = 0;
    virtual Ref<Comment> GetComment(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) = 0;

private:
    void ReadRunChildren(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr, bool nested);
    void ReadSpecialChar(NrxDocumentReaderBase& reader, char16_t character, const Ref<RunPr>& runPr);
    void ReadAbsolutePositionTab(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // True when the run ended with the custom mark still to come.
    bool ReadNoteReference(NrxDocumentReaderBase& reader, Notes::FootnoteType type, const String& runName,
                           const Ref<RunPr>& runPr);
    bool ReadCustomMark(NrxDocumentReaderBase& reader, Notes::Footnote& note, int32_t id,
                        const String& runName, const Ref<RunPr>& runPr);
    void ReadCommentReference(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    void AppendText(NrxDocumentReaderBase& reader, String text, bool trim, const Ref<RunPr>& runPr);

    NrxStoryReaderBase& storyReader_;
    NrxRunPrReaderBase& runPrReader_;
    NrxParaReaderBase& paraReader_;
    NrxFldCharReaderBase& fldCharReader_;
    NrxFldSimpleReader& fldSimpleReader_;
    NrxHyperlinkReaderBase& hyperlinkReader_;
    INrxVmlReader* vmlReader_;
};

}  // namespace Quiren::Tarnel::WordML
