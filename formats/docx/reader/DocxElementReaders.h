// The small element readers of the DOCX reader graph: each adds the package dialect's own elements
// to a shared word-processing reader base, and holds no per-load state.
//
// FIXME: what the dialect adds is not read yet and is skipped: note properties, alternative-format
// chunks, math revision marks.
#pragma once

#include <string_view>

#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxSectPrReaderBase.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Docx {

class DocxAnnotationReader;

class DocxParaPrReader final : public WordML::NrxParaPrReaderBase {
public:
    using NrxParaPrReaderBase::NrxParaPrReaderBase;
    // Reads "pPrChange"; without it the change is skipped with the unsupported-element warning.
    void SetAnnotationReader(const DocxAnnotationReader* annotationReader) noexcept {
        annotationReader_ = annotationReader;
    }

protected:
    bool ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader, ParaPr& paraPr,
                            RunPr& runPr) override;
    bool ReadFormatSpecificNumPr(const String& localName, WordML::NrxXmlReader& xml, ParaPr& paraPr) override;

private:
    const DocxAnnotationReader* annotationReader_ = nullptr;
};

class DocxSectPrReader final : public WordML::NrxSectPrReaderBase {
public:
    // Reads "sectPrChange"; without it the change is skipped like the other dialect elements.
    void SetAnnotationReader(const DocxAnnotationReader* annotationReader) noexcept {
        annotationReader_ = annotationReader;
    }

protected:
    void ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader, SectPr& sectPr,
                            bool isBlockLevelGlobalSectPr, bool sectionHasHeadersFooters) override;

private:
    const DocxAnnotationReader* annotationReader_ = nullptr;
};

// Adds the form-field settings ("ffData") of a field's first character.
class DocxFldCharReader final : public WordML::NrxFldCharReaderBase {
protected:
    bool ReadFormatSpecificAttribute(const String& localName, WordML::NrxDocumentReaderBase& reader,
                                     const Ref<RunPr>& runPr) override;
};

// Inline content of a paragraph: runs, the text-level elements the run reader knows, and the
// content of wrappers (content controls, custom markup, revision marks, unknown elements), which
// is read as if it stood in the paragraph, under the nesting guard.
class DocxInlineReader final : public WordML::NrxInlineReaderBase {
public:
    using NrxInlineReaderBase::ReadChild;
    using NrxInlineReaderBase::ReadChildren;
    void ReadChildren(WordML::NrxDocumentReaderBase& reader, const RunPr* inherited) override;
    void ReadChild(WordML::NrxDocumentReaderBase& reader, const RunPr* inherited) override;
    void SetRunReader(WordML::NrxRunReaderBase* runReader) noexcept { runReader_ = runReader; }
    // Reads "numPr" standing among the runs of a paragraph; set by the reader graph.
    void SetParaPrReader(WordML::NrxParaPrReaderBase* paraPrReader) noexcept { paraPrReader_ = paraPrReader; }
    // Reads the revision wrappers and markers; set by the reader graph.
    void SetAnnotationReader(const DocxAnnotationReader* annotationReader) noexcept {
        annotationReader_ = annotationReader;
    }

private:
    // True when the element was a revision wrapper or marker (always, once an annotation reader
    // is set).
    bool ReadRevisionMarkup(WordML::NrxDocumentReaderBase& reader, std::u16string_view name);
    // "subDoc": a subdocument node naming the file of the relationship, made absolute against the
    // document's own location.
    static void ReadSubDocument(WordML::NrxDocumentReaderBase& reader);
    // "numPr" in a paragraph's content goes to the paragraph's properties; elsewhere it has no effect.
    void ReadNumPr(WordML::NrxDocumentReaderBase& reader);

    WordML::NrxRunReaderBase* runReader_ = nullptr;
    const DocxAnnotationReader* annotationReader_ = nullptr;
    WordML::NrxParaPrReaderBase* paraPrReader_ = nullptr;
};

// "dir" and "bdo": the content between runs holding the opening embedding or override character
// and the closing pop character.
class DocxBidiControlCharReader {
public:
    DocxBidiControlCharReader() = delete;
    static void Read(WordML::NrxDocumentReaderBase& reader, WordML::NrxInlineReaderBase& inlineReader);
};

// "bookmarkStart" and "bookmarkEnd": the id pairs them, the nodes carry the name and go where the
// document reader places annotation markers. A start without an id, or an end whose id no open
// start named, is passed over; a second start on an open id gives its name to the later end (our
// choice: the id-to-name map keeps one name per id). A negative id counts as its magnitude.
class DocxBookmarkReader {
public:
    DocxBookmarkReader() = delete;
    static void ReadStart(WordML::NrxDocumentReaderBase& reader);
    static void ReadEnd(WordML::NrxDocumentReaderBase& reader);
};

class DocxRunReader final : public WordML::NrxRunReaderBase {
public:
    using NrxRunReaderBase::NrxRunReaderBase;
    // Reads the revision marks among a run's children; set by the reader graph.
    void SetAnnotationReader(const DocxAnnotationReader* annotationReader) noexcept {
        annotationReader_ = annotationReader;
    }

protected:
    bool ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader,
                            const Ref<RunPr>& runPr) override;
    void ReadTable(WordML::NrxDocumentReaderBase& reader) override;
    Ref<Notes::Footnote> GetFootnote(WordML::NrxDocumentReaderBase& reader, int32_t id,
                                     Notes::FootnoteType type, const Ref<RunPr>& runPr) override;
    Ref<Comment> GetComment(WordML::NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) override;

private:
    const DocxAnnotationReader* annotationReader_ = nullptr;
};

}  // namespace Quiren::Tarnel::Docx
