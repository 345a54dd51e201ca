#include "text/fontsources/FontSearchInfoCache.h"

#include <array>
#include <optional>
#include <string>

#include "base/core/Exceptions.h"
#include "base/platform/ThreadPal.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/sfnt/TtcPhysicalFontData.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"
#include "text/fontsources/FontSearchInfoSerializer.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {

// Named, not anonymous: the loader declared in the header holds these.
namespace FontScanDetail {

// What the scan reads of one font data item: a file path, else the bytes (taken on the owner's
// thread, so a caller's stream is only ever opened there).
struct ScanItem {
    std::optional<std::u16string> path;
    std::vector<uint8_t> bytes;
    int32_t priority = 0;
};

// One face as plain values.
struct ScannedFace {
    size_t item = 0;
    int32_t kind = 0;  // 0 plain, 1 collection face, 2 variation instance
    int32_t ttcIndex = -1;
    std::u16string faceName;  // collection face's full name or instance name
    std::u16string fullName, familyName, version;
    std::vector<std::u16string> fullNames, familyNames;
    int32_t style = 0;
    bool isCff = false;
    std::array<uint8_t, 10> panose{};
    std::array<uint32_t, 4> unicodeRanges{};
    std::array<uint32_t, 2> codepageRanges{};
    int32_t fsType = 0;
    bool hasVariationStyle = false;
    std::array<bool, 4> variationStyle{};
};

std::vector<std::u16string> ToPlain(const std::vector<String>& names) {
    std::vector<std::u16string> plain;
    plain.reserve(names.size());
    for (const String& name : names)
        plain.emplace_back(name.View());
    return plain;
}

std::vector<String> FromPlain(const std::vector<std::u16string>& names) {
    std::vector<String> result;
    result.reserve(names.size());
    for (const std::u16string& name : names)
        result.emplace_back(name);
    return result;
}

ScannedFace ToPlain(const Fonts::FontSearchInfo& info, size_t item) {
    ScannedFace face;
    face.item = item;
    if (auto* ttc = dynamic_cast<const Fonts::TtcPhysicalFontData*>(info.FontData.Get())) {
        face.kind = 1;
        face.ttcIndex = ttc->TtcIndex();
        face.faceName = ttc->FullFontName().View();
    } else if (auto* otfv = dynamic_cast<const Fonts::OtfvPhysicalFontData*>(info.FontData.Get())) {
        face.kind = 2;
        face.faceName = otfv->InstanceName().View();
    }
    face.fullName = info.FontFullName.View();
    face.familyName = info.FontFamilyName.View();
    face.version = info.Version.View();
    face.fullNames = ToPlain(info.FontFullNamesAllLanguages);
    face.familyNames = ToPlain(info.FontFamilyNamesAllLanguages);
    face.style = info.Style;
    face.isCff = info.IsCff;
    if (info.Panose && info.Panose->Values().Length() == 10)
        for (int32_t i = 0; i < 10; ++i)
            face.panose[static_cast<size_t>(i)] = info.Panose->Values()[i];
    if (info.UnicodeRanges)
        face.unicodeRanges = {info.UnicodeRanges->Range1(), info.UnicodeRanges->Range2(),
                              info.UnicodeRanges->Range3(), info.UnicodeRanges->Range4()};
    if (info.CodepageRanges)
        face.codepageRanges = {info.CodepageRanges->Range1(), info.CodepageRanges->Range2()};
    face.fsType = info.FsType ? info.FsType->Value() : 0;
    if (info.VariationStyle) {
        face.hasVariationStyle = true;
        face.variationStyle = {info.VariationStyle->IsRegularInstance(),
                               info.VariationStyle->IsBoldInstance(), info.VariationStyle->IsItalicInstance(),
                               info.VariationStyle->IsBoldItalicInstance()};
    }
    return face;
}

Ref<Fonts::FontSearchInfo> FromPlain(const ScannedFace& face, const FontSearchDataContainer& container) {
    auto info = MakeRef<Fonts::FontSearchInfo>();
    if (face.kind == 1)
        info->FontData =
            MakeRef<Fonts::TtcPhysicalFontData>(container.FontData, face.ttcIndex, String(face.faceName));
    else if (face.kind == 2)
        info->FontData = MakeRef<Fonts::OtfvPhysicalFontData>(container.FontData, String(face.faceName));
    else
        info->FontData = MakeRef<PhysicalFontData>(container.FontData);
    info->FontFullName = String(face.fullName);
    info->FontFamilyName = String(face.familyName);
    info->Version = String(face.version);
    info->FontFullNamesAllLanguages = FromPlain(face.fullNames);
    info->FontFamilyNamesAllLanguages = FromPlain(face.familyNames);
    info->Style = face.style;
    info->IsCff = face.isCff;
    info->FontSourcePriority = container.SourcePriority;
    ByteArray panose(10);
    for (int32_t i = 0; i < 10; ++i)
        panose[i] = face.panose[static_cast<size_t>(i)];
    info->Panose = MakeRef<FontPanose>(panose);
    info->UnicodeRanges = MakeRef<Fonts::FontUnicodeRanges>(face.unicodeRanges[0], face.unicodeRanges[1],
                                                            face.unicodeRanges[2], face.unicodeRanges[3]);
    info->CodepageRanges = MakeRef<Fonts::FontCodepageRanges>(face.codepageRanges[0], face.codepageRanges[1]);
    info->FsType = MakeRef<Fonts::FontFsType>(face.fsType);
    if (face.hasVariationStyle)
        info->VariationStyle = MakeRef<Fonts::FontSearchInfoVariationStyle>(
            face.variationStyle[0], face.variationStyle[1], face.variationStyle[2], face.variationStyle[3]);
    return info;
}

std::vector<ScanItem> TakeSnapshot(const std::vector<FontSearchDataContainer>& dataList) {
    std::vector<ScanItem> items;
    items.reserve(dataList.size());
    for (const FontSearchDataContainer& container : dataList) {
        ScanItem item;
        item.priority = container.SourcePriority;
        if (dynamic_cast<const FileFontData*>(container.FontData.Get()) != nullptr) {
            item.path = std::u16string(container.FontData->GetFilePath().View());
        } else {
            try {
                ByteArray bytes = container.FontData->GetFontBytes();
                if (!bytes.IsNull())
                    item.bytes.assign(bytes.Data(), bytes.Data() + bytes.Length());
            } catch (const std::exception&) {
                // Data that cannot be read offers no face, as a file that is no font.
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Runs on any thread: every object it makes stays on that thread.
std::vector<ScannedFace> Scan(const std::vector<ScanItem>& items) {
    std::vector<ScannedFace> faces;
    try {
        Fonts::TTFontFiler filer;
        for (size_t i = 0; i < items.size(); ++i) {
            const ScanItem& item = items[i];
            Ref<IFontData> data;
            if (item.path)
                data = MakeRef<FileFontData>(String(*item.path));
            else if (!item.bytes.empty())
                data = MakeRef<MemoryFontData>(ByteArray(std::span<const uint8_t>(item.bytes)));
            else
                continue;
            std::vector<Ref<Fonts::FontSearchInfo>> found;
            filer.ExtractFontSearchInfo(found, data, item.priority);
            for (const Ref<Fonts::FontSearchInfo>& info : found)
                faces.push_back(ToPlain(*info, i));
        }
    } catch (const std::exception&) {
        return {};
    }
    return faces;
}

FontSearchInfoList Rebuild(const std::vector<ScannedFace>& faces,
                           const std::vector<FontSearchDataContainer>& dataList) {
    FontSearchInfoList infos;
    infos.reserve(faces.size());
    for (const ScannedFace& face : faces)
        infos.push_back(FromPlain(face, dataList[face.item]));
    return infos;
}

}  // namespace FontScanDetail

using namespace FontScanDetail;

class FontSearchInfoLoader final : public ThreadPal {
public:
    explicit FontSearchInfoLoader(std::vector<ScanItem> items) : items_(std::move(items)) {}
    ~FontSearchInfoLoader() override { Join(); }

    // Waits for the scan and hands over its faces.
    std::vector<ScannedFace> TakeResult() {
        Join();
        return std::move(result_);
    }

protected:
    void DoWork() override { result_ = Scan(items_); }

private:
    std::vector<ScanItem> items_;
    std::vector<ScannedFace> result_;
};

FontSearchInfoCache::FontSearchInfoCache(const FontSourceList* sources) {
    if (sources == nullptr)
        throw ArgumentNullException(u"fontSources");
    for (const Ref<IFontSource>& source : *sources) {
        if (!source)
            continue;
        int32_t priority = source->PriorityInternal();
        for (Ref<IFontData>& data : source->GetFontDataInternal())
            if (data)
                dataList_.push_back({std::move(data), priority});
    }
}

FontSearchInfoCache::~FontSearchInfoCache() {
    if (loader_)
        loader_->Join();
}

Ref<FontSearchInfoCache> FontSearchInfoCache::LoadFromXml(const FontSourceList* sources, Stream& stream) {
    auto cache = MakeRef<FontSearchInfoCache>(sources);
    cache->infos_ = FontSearchInfoSerializer::LoadXml(stream, cache->dataList_);
    cache->loaded_ = true;
    return cache;
}

FontSearchInfoList FontSearchInfoCache::Load(const std::vector<FontSearchDataContainer>& dataList) {
    return Rebuild(Scan(TakeSnapshot(dataList)), dataList);
}

const FontSearchInfoList& FontSearchInfoCache::SearchInfos() {
    if (loaded_)
        return infos_;
    if (loader_) {
        Ref<FontSearchInfoLoader> loader = std::move(loader_);
        std::vector<ScannedFace> faces;
        try {
            faces = loader->TakeResult();
        } catch (const std::exception&) {
            // A scan that failed past the font-file reader yields no fonts.
        }
        infos_ = Rebuild(faces, dataList_);
    } else {
        infos_ = Load(dataList_);
    }
    loaded_ = true;
    return infos_;
}

void FontSearchInfoCache::PreloadInBackground() {
    if (loaded_ || loader_)
        return;
    loader_ = MakeRef<FontSearchInfoLoader>(TakeSnapshot(dataList_));
    loader_->Start();
}

void FontSearchInfoCache::SaveXml(Stream& stream) {
    FontSearchInfoSerializer::SaveXml(stream, SearchInfos());
}

}  // namespace Quiren
