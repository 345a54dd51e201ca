// Resolving run formatting: the full expansion of a run through document defaults, paragraph and
// character styles and its own formatting, and one inherited attribute, per run.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/NodeCollection.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRuns = 10000;

Ref<Document> StyledDocument() {
    Ref<Document> doc = Bench::BuildDocument(kRuns, 10);
    StyleCollection* styles = doc->Styles();
    styles->DefaultRunPr()->SetSize(22);
    auto base = Style::Create(20, u"Base", StyleType::Paragraph, Style::kUserDefined);
    base->RunPr()->SetBold(AttrBoolEx::FromBool(true));
    auto heading = Style::Create(21, u"Heading", StyleType::Paragraph, 1);
    heading->SetBaseIstd(20);
    heading->RunPr()->SetSize(32);
    auto strong = Style::Create(30, u"Strong", StyleType::Character, Style::kUserDefined);
    strong->RunPr()->SetBold(AttrBoolEx::FromBool(true));
    styles->Add(base);
    styles->Add(heading);
    styles->Add(strong);
    Ref<NodeCollection> paragraphs = doc->GetChildNodes(NodeType::Paragraph, true);
    for (int32_t i = 0; i < paragraphs->Count(); ++i)
        static_cast<Paragraph*>(paragraphs->Item(i))->ParaPr()->SetIstd(21);
    Ref<NodeCollection> runs = doc->GetChildNodes(NodeType::Run, true);
    for (int32_t i = 0; i < runs->Count(); i += 2)
        static_cast<Run*>(runs->Item(i))->RunPr()->SetIstd(30);
    return doc;
}

void BM_ExpandRunPr(benchmark::State& state) {
    Ref<Document> doc = StyledDocument();
    Ref<NodeCollection> runs = doc->GetChildNodes(NodeType::Run, true);
    for (auto _ : state) {
        NodeCollectionEnumerator e = runs->GetEnumerator();
        while (e.MoveNext())
            benchmark::DoNotOptimize(
                static_cast<Run*>(e.Current())->GetExpandedRunPr(InlineHelper::kUseDocumentDefaults));
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_ExpandRunPr)->Unit(benchmark::kMillisecond);

void BM_FetchInheritedBold(benchmark::State& state) {
    Ref<Document> doc = StyledDocument();
    Ref<NodeCollection> runs = doc->GetChildNodes(NodeType::Run, true);
    for (auto _ : state) {
        NodeCollectionEnumerator e = runs->GetEnumerator();
        while (e.MoveNext())
            benchmark::DoNotOptimize(InlineHelper::GetBool(static_cast<Run*>(e.Current()), RunPr::kBold));
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_FetchInheritedBold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
