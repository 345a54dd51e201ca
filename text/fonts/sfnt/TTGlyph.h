// One glyph of a font with its metrics and, for a colour glyph, its layers.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "drawing/DrColor.h"

namespace Quiren::Fonts {

class TTGlyphColoredLayer : public Object {
public:
    TTGlyphColoredLayer(int32_t glyphIndex, Drawing::DrColor color) noexcept
        : glyphIndex_(glyphIndex), color_(color) {}
    [[nodiscard]] int32_t GlyphIndex() const noexcept { return glyphIndex_; }
    [[nodiscard]] Drawing::DrColor Color() const noexcept { return color_; }

private:
    int32_t glyphIndex_ = 0;
    Drawing::DrColor color_;
};

// The layers of a colour glyph, bottom layer first.
class TTGlyphColoredInfo : public Object {
public:
    explicit TTGlyphColoredInfo(std::vector<Ref<TTGlyphColoredLayer>> layers) : layers_(std::move(layers)) {}
    [[nodiscard]] const std::vector<Ref<TTGlyphColoredLayer>>& Layers() const noexcept { return layers_; }

private:
    std::vector<Ref<TTGlyphColoredLayer>> layers_;
};

class TTGlyph : public Object {
public:
    TTGlyph(int32_t glyphIndex, int32_t advanceWidth, int32_t leftSideBearing, int32_t advanceHeight,
            int32_t topSideBearing) noexcept
        : glyphIndex_(glyphIndex),
          advanceWidth_(advanceWidth),
          leftSideBearing_(leftSideBearing),
          advanceHeight_(advanceHeight),
          topSideBearing_(topSideBearing) {}

    [[nodiscard]] int32_t GlyphIndex() const noexcept { return glyphIndex_; }
    // The first non-zero code mapped to the glyph; 0 when none.
    [[nodiscard]] int32_t CharCode() const noexcept { return charCode_; }
    void SetCharCode(int32_t value) noexcept { charCode_ = value; }
    [[nodiscard]] int32_t AdvanceWidth() const noexcept { return advanceWidth_; }
    [[nodiscard]] int32_t LeftSideBearing() const noexcept { return leftSideBearing_; }
    [[nodiscard]] int32_t AdvanceHeight() const noexcept { return advanceHeight_; }
    [[nodiscard]] const Ref<TTGlyphColoredInfo>& ColoredInfo() const noexcept { return coloredInfo_; }
    void SetColoredInfo(Ref<TTGlyphColoredInfo> value) noexcept { coloredInfo_ = std::move(value); }
    [[nodiscard]] bool IsColored() const noexcept { return coloredInfo_ != nullptr; }

private:
    int32_t glyphIndex_ = 0;
    int32_t charCode_ = 0;
    int32_t advanceWidth_ = 0;
    int32_t leftSideBearing_ = 0;
    int32_t advanceHeight_ = 0;
    [[maybe_unused]] int32_t topSideBearing_ = 0;
    Ref<TTGlyphColoredInfo> coloredInfo_;
};

}  // namespace Quiren::Fonts
