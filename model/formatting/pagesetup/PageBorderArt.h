// Page border art: a page border whose line style is 64 or more is drawn with the pictures of
// that art. PageBorderArtInfo holds an art's eight pictures (four corners, four edges) and how
// far they stretch; PageBorderArtRepository loads the definitions and pictures carried in the
// module once, on first use, and maps between the two numberings of the arts.
//
// The art is the library's own (see resources/PageBorderArt): its definitions file names each
// art's metrics and pictures, and each picture is a small metafile that gets a placeable header
// when loaded.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "model/formatting/LineStyle.h"

namespace Quiren::Tarnel {

// Shared by every document and thread once loaded: immortal and never changed afterwards.
class PageBorderArtInfo final : public Object {
public:
    PageBorderArtInfo(int32_t id, int32_t contraction, int32_t horizontalExpansion,
                      int32_t verticalExpansion) noexcept
        : id_(id),
          contraction_(contraction),
          horizontalExpansion_(horizontalExpansion),
          verticalExpansion_(verticalExpansion) {}

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    [[nodiscard]] int32_t Contraction() const noexcept { return contraction_; }
    [[nodiscard]] float HorizontalExpansionContraction() const noexcept {
        return static_cast<float>(horizontalExpansion_) / static_cast<float>(contraction_);
    }
    [[nodiscard]] float VerticalExpansionContraction() const noexcept {
        return static_cast<float>(verticalExpansion_) / static_cast<float>(contraction_);
    }
    // Top and Bottom take the index 0-2 (corner, edge, corner; another index raises
    // IndexOutOfRangeException); Left and Right ignore it. Another type raises
    // ArgumentOutOfRangeException ("borderType") when setting and gives an empty array when
    // getting. Getting returns a copy of the picture's bytes.
    void SetElement(BorderType borderType, int32_t index, std::vector<uint8_t> bytes);
    [[nodiscard]] ByteArray GetElement(BorderType borderType, int32_t index) const;

private:
    [[nodiscard]] static size_t CheckedIndex(int32_t index);

    int32_t id_;
    int32_t contraction_;
    int32_t horizontalExpansion_;
    int32_t verticalExpansion_;
    std::array<std::vector<uint8_t>, 3> top_;
    std::array<std::vector<uint8_t>, 3> bottom_;
    std::vector<uint8_t> left_;
    std::vector<uint8_t> right_;
};

class PageBorderArtRepository {
public:
    PageBorderArtRepository() = delete;

    // Registers the embedded definitions and pictures; called once at start-up.
    static void RegisterResources();

    // The art of either numbering; an unknown art raises InvalidOperationException "Unknown
    // border art.".
    [[nodiscard]] static const PageBorderArtInfo& GetPageBorderArtInfo(int32_t artId);
    // The later numbering's 228 is 121 and 229-234 are 208-213; other values pass.
    [[nodiscard]] static int32_t GetEcma376BorderArt(int32_t artId) noexcept;
    // 208-213 become 229-234; other values pass.
    [[nodiscard]] static int32_t GetIso29500BorderArt(int32_t artId) noexcept;
    // The definitions, loaded on first use under a lock.
    [[nodiscard]] static const std::map<int32_t, Ref<PageBorderArtInfo>>& PageBorderArtInfoCache();
    // Reads the definitions; two arts with one identifier raise ArgumentException.
    [[nodiscard]] static std::map<int32_t, Ref<PageBorderArtInfo>> LoadPageBorderArtXml();
    // The named picture with a placeable header for 1 x 1 pixel at 96 dpi; empty when the
    // picture is missing or unreadable.
    [[nodiscard]] static std::vector<uint8_t> GetElementBytes(const String& fileName);
};

}  // namespace Quiren::Tarnel
