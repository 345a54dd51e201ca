// 10^4 field codes parsed: as text with the HYPERLINK switch table (the code record's road), and as
// the runs of fields in one paragraph each (the field's own road), every argument decoded.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/core/StringBuilder.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCode.h"
#include "fields/reference/FieldHyperlink.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Fields {
namespace {

constexpr int32_t kCodes = 10000;

String Code(int32_t i) {
    StringBuilder code;
    code.AppendFormat(
        u" HYPERLINK \"http://example.com/page{0}.html\" \\l \"bookmark_{0}\" \\o \"Tip number {0}\" "
        u"\\t _blank \\h \\* MERGEFORMAT ",
        i);
    return code.ToString();
}

void ReadAll(FieldCode& code) {
    for (const auto& argument : code.Arguments())
        benchmark::DoNotOptimize(argument->GetNormalizedText());
    for (const auto& fieldSwitch : code.Switches())
        benchmark::DoNotOptimize(fieldSwitch->GetArgumentNormalizedText());
}

void FieldCodesFromText(benchmark::State& state) {
    std::vector<String> codes;
    for (int32_t i = 0; i < kCodes; ++i)
        codes.push_back(Code(i));
    const FieldHyperlink provider;
    for (auto _ : state) {
        for (const String& text : codes) {
            Ref<FieldCode> code = FieldCode::Create(text, &provider);
            ReadAll(*code);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCodes);
}
BENCHMARK(FieldCodesFromText)->Unit(benchmark::kMillisecond);

void FieldCodesFromRuns(benchmark::State& state) {
    auto doc = MakeRef<Document>(false);
    auto* section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
    auto* body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
    std::vector<Ref<FieldHyperlink>> fields;
    for (int32_t i = 0; i < kCodes; ++i) {
        Paragraph* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
        FieldStart* start =
            paragraph->AppendChildForLoad(MakeRef<FieldStart>(doc.Get(), FieldType::FieldHyperlink));
        // The code in three runs, as documents often split it.
        const String code = Code(i);
        const int32_t third = code.Length() / 3;
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), code.Substring(0, third)));
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), code.Substring(third, third)));
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), code.Substring(2 * third)));
        paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(doc.Get(), FieldType::FieldHyperlink));
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), String(u"link")));
        paragraph->AppendChildForLoad(MakeRef<FieldEnd>(doc.Get(), FieldType::FieldHyperlink, true));
        fields.push_back(MakeRef<FieldHyperlink>(FieldBundle::GetFieldBundle(*start)));
    }
    for (auto _ : state) {
        for (const auto& field : fields) {
            field->InvalidateFieldCodeCache();
            ReadAll(*field->FieldCodeCache());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCodes);
}
BENCHMARK(FieldCodesFromRuns)->Unit(benchmark::kMillisecond);

// One code of 10^4 arguments in a single run, every argument isolated in a run of its own (what
// any change of the code does first).
void FieldCodeIsolation(benchmark::State& state) {
    StringBuilder text;
    text.Append(u" X");
    for (int32_t i = 0; i < kCodes; ++i)
        text.AppendFormat(u" a{0}", i);
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = MakeRef<Document>(false);
        auto* section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
        auto* body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
        Paragraph* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
        FieldStart* start =
            paragraph->AppendChildForLoad(MakeRef<FieldStart>(doc.Get(), FieldType::FieldNone));
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), text.ToString()));
        paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(doc.Get(), FieldType::FieldNone));
        paragraph->AppendChildForLoad(MakeRef<FieldEnd>(doc.Get(), FieldType::FieldNone, true));
        auto field = MakeRef<Field>(FieldBundle::GetFieldBundle(*start));
        FieldCode* code = field->FieldCodeCache();
        state.ResumeTiming();
        code->IsolateElements();
        benchmark::DoNotOptimize(paragraph->FirstChild());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCodes);
}
BENCHMARK(FieldCodeIsolation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel::Fields

BENCHMARK_MAIN();
