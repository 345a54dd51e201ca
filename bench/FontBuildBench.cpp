// Building font objects from files (a variable font at its Bold instance too), writing a 200-character subset
// as sfnt and as WOFF, and listing the faces of every sample font file for the font search.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/subsetting/FontSubset.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace {

using namespace Quiren;
using namespace Quiren::Fonts;

const std::vector<std::string> kFonts = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/fanwood/Fanwood.otf",
};

Ref<PhysicalFontData> Data(const std::string& path) {
    return MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(path)));
}

void BuildFont(benchmark::State& state) {
    Ref<PhysicalFontData> data = Data(kFonts[static_cast<size_t>(state.range(0))]);
    for (auto _ : state)
        benchmark::DoNotOptimize(TTFontBuilder::Read(data));
}
BENCHMARK(BuildFont)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BuildVariableInstance(benchmark::State& state) {
    Ref<PhysicalFontData> data = MakeRef<OtfvPhysicalFontData>(
        MakeRef<FileFontData>(String(u"/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf")),
        String(u"Bold"));
    for (auto _ : state)
        benchmark::DoNotOptimize(TTFontBuilder::Read(data));
}
BENCHMARK(BuildVariableInstance)->Unit(benchmark::kMillisecond);

// 200 distinct characters of Latin text and Latin-1 letters.
String Text200() {
    std::u16string text;
    for (char16_t c = 0x21; c < 0x7F; ++c)
        text.push_back(c);
    for (char16_t c = 0xA1; text.size() < 200; ++c)
        text.push_back(c);
    return String(text);
}

void Subset(benchmark::State& state) {
    Ref<TTFont> font = TTFontBuilder::Read(Data(kFonts[0]));
    String text = Text200();
    for (auto _ : state) {
        Ref<FontSubsetBase> subset = FontSubsetBase::Create(font, false);
        subset->AddText(text);
        Ref<MemoryStream> out = MemoryStream::Create();
        if (state.range(0) == 0)
            subset->WriteToStream(out.Get());
        else
            subset->WriteToStreamAsWoff(out.Get());
        benchmark::DoNotOptimize(out->Length());
    }
}
BENCHMARK(Subset)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ListFaces(benchmark::State& state) {
    std::vector<Ref<IFontData>> files;
    for (const char* dir : {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/dejavu/"})
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            files.push_back(MakeRef<FileFontData>(String::FromUtf8(entry.path().string())));
    for (auto _ : state) {
        std::vector<Ref<FontSearchInfo>> entries;
        TTFontFiler filer;
        for (const Ref<IFontData>& file : files)
            filer.ExtractFontSearchInfo(entries, file, 0);
        benchmark::DoNotOptimize(entries.size());
    }
}
BENCHMARK(ListFaces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
