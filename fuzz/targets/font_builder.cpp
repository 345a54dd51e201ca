// A font file built into the font object (as a plain font and as collection face 0), then every
// outline and every glyph box read back through the file reader.
#include <numeric>

#include "fuzz/FuzzStreams.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fontsources/data/MemoryFontData.h"

using namespace Quiren;
using namespace Quiren::Fonts;

namespace {

// Enough ids to reach every glyph a small seed has, and some beyond.
constexpr int32_t kMaxGlyphsRead = 512;

void Exercise(const Ref<PhysicalFontData>& data) {
    Ref<TTFont> font;
    try {
        font = TTFontBuilder::Read(data);
    } catch (const Exception&) {
        return;
    }
    (void)font->TtFontKey();
    (void)font->GetCharAdvanceWidthDesignUnits(u'A');
    (void)font->GetGlyphCharCodes(u"Hello\u00C4");
    std::vector<int32_t> ids(static_cast<size_t>(kMaxGlyphsRead));
    std::iota(ids.begin(), ids.end(), 0);
    try {
        (void)TTFontFiler::GetGlyphOutlines(*font, ids);
    } catch (const Exception&) {
    }
    try {
        TTFontFiler filer;
        (void)filer.GetGlyphMetrics(font.Get(), &ids);
    } catch (const Exception&) {
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(font_builder) {
    ByteArray bytes(std::span<const uint8_t>(input.data(), input.size()));
    Ref<IFontData> data = MakeRef<MemoryFontData>(bytes, String(), true);
    Exercise(MakeRef<PhysicalFontData>(data));
    Exercise(MakeRef<TtcPhysicalFontData>(data, 0, String()));
}
