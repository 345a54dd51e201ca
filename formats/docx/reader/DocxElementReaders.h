// The small element readers of the DOCX reader graph: each adds the package dialect's own elements
// to a shared word-processing reader base, and holds no per-load state.
//
// FIXME: what the dialect adds is not read yet and is skipped: paragraph, section and cell property
// revisions, numbering revisions, note properties, form-field data
// ("ffData"), alternative-format chunks, math revision marks. Hyperlinks keep
// their content as plain runs until the hyperlink reader builds their fields.
#pragma once

#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxSectPrReaderBase.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Docx {

class DocxParaPrReader final : public WordML::NrxParaPrReaderBase {
public:
    using NrxParaPrReaderBase::NrxParaPrReaderBase;

protected:
    bool ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader, ParaPr& paraPr,
                            RunPr& runPr) override;
    bool ReadFormatSpecificNumPr(const String& localName, WordML::NrxXmlReader& xml, ParaPr& paraPr) override;
};

class DocxSectPrReader final : public WordML::NrxSectPrReaderBase {
protected:
    void ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader, SectPr& sectPr,
                            bool isBlockLevelGlobalSectPr, bool sectionHasHeadersFooters) override;
};

class DocxFldCharReader final : public WordML::NrxFldCharReaderBase {
protected:
    bool ReadFormatSpecificAttribute(const String& localName, WordML::NrxDocumentReaderBase& reader,
                                     const Ref<RunPr>& runPr) override;
};

class DocxHyperlinkReader final : public WordML::NrxHyperlinkReaderBase {
public:
    void Read(WordML::NrxDocumentReaderBase& reader) override;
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

private:
    // "ins", "del", "moveFrom", "moveTo" around inline content: their content carries the revision.
    void ReadRevisionWrapper(WordML::NrxDocumentReaderBase& reader, const RunPr* inherited);

    WordML::NrxRunReaderBase* runReader_ = nullptr;
};

// "dir" and "bdo": the content between runs holding the opening embedding or override character
// and the closing pop character.
class DocxBidiControlCharReader {
public:
    DocxBidiControlCharReader() = delete;
    static void Read(WordML::NrxDocumentReaderBase& reader, WordML::NrxInlineReaderBase& inlineReader);
};

// "bookmarkStart" and "bookmarkEnd": the id pairs them, the nodes carry the name. A start without an
// id, or an end whose id no start named, is passed over.
// FIXME: column bookmarks, the custom-markup displacement and negative ids come with the annotation
// attribute reader.
class DocxBookmarkReader {
public:
    DocxBookmarkReader() = delete;
    static void ReadStart(WordML::NrxDocumentReaderBase& reader);
    static void ReadEnd(WordML::NrxDocumentReaderBase& reader);

private:
    // At the current position, or waiting for the next paragraph where the container takes none.
    static void Place(WordML::NrxDocumentReaderBase& reader, const Ref<Node>& node);
};

class DocxRunReader final : public WordML::NrxRunReaderBase {
public:
    using NrxRunReaderBase::NrxRunReaderBase;

protected:
    bool ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader,
                            const Ref<RunPr>& runPr) override;
    void ReadTable(WordML::NrxDocumentReaderBase& reader) override;
    Ref<Notes::Footnote> GetFootnote(WordML::NrxDocumentReaderBase& reader, int32_t id,
                                     Notes::FootnoteType type, const Ref<RunPr>& runPr) override;
    Ref<Comment> GetComment(WordML::NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) override;
};

}  // namespace Quiren::Tarnel::Docx
