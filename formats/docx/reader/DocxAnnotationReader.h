// Turns the tracked-change markup of a package into the revision records of the model: wrappers
// around inserted, deleted and moved content, marks inside run properties, run- and
// paragraph-property changes, numbering marks, move-range markers and the revision markers of
// custom XML ranges. It never decides where a mark may stand: the readers that meet one call it.
// Holds the readers it is given (not owned; the reader graph keeps them all) and no per-load state.
//
// Bad input: a marker without an id is dropped silently; a move-range end without an open move of
// its kind is dropped (with a warning once the story has had revisions); a child a change element
// does not expect is skipped with the unsupported-element warning.
//
// The table, row and cell property changes are read here with the properties readers their
// callers pass in.
#pragma once

#include <cstdint>
#include <functional>

namespace Quiren::Tarnel {
class ParaPr;
class RunPr;
class SectPr;
class WordAttrCollection;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::WordML {
class NrxAnnotationReader;
class NrxDocumentReaderBase;
class NrxInlineReaderBase;
class NrxRunPrReaderBase;
class NrxSectPrReaderBase;
class NrxXmlReader;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxAnnotationReader {
public:
    // Reads the properties element the reader stands on (a child of a property change) into the
    // collection; false when the element is none it reads (it is then skipped with the
    // unsupported-element warning).
    using PropertiesReader = std::function<bool(WordML::NrxDocumentReaderBase&, WordAttrCollection&)>;

    // `runPrReader` reads the text that stray "t" children of a run-property change hold.
    DocxAnnotationReader(const WordML::NrxAnnotationReader& annotations,
                         WordML::NrxInlineReaderBase& inlineReader, WordML::NrxSectPrReaderBase& sectPrReader,
                         WordML::NrxRunPrReaderBase& runPrReader) noexcept
        : annotations_(annotations),
          inlineReader_(inlineReader),
          sectPrReader_(sectPrReader),
          runPrReader_(runPrReader) {}
    DocxAnnotationReader(const DocxAnnotationReader&) = delete;
    DocxAnnotationReader& operator=(const DocxAnnotationReader&) = delete;

    // "ins", "del", "moveFrom", "moveTo" among inline content: every node read inside carries
    // the revision.
    void ReadInlineInsertion(WordML::NrxDocumentReaderBase& reader) const;
    void ReadInlineDeletion(WordML::NrxDocumentReaderBase& reader) const;
    void ReadInlineMove(WordML::NrxDocumentReaderBase& reader, bool isMoveTo) const;

    // The marks inside "rPr": the run (or paragraph mark) was inserted, deleted or moved.
    static void ReadRunPrInsertion(WordML::NrxXmlReader& xml, RunPr& runPr);
    static void ReadRunPrDeletion(WordML::NrxXmlReader& xml, RunPr& runPr);
    static void ReadRunPrMoveFrom(WordML::NrxXmlReader& xml, RunPr& runPr);
    static void ReadRunPrMoveTo(WordML::NrxXmlReader& xml, RunPr& runPr);
    // "rPrChange": the properties keep what the change records as before, its format revision
    // what they were read as.
    void ReadRunPrRevision(WordML::NrxDocumentReaderBase& reader, RunPr& runPr) const;
    // "ins" or "del" among a run's children (math runs carry their marks so): the run was inserted
    // or deleted, and the properties and text inside the mark are the run's own (no format
    // revision is kept).
    void ReadMathRunPrRevision(WordML::NrxDocumentReaderBase& reader, RunPr& runPr, bool isDeletion) const;
    // "pPrChange", likewise for paragraph properties (`runPr`: the paragraph mark's).
    void ReadParaPrRevision(WordML::NrxDocumentReaderBase& reader, ParaPr& paraPr, RunPr& runPr) const;

    // "sectPrChange": the section keeps the recorded properties (its page size, orientation, start
    // and column spacing unless they record these), its format revision what differs from them.
    void ReadSectPrRevision(WordML::NrxDocumentReaderBase& reader, SectPr& sectPr) const;

    // "tblPrChange" and "tblPrExChange" (table properties), "trPrChange" (row properties): each
    // child `readChild` takes is read over the current properties; the format revision keeps what
    // differs from them (an earlier change's revision accepted first).
    void ReadTablePrFormatRevision(WordML::NrxDocumentReaderBase& reader, WordAttrCollection& properties,
                                   const PropertiesReader& readChild) const;
    void ReadRowPrFormatRevision(WordML::NrxDocumentReaderBase& reader, WordAttrCollection& properties,
                                 const PropertiesReader& readChild) const {
        ReadTablePrFormatRevision(reader, properties, readChild);
    }
    // "tcPrChange": each child `readChild` takes replaces the current cell properties, and the
    // format revision keeps what differs from them.
    void ReadCellPrRevision(WordML::NrxDocumentReaderBase& reader, WordAttrCollection& properties,
                            const PropertiesReader& readChild) const;
    // "cellIns" and "cellDel" in cell properties, "ins" and "del" in row properties: kind 0
    // inserted, 1 deleted.
    static void ReadEditRevision(WordML::NrxXmlReader& xml, WordAttrCollection& properties, int32_t kind);

    // "ins" and "numberingChange" inside "numPr": the paragraph's numbering revision.
    static void ReadNumberingInsertion(WordML::NrxXmlReader& xml, ParaPr& paraPr);
    static void ReadNumberingChange(WordML::NrxXmlReader& xml, ParaPr& paraPr);

    // The four move-range markers, at any level.
    static void ReadMoveRangeStart(WordML::NrxDocumentReaderBase& reader, bool isMoveFrom);
    static void ReadMoveRangeEnd(WordML::NrxDocumentReaderBase& reader, bool isMoveFrom);

    // The custom XML range markers: the revision that content controls made meanwhile take.
    static void ReadCustomXmlEditRevision(WordML::NrxDocumentReaderBase& reader);
    static void ReadCustomXmlMoveRevision(WordML::NrxDocumentReaderBase& reader);
    static void ClearCustomXmlRevision(WordML::NrxDocumentReaderBase& reader);

private:
    // Each child of the change element the reader stands on that `readChild` takes: read over the
    // current properties (`clearFirst`: in their place), the difference kept as a format revision
    // by the change's author.
    void ReadPropertyChange(WordML::NrxDocumentReaderBase& reader, WordAttrCollection& properties,
                            const PropertiesReader& readChild, bool clearFirst) const;
    void ReadContentWrapper(WordML::NrxDocumentReaderBase& reader, int32_t editType, bool isMove) const;

    const WordML::NrxAnnotationReader& annotations_;
    WordML::NrxInlineReaderBase& inlineReader_;
    WordML::NrxSectPrReaderBase& sectPrReader_;
    WordML::NrxRunPrReaderBase& runPrReader_;
};

}  // namespace Quiren::Tarnel::Docx
