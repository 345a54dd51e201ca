// The raster library's typefaces for the faces a renderer draws with, one per face, and a native
// font: such a typeface at a size.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace Quiren {

class DrFont;

// Belongs to one renderer on one thread. The raster library asks no system font: each typeface
// draws the face's own outlines, merged by the non-zero rule (a collection face, a file and
// bytes in memory alike), with the face's advances and line metrics.
class PrivateFontCachePal {
public:
    PrivateFontCachePal();
    ~PrivateFontCachePal();
    PrivateFontCachePal(const PrivateFontCachePal&) = delete;
    PrivateFontCachePal& operator=(const PrivateFontCachePal&) = delete;

    // The typeface of the font's face, made on first use per face key and kept; owned by this
    // cache and valid until Dispose. Glyphs map by code point; a code point the face lacks gets
    // the missing glyph.
    [[nodiscard]] cairo_font_face_t* ToNativePrivateFontFamily(const DrFont& font);
    // Releases every typeface; a second call does nothing.
    void Dispose() noexcept;
    [[nodiscard]] size_t Count() const noexcept { return faces_.size(); }

    struct Entry;

private:
    std::unordered_map<std::u16string, std::unique_ptr<Entry>> faces_;
};

// A typeface at the font's size (points as font units of the raster library). Move-only; releases
// its scaled font.
class NativeFont {
public:
    NativeFont(cairo_scaled_font_t* scaledFont, bool isEmboldened) noexcept
        : scaledFont_(scaledFont), isEmboldened_(isEmboldened) {}
    ~NativeFont();
    NativeFont(NativeFont&& other) noexcept
        : scaledFont_(std::exchange(other.scaledFont_, nullptr)), isEmboldened_(other.isEmboldened_) {}
    NativeFont& operator=(NativeFont&&) = delete;
    NativeFont(const NativeFont&) = delete;
    NativeFont& operator=(const NativeFont&) = delete;

    [[nodiscard]] cairo_scaled_font_t* Get() const noexcept { return scaledFont_; }
    // Bold is simulated: whoever draws with the font thickens its strokes.
    [[nodiscard]] bool IsEmboldened() const noexcept { return isEmboldened_; }

private:
    cairo_scaled_font_t* scaledFont_;
    bool isEmboldened_;
};

}  // namespace Quiren
