// A shaped cluster and its glyphs, as line formatting hands them to the drawing side.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Shaping {

// FIXME: the shaper fills the rest of a glyph (advances, offsets, cluster mapping).
class Glyph : public Object {
public:
    explicit Glyph(int32_t glyphIndex) noexcept : glyphIndex_(glyphIndex) {}
    [[nodiscard]] int32_t GlyphIndex() const noexcept { return glyphIndex_; }

private:
    int32_t glyphIndex_;
};

// FIXME: the shaper adds the cluster's text range and metrics.
class Cluster : public Object {
public:
    explicit Cluster(std::vector<Ref<Glyph>> glyphs) : glyphs_(std::move(glyphs)) {}
    [[nodiscard]] const std::vector<Ref<Glyph>>& Glyphs() const noexcept { return glyphs_; }

private:
    std::vector<Ref<Glyph>> glyphs_;
};

}  // namespace Quiren::Shaping
