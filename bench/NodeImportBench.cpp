// Node import at volume: appending a 20,000-paragraph document that uses 30 styles and 3 lists,
// in each import format mode, to a document with namesakes of half those styles (a different look
// for every other namesake); and 10^4 ImportNode calls on one importer.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/core/Format.h"
#include "model/builder/DocumentBuilder.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListEnums.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kParagraphs = 20000;
constexpr int32_t kStyles = 30;
constexpr int32_t kLists = 3;
constexpr int32_t kImportCalls = 10000;

Ref<Document> MakeSource() {
    auto doc = MakeRef<Document>();
    std::vector<int32_t> istds;
    for (int32_t i = 0; i < kStyles; ++i) {
        Style* style = doc->Styles()->Add(StyleType::Paragraph, Format(u"Style {0}", i));
        style->Font()->SetSize(10 + i % 7);
        style->Font()->SetBold(i % 2 == 0);
        istds.push_back(style->Istd());
    }
    std::vector<int32_t> lists;
    for (int32_t i = 0; i < kLists; ++i)
        lists.push_back(
            doc->Lists()
                ->Add(i % 2 ? Lists::ListTemplate::BulletDefault : Lists::ListTemplate::NumberDefault)
                ->ListId());
    DocumentBuilder builder(doc.Get());
    const String text(u"A paragraph of the appended document.");
    for (int32_t i = 0; i < kParagraphs; ++i) {
        if (i > 0)
            builder.InsertParagraph();
        builder.Write(text);
        ParaPr* paraPr = builder.CurrentParagraph()->ParaPr();
        paraPr->SetIstd(istds[static_cast<size_t>(i % kStyles)]);
        if (i % 5 == 0)
            paraPr->SetListId(lists[static_cast<size_t>(i / 5 % kLists)]);
    }
    return doc;
}

Ref<Document> MakeTarget() {
    auto doc = MakeRef<Document>();
    for (int32_t i = 0; i < kStyles; i += 2) {
        Style* style = doc->Styles()->Add(StyleType::Paragraph, Format(u"Style {0}", i));
        style->Font()->SetSize(10 + i % 7 + (i % 4 == 0 ? 1 : 0));
        style->Font()->SetBold(i % 2 == 0);
    }
    return doc;
}

Document& Source() {
    static Ref<Document> source = MakeSource();
    return *source;
}

void AppendDocumentInMode(benchmark::State& state) {
    const auto mode = static_cast<ImportFormatMode>(state.range(0));
    Document& source = Source();
    for (auto _ : state) {
        state.PauseTiming();
        Ref<Document> target = MakeTarget();
        state.ResumeTiming();
        target->AppendDocument(&source, mode);
        benchmark::DoNotOptimize(target->LastSection());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kParagraphs);
}
BENCHMARK(AppendDocumentInMode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void ImportNodeCallsOnOneImporter(benchmark::State& state) {
    Document& source = Source();
    std::vector<Paragraph*> paragraphs;
    Body* body = source.FirstSection()->Body();
    for (Node* node = body->FirstChild(); node && paragraphs.size() < kImportCalls;
         node = node->NextSibling())
        if (node->NodeType() == NodeType::Paragraph)
            paragraphs.push_back(static_cast<Paragraph*>(node));
    for (auto _ : state) {
        state.PauseTiming();
        Ref<Document> target = MakeTarget();
        state.ResumeTiming();
        NodeImporter importer(&source, target.Get(), ImportFormatMode::KeepSourceFormatting);
        for (Paragraph* paragraph : paragraphs)
            benchmark::DoNotOptimize(importer.ImportNode(paragraph, true));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kImportCalls);
}
BENCHMARK(ImportNodeCallsOnOneImporter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
