// Reading and writing 10^5 runs of WordprocessingML: the run reader over one generated paragraph
// (a third of the runs bold, each with a tab after its text) followed by the end-of-read pass (also
// timed alone), and the run properties writer with each run's text through the DOCX builder.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/docx/DocxRunPrWriter.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Section.h"
#include "tests/formats/wordml/NrxTestDialect.h"
#include "tests/formats/wordml/NrxTestUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

constexpr int32_t kRuns = 100000;

std::u16string GeneratedParagraph() {
    std::u16string xml = u"<p>";
    for (int32_t i = 0; i < kRuns; ++i)
        xml += i % 3 == 0 ? u"<r><rPr><b/></rPr><t>bold</t><tab/></r>"
                          : u"<r><t xml:space='preserve'>run </t><tab/></r>";
    xml += u"</p>";
    return xml;
}

// Reads the generated paragraph into a new document; the end-of-read pass is timed with the read
// unless `timeOnlyThePass`.
void ReadRuns(benchmark::State& state, bool timeOnlyThePass) {
    const std::u16string markup = GeneratedParagraph();
    Testing::Dialect::RunReader runs;
    int64_t nodes = 0;
    for (auto _ : state) {
        if (timeOnlyThePass)
            state.PauseTiming();
        auto doc = MakeRef<Document>(false);
        auto* body = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()))
                         ->AppendChildForLoad(MakeRef<Body>(doc.Get()));
        auto* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
        Testing::NrxFragmentReader reader(doc.Get(), markup, nullptr, true, nullptr, nullptr,
                                          &runs.Stories());
        reader.SetCurContainer(paragraph);
        NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"p")))
            runs.Read(reader);
        if (timeOnlyThePass)
            state.ResumeTiming();
        reader.RunPostReadPasses();
        nodes += paragraph->GetChildNodes(NodeType::Any, false)->Count();
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ReadRuns, read_and_end_pass, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRuns, end_pass_only, true)->Unit(benchmark::kMillisecond);

void WriteRuns(benchmark::State& state) {
    Ref<RunPr> bold = RunPr::Create();
    bold->SetBold(AttrBoolEx::FromBool(true));
    bold->SetAttr(RunPr::kSize, AttrValue::FromInt32(24));
    Ref<RunPr> plain = RunPr::Create();
    plain->SetAttr(RunPr::kItalic, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    const NrxRunPrWriterBase& writer = Docx::DocxRunPrWriter::Instance();
    const String text(u"run text");
    size_t bytes = 0;
    for (auto _ : state) {
        Testing::NrxMemoryWriterContext context(true);
        NrxXmlBuilder& builder = context.Builder();
        for (int32_t i = 0; i < kRuns; ++i) {
            builder.StartElement(String(u"w:r"));
            writer.WriteForNodes(i % 3 == 0 ? bold.Get() : plain.Get(), nullptr, true, context);
            builder.WriteElement(String(u"w:t"), text);
            builder.EndElement();
        }
        bytes += context.Inside().size();
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(WriteRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel::WordML

BENCHMARK_MAIN();
