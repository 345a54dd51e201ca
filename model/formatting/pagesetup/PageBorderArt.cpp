#include "model/formatting/pagesetup/PageBorderArt.h"

#include <mutex>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/xml/AnyXmlReader.h"
#include "model/nodes/QuirenResource.h"
#include "model/nodes/ResourceUtil.h"
#include "render/images/ImageUtil.h"

namespace Quiren::Tarnel {

namespace Detail {
// Generated from resources/PageBorderArt by tools/embed_resources.py.
std::span<const uint8_t> FindPageBorderArtResource(std::u16string_view key) noexcept;
}  // namespace Detail

namespace {

constexpr std::u16string_view kDefinitions = u"Quiren.Tarnel.Resources.PageBorderArt.Definitions.xml";
constexpr std::u16string_view kPicture = u"Quiren.Tarnel.Resources.PageBorderArt.{0}";
// The files of resources/PageBorderArt, by their entry names.
constexpr std::u16string_view kEntries[] = {
    u"PageBorderArt_Definitions_xml", u"PageBorderArt_64_wmf",    u"PageBorderArt_70_1_wmf",
    u"PageBorderArt_70_2_wmf",        u"PageBorderArt_70_3_wmf",  u"PageBorderArt_70_4_wmf",
    u"PageBorderArt_70_5_wmf",        u"PageBorderArt_70_6_wmf",  u"PageBorderArt_70_7_wmf",
    u"PageBorderArt_70_8_wmf",        u"PageBorderArt_Motif_wmf",
};

struct Place {
    std::u16string_view attribute;
    BorderType type;
    int32_t index;
};
constexpr Place kPlaces[] = {
    {u"tl", BorderType::Top, 0},   {u"t", BorderType::Top, 1},     {u"tr", BorderType::Top, 2},
    {u"l", BorderType::Left, 0},   {u"r", BorderType::Right, 0},   {u"bl", BorderType::Bottom, 0},
    {u"b", BorderType::Bottom, 1}, {u"br", BorderType::Bottom, 2},
};

}  // namespace

size_t PageBorderArtInfo::CheckedIndex(int32_t index) {
    if (index < 0 || index > 2)
        throw IndexOutOfRangeException();
    return static_cast<size_t>(index);
}

void PageBorderArtInfo::SetElement(BorderType borderType, int32_t index, std::vector<uint8_t> bytes) {
    switch (borderType) {
        case BorderType::Top:
            top_[CheckedIndex(index)] = std::move(bytes);
            return;
        case BorderType::Bottom:
            bottom_[CheckedIndex(index)] = std::move(bytes);
            return;
        case BorderType::Left:
            left_ = std::move(bytes);
            return;
        case BorderType::Right:
            right_ = std::move(bytes);
            return;
        default:
            throw ArgumentOutOfRangeException(u"borderType");
    }
}

ByteArray PageBorderArtInfo::GetElement(BorderType borderType, int32_t index) const {
    const std::vector<uint8_t>* bytes = nullptr;
    switch (borderType) {
        case BorderType::Top:
            bytes = &top_[CheckedIndex(index)];
            break;
        case BorderType::Bottom:
            bytes = &bottom_[CheckedIndex(index)];
            break;
        case BorderType::Left:
            bytes = &left_;
            break;
        case BorderType::Right:
            bytes = &right_;
            break;
        default:
            return ByteArray(0);
    }
    return ByteArray(std::span<const uint8_t>(*bytes));
}

void PageBorderArtRepository::RegisterResources() {
    for (std::u16string_view entry : kEntries)
        QuirenResource::Register(String(entry), Detail::FindPageBorderArtResource(entry));
}

int32_t PageBorderArtRepository::GetEcma376BorderArt(int32_t artId) noexcept {
    if (artId == 228)
        return 121;
    if (artId >= 229 && artId <= 234)
        return artId - 21;
    return artId;
}

int32_t PageBorderArtRepository::GetIso29500BorderArt(int32_t artId) noexcept {
    return artId >= 208 && artId <= 213 ? artId + 21 : artId;
}

const PageBorderArtInfo& PageBorderArtRepository::GetPageBorderArtInfo(int32_t artId) {
    const auto& cache = PageBorderArtInfoCache();
    auto found = cache.find(GetEcma376BorderArt(artId));
    if (found == cache.end())
        throw InvalidOperationException(u"Unknown border art.");
    return *found->second;
}

const std::map<int32_t, Ref<PageBorderArtInfo>>& PageBorderArtRepository::PageBorderArtInfoCache() {
    // Built once for the process; the infos are immortal so that threads share them safely.
    static const auto* cache = [] {
        auto* map = new std::map<int32_t, Ref<PageBorderArtInfo>>(LoadPageBorderArtXml());
        for (auto& [id, info] : *map)
            info->MakeImmortal();
        return map;
    }();
    return *cache;
}

std::map<int32_t, Ref<PageBorderArtInfo>> PageBorderArtRepository::LoadPageBorderArtXml() {
    std::map<int32_t, Ref<PageBorderArtInfo>> infos;
    Ref<MemoryStream> stream = ResourceUtil::FetchResourceStream(String(kDefinitions));
    Xml::AnyXmlReader reader(stream);
    while (reader.ReadChild(u"BorderArtDefinitions")) {
        auto info = MakeRef<PageBorderArtInfo>(
            reader.ReadIntAttribute(u"id", -1), reader.ReadIntAttribute(u"contraction", 0),
            reader.ReadIntAttribute(u"hexpansion", 0), reader.ReadIntAttribute(u"vexpansion", 0));
        for (const Place& place : kPlaces)
            info->SetElement(place.type, place.index,
                             GetElementBytes(reader.ReadAttribute(String(place.attribute), String::Empty())));
        if (!infos.emplace(info->Id(), info).second)
            throw ArgumentException(u"An item with the same key has already been added.");
        reader.IgnoreElement();
    }
    return infos;
}

std::vector<uint8_t> PageBorderArtRepository::GetElementBytes(const String& fileName) {
    String entry = Format(kPicture, fileName);
    try {
        Ref<MemoryStream> stream = ResourceUtil::FetchResourceStream(entry);
        ByteArray data = stream->ToArray();
        return Rendering::ImageUtil::PrependWmfPlaceableHeader(
            data.Span(), Rendering::ImageSizeCore::CreateWithResolution(1, 1, 96));
    } catch (const Exception&) {
        // A missing or unreadable picture leaves its place empty.
        return {};
    }
}

}  // namespace Quiren::Tarnel
