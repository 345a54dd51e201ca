// The run writer over 10^5 characters of mixed scripts (Latin, CJK, Arabic, tabs and
// non-breaking spaces), with one font name per script so that pieces split often.
#include <benchmark/benchmark.h>

#include <string>

#include "model/formatting/Font.h"
#include "model/rw/IRunWriterHandler.h"
#include "model/rw/RunWriter.h"

namespace Quiren::Tarnel {
namespace {

class CountingHandler final : public IRunWriterHandler {
public:
    int64_t units = 0;
    int64_t calls = 0;
    void DoText(Font*, const String& text, CharacterCategory) override {
        units += text.Length();
        ++calls;
    }
    void DoLineBreak() override { ++calls; }
    void DoInlineParagraphBreak() override { ++calls; }
    void DoPageBreak() override { ++calls; }
    void DoColumnBreak() override { ++calls; }
    void DoTab() override { ++calls; }
    void DoNonBreakingSpace() override { ++calls; }
    void DoNonBreakingHyphen() override { ++calls; }
    void DoOptionalHyphen() override { ++calls; }
    void DoUnicodeOptionalHyphen() override { ++calls; }
    void DoLtrRtlMarks(Font*, bool) override { ++calls; }
    bool HandleBackslash() const override { return false; }
    void DoBackslash() override { ++calls; }
};

String MixedText() {
    const std::u16string pattern =
        u"Lorem ipsum dolor \u65E5\u672C\u8A9E\u306E\u6587 \u0633\u0644\u0627\u0645 sit\tamet\u00A0";
    std::u16string text;
    while (text.size() < 100000)
        text += pattern;
    text.resize(100000);
    return String(text);
}

void ProcessText(benchmark::State& state) {
    const String text = MixedText();
    Ref<Font> font = Font::MakeFont();
    font->SetName(u"Latin");
    font->SetNameFarEast(u"East");
    font->SetNameBi(u"Complex");
    CountingHandler handler;
    RunWriter writer(&handler, nullptr, static_cast<int32_t>(state.range(0)), false);
    for (auto _ : state)
        writer.ProcessText(text, font.Get());
    benchmark::DoNotOptimize(handler.units);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * text.Length());
}
BENCHMARK(ProcessText)
    ->Arg(RunWriter::kSplitOnFontName)
    ->Arg(RunWriter::kSplitOnFontName | RunWriter::kSplitOnLanguage);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
