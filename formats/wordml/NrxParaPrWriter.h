// Writes paragraph attributes as "w:pPr" for DOCX and WordprocessingML 2003 alike, with the
// tracked formatting change "w:pPrChange". Every difference between the dialects (spellings,
// strict names, elements only one of them has) is chosen here from the writer context. Keeps no
// state: all output goes to the context's builder.
//
// The element order is fixed (not the order of the keys). Values the dialect cannot hold are
// dropped with a warning through the context; keys this writer does not know are ignored.
#pragma once

namespace Quiren::Tarnel {
class ParaPr;
class TabStopCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;

class NrxParaPrWriter {
public:
    NrxParaPrWriter() = delete;

    // Styles, document defaults and list levels: the whole element, when there is anything to
    // write. `paraPr` may be null.
    static void Write(ParaPr* paraPr, INrxWriterContext& context);
    // Paragraphs: opens "w:pPr", writes the properties (the current ones, then the change with
    // the former ones) and leaves the element open for the paragraph mark's run properties and
    // a section break; the caller closes it. False, and nothing written, when nothing counts.
    static bool WriteStart(ParaPr* paraPr, INrxWriterContext& context);
    // The children of "w:pPr" (opening it first when asked); `insideChange` writes the former
    // properties inside "w:pPrChange". False, and nothing written, when nothing counts.
    static bool WriteProps(ParaPr& paraPr, bool openElement, INrxWriterContext& context, bool insideChange);
    // A frame wrap type of Inline without any other frame key is no frame: the key is removed
    // from `paraPr` itself (the model changes, not what it means).
    static void ClearFramePropertiesIfNotFramed(ParaPr& paraPr);
    // "w:tabs"; nothing for null or no tabs. Positions below -31680 twips are written at -31680.
    static void WriteTabs(const TabStopCollection* tabs, INrxWriterContext& context);
};

}  // namespace Quiren::Tarnel::WordML
