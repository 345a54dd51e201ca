// A font search cache file read over two in-memory fonts keyed "a" and "b", then written again.
#include "fuzz/FuzzStreams.h"
#include "text/fontsources/FontSearchInfoCache.h"
#include "text/fontsources/data/MemoryFontData.h"

using namespace Quiren;

namespace {

class KeyedFontSource final : public IFontSource {
public:
    [[nodiscard]] int32_t PriorityInternal() const override { return 1; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override {
        return {MakeRef<MemoryFontData>(ByteArray({0}), String(u"a"), false),
                MakeRef<MemoryFontData>(ByteArray({0}), String(u"b"), false)};
    }
};

}  // namespace

QUIREN_FUZZ_TARGET(font_search_cache) {
    FontSourceList sources = {MakeRef<KeyedFontSource>()};
    Ref<FontSearchInfoCache> cache = FontSearchInfoCache::LoadFromXml(&sources, *Fuzz::StreamOver(input));
    auto out = MemoryStream::Create();
    cache->SaveXml(*out);
}
