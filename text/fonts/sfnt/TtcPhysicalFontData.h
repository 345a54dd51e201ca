// The descriptor of one face of a font collection, by index or, until found, by full name.
#pragma once

#include "text/fontsources/data/IFontData.h"

namespace Quiren::Fonts {

class TtcPhysicalFontData : public PhysicalFontData {
public:
    // `ttcIndex` -1 names the face by `fullFontName` only.
    TtcPhysicalFontData(Ref<IFontData> fileData, int32_t ttcIndex, String fullFontName)
        : PhysicalFontData(std::move(fileData)),
          ttcIndex_(ttcIndex),
          fullFontName_(std::move(fullFontName)) {}

    [[nodiscard]] int32_t TtcIndex() const noexcept { return ttcIndex_; }
    [[nodiscard]] bool TtcIndexPresent() const noexcept { return ttcIndex_ >= 0; }
    [[nodiscard]] const String& FullFontName() const noexcept { return fullFontName_; }
    [[nodiscard]] bool IsTtc() const override { return true; }

private:
    int32_t ttcIndex_;
    String fullFontName_;
};

}  // namespace Quiren::Fonts
