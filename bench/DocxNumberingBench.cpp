// Loading and saving a DOCX whose numbering part holds 10^4 list definitions and 10^4 lists (one
// paragraph each, the lists' start overridden), from memory: the numbering part's read, the list
// repairs after the load, and the numbering part's write. Both grow linearly with the lists.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "formats/BuiltInFormats.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel {
namespace {

Ref<MemoryStream> BuildPackage(int32_t lists) {
    std::string numbering;
    std::string body;
    for (int32_t i = 1; i <= lists; ++i) {
        const std::string id = std::to_string(i);
        numbering +=
            "<w:abstractNum w:abstractNumId=\"" + id +
            "\"><w:multiLevelType w:val=\"hybridMultilevel\"/><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/>"
            "<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" "
            "w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>";
        body += Quiren::Tarnel::Testing::DocxTestListParagraph(i, 0, "item " + id);
    }
    for (int32_t i = 1; i <= lists; ++i) {
        const std::string id = std::to_string(i);
        numbering += "<w:num w:numId=\"" + id + "\"><w:abstractNumId w:val=\"" + id +
                     "\"/><w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"3\"/></w:lvlOverride></w:num>";
    }
    return Quiren::Tarnel::Testing::DocxTestNumberingPackage(body, numbering);
}

void BM_LoadNumbering(benchmark::State& state) {
    RegisterBuiltInFormats();
    Ref<MemoryStream> package = BuildPackage(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        package->SetPosition(0);
        auto document = MakeRef<Document>(package.Get());
        benchmark::DoNotOptimize(document.Get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadNumbering)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SaveNumbering(benchmark::State& state) {
    RegisterBuiltInFormats();
    Ref<MemoryStream> package = BuildPackage(static_cast<int32_t>(state.range(0)));
    auto document = MakeRef<Document>(package.Get());
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    for (auto _ : state) {
        auto out = MemoryStream::Create();
        document->Save(out.Get(), options.Get());
        benchmark::DoNotOptimize(out.Get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveNumbering)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
