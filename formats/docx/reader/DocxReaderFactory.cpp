#include "formats/docx/reader/DocxReaderFactory.h"

#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/docx/reader/DocxCellPrReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxElementReaders.h"
#include "formats/docx/reader/DocxGlossaryReader.h"
#include "formats/docx/reader/DocxHyperlinkReader.h"
#include "formats/docx/reader/DocxMailMergePrReader.h"
#include "formats/docx/reader/DocxMathReader.h"
#include "formats/docx/reader/DocxRunPrReader.h"
#include "formats/docx/reader/DocxStoryReader.h"
#include "formats/vml/VmlShapeReader.h"
#include "formats/wordml/NrxAnnotationReader.h"
#include "formats/wordml/NrxCellReaderBase.h"
#include "formats/wordml/NrxFldSimpleReader.h"

namespace Quiren::Tarnel::Docx {

namespace {

// The readers refer to each other, so they are built together, in the order their references
// need, and the cycles are closed afterwards.
struct ReaderGraph {
    DocxSectPrReader sectPrs;
    DocxFldCharReader fldChars;
    DocxHyperlinkReader hyperlinks;
    DocxRunPrReader runPrs{&fldChars};
    DocxInlineReader inlines;
    WordML::NrxFldSimpleReader simpleFields{inlines};
    DocxParaPrReader paraPrs{runPrs, sectPrs};
    DocxParaReader paragraphs{paraPrs, inlines, runPrs};
    DocxStoryReader stories{paragraphs};
    Vml::VmlShapeReader vmlShapes;
    DocxRunReader runs{stories, runPrs, paragraphs, fldChars, simpleFields, hyperlinks, &vmlShapes};
    DocxCellPrReader cellPrs{&paragraphs};
    WordML::NrxCellReaderBase cells{&stories, &paraPrs, &cellPrs};
    WordML::NrxAnnotationReader annotations{runPrs, paraPrs};
    DocxAnnotationReader revisions{annotations, inlines, sectPrs, runPrs};

    ReaderGraph() {
        hyperlinks.SetInlineReader(&inlines);
        inlines.SetRunReader(&runs);
        paragraphs.SetRunReader(&runs);
        stories.SetRunReader(&runs);
        runPrs.SetRunReader(&runs);
        inlines.SetAnnotationReader(&revisions);
        inlines.SetParaPrReader(&paraPrs);
        runPrs.SetAnnotationReader(&revisions);
        paraPrs.SetAnnotationReader(&revisions);
        sectPrs.SetAnnotationReader(&revisions);
        runs.SetAnnotationReader(&revisions);
        cellPrs.SetAnnotationReader(&revisions);
    }
};

ReaderGraph& Graph() {
    static ReaderGraph graph;
    return graph;
}

}  // namespace

std::unique_ptr<DocxDocumentReader> DocxReaderFactory::CreateDocumentReader(
    OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part, Document& document,
    Ref<Loading::LoadOptions> loadOptions, Ref<Saving::OoxmlComplianceInfo> complianceInfo) {
    ReaderGraph& graph = Graph();
    return std::make_unique<DocxDocumentReader>(package, part, document, std::move(loadOptions),
                                                std::move(complianceInfo), graph.stories, graph.sectPrs);
}

std::unique_ptr<DocxGlossaryReader> DocxReaderFactory::CreateGlossaryReader(
    OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part,
    BuildingBlocks::GlossaryDocument& glossary, Ref<Loading::LoadOptions> loadOptions,
    Ref<Saving::OoxmlComplianceInfo> complianceInfo) {
    ReaderGraph& graph = Graph();
    return std::make_unique<DocxGlossaryReader>(package, part, glossary, std::move(loadOptions),
                                                std::move(complianceInfo), graph.stories, graph.sectPrs);
}

WordML::NrxRunPrReaderBase& DocxReaderFactory::RunPrReader() {
    return Graph().runPrs;
}

WordML::NrxParaPrReaderBase& DocxReaderFactory::ParaPrReader() {
    return Graph().paraPrs;
}

WordML::NrxStoryReaderBase& DocxReaderFactory::StoryReader() {
    return Graph().stories;
}

WordML::NrxRunReaderBase& DocxReaderFactory::RunReader() {
    return Graph().runs;
}

WordML::NrxSectPrReaderBase& DocxReaderFactory::SectPrReader() {
    return Graph().sectPrs;
}

WordML::NrxCellReaderBase& DocxReaderFactory::CellReader() {
    return Graph().cells;
}

WordML::NrxCellPrReaderBase& DocxReaderFactory::CellPrReader() {
    return Graph().cellPrs;
}

WordML::NrxParaReaderBase& DocxReaderFactory::ParaReader() {
    return Graph().paragraphs;
}

const DocxAnnotationReader& DocxReaderFactory::AnnotationReader() {
    return Graph().revisions;
}

const WordML::NrxMailMergePrReaderBase& DocxReaderFactory::MailMergePrReader() {
    static const DocxMailMergePrReader reader;
    return reader;
}

std::unique_ptr<DocxMathReader> DocxReaderFactory::CreateMathReader(WordML::NrxDocumentReaderBase& reader) {
    ReaderGraph& graph = Graph();
    return std::make_unique<DocxMathReader>(reader, graph.runPrs, graph.inlines, graph.revisions);
}

}  // namespace Quiren::Tarnel::Docx
