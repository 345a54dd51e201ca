// Page margins, header and footer distances, column spacing and paper of new sections by locale
// (Windows locale identifiers). Unknown identifiers fall back as the margin table says.
#pragma once

#include <cstdint>

#include "base/drawing/Size.h"
#include "model/formatting/PaperSize.h"

namespace Quiren::Tarnel {

class LocaleDefaults {
public:
    LocaleDefaults() = delete;

    // Page margins in twips.
    struct Margins {
        int32_t Left = 0;
        int32_t Right = 0;
        int32_t Top = 0;
        int32_t Bottom = 0;
        friend bool operator==(const Margins&, const Margins&) = default;
    };

    // The row of the full identifier, else of its low eight bits, else 1417 on every side.
    [[nodiscard]] static Margins GetPageMargins(int32_t lcid) noexcept;
    // 720 for English (United States), 708 for every other locale.
    [[nodiscard]] static int32_t GetHeaderFooterDistance(int32_t lcid) noexcept {
        return lcid == 1033 ? 720 : 708;
    }
    [[nodiscard]] static int32_t GetSpaceBetweenColumns(int32_t lcid) noexcept {
        return GetHeaderFooterDistance(lcid);
    }
    // A4 for German, Japanese, Russian and English (New Zealand); Letter for the rest.
    [[nodiscard]] static PaperSize GetPaperSize(int32_t lcid) noexcept;
    // The paper's width and height in twips. Defined with the paper table of the word utilities.
    [[nodiscard]] static ::Quiren::Drawing::Size GetPageSize(int32_t lcid);
};

}  // namespace Quiren::Tarnel
