// Measuring text with a font at a size: the width of a paragraph-long Latin string (plain, Word 97
// metrics, simulated bold on a listed face), and the single-glyph clusters of the same text.
#include <benchmark/benchmark.h>

#include <string>

#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace {

using namespace Quiren;

Ref<Fonts::TTFont> DejaVuSans() {
    static Ref<Fonts::TTFont> font = Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(
        MakeRef<FileFontData>(String(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))));
    return font;
}

// About 1,000 characters of ordinary prose.
String Paragraph() {
    std::u16string text;
    while (text.size() < 1000)
        text += u"The quick brown fox jumps over the lazy dog; pack my box with five dozen liquor jugs. ";
    return String(text);
}

void GetTextWidthPoints(benchmark::State& state) {
    const String text = Paragraph();
    const bool word97 = state.range(0) == 1;
    DrFont font(11.0f, static_cast<int32_t>(state.range(1)), DejaVuSans(), false, true, word97);
    for (auto _ : state)
        benchmark::DoNotOptimize(font.GetTextWidthPoints(text));
    state.SetItemsProcessed(state.iterations() * text.Length());
}
// (Word 97 metrics, style): plain, Word 97, bold simulated on a regular face.
BENCHMARK(GetTextWidthPoints)->Args({0, 0})->Args({1, 0})->Args({0, 1});

void BuildClusters(benchmark::State& state) {
    const String text = Paragraph();
    DrFont font(11.0f, 0, DejaVuSans());
    for (auto _ : state)
        benchmark::DoNotOptimize(font.BuildClusters(text, 0));
    state.SetItemsProcessed(state.iterations() * text.Length());
}
BENCHMARK(BuildClusters);

}  // namespace

BENCHMARK_MAIN();
