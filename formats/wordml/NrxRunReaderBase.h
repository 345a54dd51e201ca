// Reads a run element and the text-level content around it into the current container of a load:
// runs of text, special characters, symbols, breaks, absolute position tabs, legacy page numbers,
// note and comment references, fields, hyperlinks, VML and DrawingML objects, ruby, alternate
// content, and the paragraphs, tables and bodies that malformed files put inside runs. Bookmarks,
// comment ranges and math go to the document reader's hooks. Holds no per-load state; the text of
// a run collects in the XML reader's run text builder until a flush turns it into one Run.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/formatting/NoteEnums.h"
#include "model/nodes/NodeType.h"

namespace Quiren::Tarnel {
class AlternateContent;
class CompositeNode;
class Comment;
class Ruby;
class RubyChunkCollection;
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
class NrxXmlReader;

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
    // Reads the current markup-compatibility "AlternateContent" element: an accepted Choice
    // becomes content and keeps its Fallback, detached, in a record on `runPr`; without one the
    // Fallback becomes content. The run content callers flush the text collected before it first,
    // so that only the Choice's nodes carry the record.
    void ReadAlternateContent(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // Whether a Choice requiring this namespace can be read.
    [[nodiscard]] static bool IsAllowedChoiceRequirement(const String& namespaceUri);

    // Nodes read share run properties objects while a load runs; afterwards each inline node
    // under `root` must own its own, or formatting one would change the others.
    static void UnshareRunPrs(CompositeNode& root);

protected:
    virtual bool ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader,
                                    const Ref<RunPr>& runPr) = 0;
    // Reads the table element at the reader's position into the current container.
    virtual void ReadTable(NrxDocumentReaderBase& reader) = 0;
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
    static void ReadRsids(NrxXmlReader& xml, RunPr& runPr);
    void ReadSymbol(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // The custom-mark note that a symbol with `symbolPr` extends, or null.
    static Notes::Footnote* CustomMarkToContinue(NrxDocumentReaderBase& reader, const RunPr& symbolPr);
    void ReadPageNumber(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    bool ReadVmlObject(NrxDocumentReaderBase& reader, Ref<RunPr> runPr);
    void ReadDrawing(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);

    // Alternate content, ruby and block content inside runs.
    Ref<AlternateContent> ReadChoice(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    void ReadFallback(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr, AlternateContent* record);
    void ReadRuby(NrxDocumentReaderBase& reader, RunPr& runPr);
    void ReadRubyPr(NrxDocumentReaderBase& reader, Ruby& ruby);
    void ReadRubyChunks(NrxDocumentReaderBase& reader, RubyChunkCollection& chunks);
    // False when the container takes no block recovery and the element stays unhandled.
    bool ReadParagraphInRun(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    void ReadTableInRun(NrxDocumentReaderBase& reader);
    bool ReadBodyInRun(NrxDocumentReaderBase& reader);
    void ResilientParaRead(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    void ResilientTableIntoParaRead(NrxDocumentReaderBase& reader);
    void ResilientSdtRead(NrxDocumentReaderBase& reader, NodeType nodeType);

    NrxStoryReaderBase& storyReader_;
    NrxRunPrReaderBase& runPrReader_;
    NrxParaReaderBase& paraReader_;
    NrxFldCharReaderBase& fldCharReader_;
    NrxFldSimpleReader& fldSimpleReader_;
    NrxHyperlinkReaderBase& hyperlinkReader_;
    INrxVmlReader* vmlReader_;
};

}  // namespace Quiren::Tarnel::WordML
