// A font file built into the font object (as a plain font, as collection face 0 and at each named
// instance), then every outline and every glyph box read back through the file reader, and subsets
// written.
#include <numeric>

#include "fuzz/FuzzStreams.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/subsetting/FontSubset.h"
#include "text/fontsources/data/MemoryFontData.h"

using namespace Quiren;
using namespace Quiren::Fonts;

namespace {

// Enough named instances to reach every kind of table a seed varies.
constexpr size_t kMaxInstances = 12;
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
    // Compact and simple subsets of 100 characters in every container they support.
    std::u16string text;
    for (char16_t c = 0x20; c < 0x84; ++c)
        text.push_back(c);
    for (int32_t kind = 0; kind < 2; ++kind) {
        for (int32_t container = 0; container < 3; ++container) {
            try {
                Ref<FontSubsetBase> subset = kind == 0 ? FontSubsetBase::Create(font, false)
                                                       : FontSubsetBase::CreateSimple(font, false);
                subset->AddText(String(text));
                Ref<MemoryStream> out = MemoryStream::Create();
                if (container == 0)
                    subset->WriteToStream(out.Get());
                else if (container == 1)
                    subset->WriteToStreamAsWoff(out.Get());
                else
                    subset->WriteToStreamAsPostScript(out.Get());
            } catch (const Exception&) {
            }
        }
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(font_builder) {
    ByteArray bytes(std::span<const uint8_t>(input.data(), input.size()));
    Ref<IFontData> data = MakeRef<MemoryFontData>(bytes, String(), true);
    Exercise(MakeRef<PhysicalFontData>(data));
    Exercise(MakeRef<TtcPhysicalFontData>(data, 0, String()));
    // Each named instance a variable font lists.
    std::vector<Ref<FontSearchInfo>> entries;
    TTFontFiler().ExtractFontSearchInfo(entries, data, 0);
    for (size_t i = 0; i < entries.size() && i < kMaxInstances; ++i)
        if (entries[i]->IsVariation())
            Exercise(entries[i]->FontData);
}
