// The five small reader bases through which the shared reading code calls the story, paragraph,
// inline, hyperlink and run-properties readers of either dialect. They hold no per-load state: the
// readers are made once per format and shared by every load.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {
class CompositeNode;
class RunPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;
class NrxXmlReader;

class NrxStoryReaderBase {
public:
    virtual ~NrxStoryReaderBase() = default;
    // Reads the current story element into the container.
    virtual void Read(NrxDocumentReaderBase& reader, CompositeNode& story) = 0;
    virtual void ReadChildren(NrxDocumentReaderBase& reader) = 0;
    virtual void ReadChild(NrxDocumentReaderBase& reader) = 0;
};

class NrxParaReaderBase {
public:
    virtual ~NrxParaReaderBase() = default;
    // Reads the current paragraph; true when its properties carried a section break.
    virtual bool Read(NrxDocumentReaderBase& reader) = 0;
};

class NrxInlineReaderBase {
public:
    virtual ~NrxInlineReaderBase() = default;
    // Child runs start from a copy of `inherited`, or from empty run properties without it.
    virtual void ReadChildren(NrxDocumentReaderBase& reader, const RunPr* inherited) = 0;
    virtual void ReadChild(NrxDocumentReaderBase& reader, const RunPr* inherited) = 0;
    void ReadChildren(NrxDocumentReaderBase& reader) { ReadChildren(reader, nullptr); }
    void ReadChild(NrxDocumentReaderBase& reader) { ReadChild(reader, nullptr); }
};

// The hyperlink and inline readers refer to each other: the factories make the hyperlink reader,
// then the inline reader with it, then close the cycle with SetInlineReader. Neither owns the other.
class NrxHyperlinkReaderBase {
public:
    virtual ~NrxHyperlinkReaderBase() = default;
    // Reads the hyperlink element into a HYPERLINK field.
    virtual void Read(NrxDocumentReaderBase& reader) = 0;
    void SetInlineReader(NrxInlineReaderBase* inlineReader) noexcept { inlineReader_ = inlineReader; }
    // Gives every child of the hyperlink to the inline reader. An end tag with the hyperlink's name
    // at another depth (a nested hyperlink, or mis-nested markup) does not end it.
    void ReadChildren(NrxDocumentReaderBase& reader);

private:
    NrxInlineReaderBase* inlineReader_ = nullptr;
};

class NrxRunPrReaderBase {
public:
    virtual ~NrxRunPrReaderBase() = default;
    // Reads the current run-properties element into `runPr`.
    virtual void Read(NrxDocumentReaderBase& reader, RunPr& runPr) = 0;
    // Reads the attributes of the current font-names element ("rFonts") into `runPr`.
    virtual void ReadFonts(NrxXmlReader& xml, RunPr& runPr) = 0;
    // One element met outside "rPr" that may carry run formatting: `isFromParaPr` marks a child of
    // paragraph properties that no paragraph reader took. The dialects read run property elements
    // and stray run content here; this base only skips the element with the reader's warning.
    virtual void ReadChild(NrxDocumentReaderBase& reader, RunPr& runPr, bool isFromParaPr);
};

}  // namespace Quiren::Tarnel::WordML
