// A shaped cluster and its glyphs, as line formatting hands them to the drawing side.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Shaping {

// One glyph of a cluster: its index and, in design units, its advance and the offsets it is drawn
// at. The file formats give these values 16 bits, so they are held as such.
class Glyph : public Object {
public:
    explicit Glyph(int32_t glyphIndex) noexcept : glyphIndex_(glyphIndex) {}
    Glyph(int32_t glyphIndex, int32_t advance, int32_t advanceOffset, int32_t ascenderOffset) noexcept
        : glyphIndex_(glyphIndex),
          advance_(static_cast<int16_t>(advance)),
          advanceOffset_(static_cast<int16_t>(advanceOffset)),
          ascenderOffset_(static_cast<int16_t>(ascenderOffset)) {}

    [[nodiscard]] int32_t GlyphIndex() const noexcept { return glyphIndex_; }
    [[nodiscard]] int32_t AdvanceOffset() const noexcept { return advanceOffset_; }
    [[nodiscard]] int32_t AscenderOffset() const noexcept { return ascenderOffset_; }
    [[nodiscard]] virtual int32_t Advance() const noexcept { return advance_; }
    // Space that justification adds after the glyph; none for a plain glyph.
    [[nodiscard]] virtual int32_t AdditionalAdvance() const noexcept { return 0; }
    // The advance in points for a face of `em` units at `size` points.
    [[nodiscard]] virtual float GetWidth(int32_t em, float size) const noexcept {
        return static_cast<float>(Advance()) * size / static_cast<float>(em);
    }
    [[nodiscard]] virtual Ref<Glyph> Clone() const {
        return MakeRef<Glyph>(glyphIndex_, advance_, advanceOffset_, ascenderOffset_);
    }

private:
    int32_t glyphIndex_ = 0;
    int16_t advance_ = 0;
    int16_t advanceOffset_ = 0;
    int16_t ascenderOffset_ = 0;
};

// The glyphs drawn for a run of code points that shaping keeps together.
// FIXME: the shaper adds the cluster's text range.
class Cluster : public Object {
public:
    explicit Cluster(std::vector<Ref<Glyph>> glyphs) : glyphs_(std::move(glyphs)) {}
    Cluster(std::vector<int32_t> codepoints, std::vector<Ref<Glyph>> glyphs)
        : codepoints_(std::move(codepoints)), glyphs_(std::move(glyphs)) {}

    [[nodiscard]] const std::vector<int32_t>& Codepoints() const noexcept { return codepoints_; }
    [[nodiscard]] const std::vector<Ref<Glyph>>& Glyphs() const noexcept { return glyphs_; }
    // The sum of the glyphs' widths.
    [[nodiscard]] float GetWidth(int32_t em, float size) const noexcept {
        float width = 0;
        for (const Ref<Glyph>& glyph : glyphs_)
            width += glyph->GetWidth(em, size);
        return width;
    }

private:
    std::vector<int32_t> codepoints_;
    std::vector<Ref<Glyph>> glyphs_;
};

}  // namespace Quiren::Shaping
