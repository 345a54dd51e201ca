// Range walks over 10^5 runs (10^4 paragraphs): the plain node walk, the four-event traversal
// (which steps through every character), text collection, a bookmark collection over a range and
// an XPath selection of every run. Each should grow linearly with the document.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"

#include "model/nodes/BookmarkCollection.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeEnumerator.h"
#include "model/nodes/NodeList.h"
#include "model/nodes/NodeTextCollector.h"
#include "model/nodes/NodeTraverser.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRunsPerParagraph = 10;

NodeRange WholeBody(Document* doc) {
    Body* body = doc->FirstSection()->Body();
    return NodeRange(body->FirstChild(), body->LastChild());
}

void BM_NodeEnumeratorWalk(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    for (auto _ : state) {
        NodeEnumerator walk(WholeBody(doc.Get()));
        int64_t nodes = 0;
        while (walk.MoveNext())
            ++nodes;
        benchmark::DoNotOptimize(nodes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeEnumeratorWalk)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

class CountingTraverser : public NodeTraverser {
public:
    using NodeTraverser::NodeTraverser;
    int64_t events = 0;

protected:
    void OnNonCompositeNode() override { ++events; }
    void OnMiddleNodeAncestor() override { ++events; }
    void OnEndNodeAncestor() override { ++events; }
};

void BM_NodeTraverserWalk(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    Body* body = doc->FirstSection()->Body();
    // From inside the first run to inside the last, so that the walk descends into both ends.
    NodeRange range(DocumentPosition(body->FirstChild()->NextPreOrder(nullptr), 1),
                    DocumentPosition(static_cast<CompositeNode*>(body->LastChild())->LastChild(), 1));
    for (auto _ : state) {
        CountingTraverser traverser(range);
        traverser.Traverse();
        benchmark::DoNotOptimize(traverser.events);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeTraverserWalk)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_TextCollector(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    for (auto _ : state) {
        String text = NodeTextCollector::GetText(WholeBody(doc.Get()));
        benchmark::DoNotOptimize(text.Length());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TextCollector)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_RangeBookmarks(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    // One bookmark around every tenth paragraph.
    int32_t index = 0;
    for (Node* p = doc->FirstSection()->Body()->FirstChild(); p; p = p->NextSibling(), ++index) {
        if (index % 10 != 0)
            continue;
        String name(u"b" + std::u16string(1, char16_t(u'a' + index % 26)));
        static_cast<CompositeNode*>(p)->PrependChild(MakeRef<BookmarkStart>(doc.Get(), name).Get());
        static_cast<CompositeNode*>(p)->AppendChild(MakeRef<BookmarkEnd>(doc.Get(), name).Get());
    }
    for (auto _ : state) {
        BookmarkCollection bookmarks(WholeBody(doc.Get()));
        benchmark::DoNotOptimize(bookmarks.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RangeBookmarks)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_XPathAllRuns(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    for (auto _ : state) {
        Ref<NodeList> runs = doc->SelectNodes(u"//Run");
        benchmark::DoNotOptimize(runs->Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_XPathAllRuns)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
