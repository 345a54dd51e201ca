// CFF data read, cut to a few glyphs, written and read again.
#include "base/io/BigEndianBinaryReader.h"
#include "fuzz/FuzzStreams.h"
#include "text/fonts/cff/CffData.h"

using namespace Quiren;
using namespace Quiren::Fonts;

namespace {
// A handful of glyphs spread over the font reaches subroutines and compositions alike.
constexpr int32_t kKeptGlyphs = 8;
}  // namespace

QUIREN_FUZZ_TARGET(cff_subset) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    IO::BigEndianBinaryReader reader(source.Get());
    Ref<CffData> cff = CffData::Read(reader);
    const int32_t count = cff->CharStringsIndex->ItemsCount();
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < kKeptGlyphs && i < count; ++i)
        ids.push_back(static_cast<int32_t>(int64_t{count} * i / kKeptGlyphs));
    cff->Subset(ids);
    ByteArray written = cff->WriteToBytes();
    Ref<MemoryStream> again = MemoryStream::Create(written, false);
    IO::BigEndianBinaryReader rereader(again.Get());
    (void)CffData::Read(rereader)->GetGlyphOutlines(ids);
}
