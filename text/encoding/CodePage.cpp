#include "text/encoding/CodePage.h"

#include <algorithm>
#include <utility>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
constexpr std::pair<int32_t, int32_t> kCharSetToCodePage[] = {
    {0, 1252},   {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002},   {83, 10005}, {84, 10004},
    {85, 10006}, {86, 10081}, {87, 10021}, {88, 10029}, {89, 10007}, {128, 932},    {129, 949},  {130, 1361},
    {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},   {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},  {65535, 1200},
};

struct Bom {
    std::span<const uint8_t> bytes;
    int32_t codePage;
};

constexpr uint8_t kUtf8[] = {0xEF, 0xBB, 0xBF};
constexpr uint8_t kUtf7[] = {0x2B, 0x2F, 0x76, 0x38, 0x2D};
constexpr uint8_t kUtf32LE[] = {0xFF, 0xFE, 0x00, 0x00};
constexpr uint8_t kUtf32BE[] = {0x00, 0x00, 0xFE, 0xFF};
constexpr uint8_t kUtf16LE[] = {0xFF, 0xFE};
constexpr uint8_t kUtf16BE[] = {0xFE, 0xFF};
constexpr Bom kBoms[] = {{kUtf8, 65001},    {kUtf7, 65000},   {kUtf32LE, 12000},
                         {kUtf32BE, 12001}, {kUtf16LE, 1200}, {kUtf16BE, 1201}};

// Index into kBoms of the first mark the bytes begin with, or -1.
int FindBom(std::span<const uint8_t> bytes) noexcept {
    for (size_t i = 0; i < std::size(kBoms); ++i) {
        std::span<const uint8_t> mark = kBoms[i].bytes;
        if (bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin()))
            return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int32_t CodePage::CharSetToCodePage(int32_t charSet, int32_t defaultCodePage) noexcept {
    auto it = std::lower_bound(std::begin(kCharSetToCodePage), std::end(kCharSetToCodePage), charSet,
                               [](const auto& entry, int32_t key) { return entry.first < key; });
    return it != std::end(kCharSetToCodePage) && it->first == charSet ? it->second : defaultCodePage;
}

int32_t CodePage::LidToCodePage(int32_t languageId) noexcept {
    switch (languageId) {
        case 13:
        case 1037:
            return 1255;
        case 1032:
            return 1253;
        case 1049:
            return 1251;
        default:
            return 1252;
    }
}

int32_t CodePage::GetByBom(std::span<const uint8_t> bytes) noexcept {
    int index = FindBom(bytes);
    return index < 0 ? kNoBom : kBoms[index].codePage;
}

ByteArray CodePage::GetBom(const ByteArray& bytes) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    int index = FindBom(bytes.Span());
    // A fresh copy: reference counts are not atomic, so a shared array could not be handed to
    // several threads.
    return index < 0 ? ByteArray::Empty() : ByteArray(kBoms[index].bytes);
}

}  // namespace Quiren
