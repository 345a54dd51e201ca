// CFF data (the body of an OpenType "CFF " table): read, DICTs written back, every outline drawn.
#include "base/io/BigEndianBinaryReader.h"
#include "fuzz/FuzzStreams.h"
#include "text/fonts/cff/CffData.h"

using namespace Quiren;
using namespace Quiren::Fonts;

namespace {
constexpr int32_t kMaxFuzzedGlyphs = 512;
}  // namespace

QUIREN_FUZZ_TARGET(cff) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    IO::BigEndianBinaryReader reader(source.Get());
    Ref<CffData> cff = CffData::Read(reader);
    (void)cff->TopDict->WriteToBytes();
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < std::min(cff->CharStringsIndex->ItemsCount(), kMaxFuzzedGlyphs); ++i)
        ids.push_back(i);
    (void)cff->GetGlyphOutlines(ids);
}
