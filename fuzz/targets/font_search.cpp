// The font search entries of a font file or collection.
#include "fuzz/FuzzStreams.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fontsources/data/MemoryFontData.h"

using namespace Quiren;
using namespace Quiren::Fonts;

QUIREN_FUZZ_TARGET(font_search) {
    ByteArray bytes(std::span<const uint8_t>(input.data(), input.size()));
    std::vector<Ref<FontSearchInfo>> entries;
    TTFontFiler().ExtractFontSearchInfo(entries, MakeRef<MemoryFontData>(bytes), 0);
    for (const Ref<FontSearchInfo>& entry : entries)
        (void)entry->FontFullName.ToUtf8();
}
