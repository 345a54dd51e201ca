// The searchable list of every face the configured font sources offer, built once per cache: on
// demand, on a background thread, or from a search cache file written earlier.
//
// Threads: the cache belongs to its owner's thread. A background scan works on a snapshot taken on
// that thread (file paths, and the bytes of data that has no file, so no caller's stream is ever
// opened elsewhere) and hands back plain records, which become search infos on the owner's thread
// after the join: no reference-counted object crosses threads.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Stream.h"
#include "text/fonts/sfnt/FontSearchInfo.h"
#include "text/fontsources/data/IFontSource.h"

namespace Quiren {

struct FontSearchDataContainer {
    Ref<IFontData> FontData;
    int32_t SourcePriority = 0;
};

using FontSearchInfoList = std::vector<Ref<Fonts::FontSearchInfo>>;
using FontSourceList = std::vector<Ref<IFontSource>>;

class FontSearchInfoLoader;

class FontSearchInfoCache : public Object {
public:
    // Lists the sources' font data at once (no font file is opened). A null list pointer is the
    // argument-null error naming "fontSources".
    explicit FontSearchInfoCache(const FontSourceList* sources);
    ~FontSearchInfoCache() override;
    // A cache that starts loaded with the infos the stream describes; it never scans.
    static Ref<FontSearchInfoCache> LoadFromXml(const FontSourceList* sources, Stream& stream);

    // Loads first when needed (waiting for a running background scan).
    const FontSearchInfoList& SearchInfos();
    // Starts the background scan unless the list is loaded or a scan runs.
    void PreloadInBackground();
    void SaveXml(Stream& stream);

    [[nodiscard]] const std::vector<FontSearchDataContainer>& DataList() const noexcept { return dataList_; }
    [[nodiscard]] bool IsLoaded() const noexcept { return loaded_; }

    // Scans on the calling thread.
    static FontSearchInfoList Load(const std::vector<FontSearchDataContainer>& dataList);

private:
    std::vector<FontSearchDataContainer> dataList_;
    Ref<FontSearchInfoLoader> loader_;
    FontSearchInfoList infos_;
    bool loaded_ = false;
};

}  // namespace Quiren
