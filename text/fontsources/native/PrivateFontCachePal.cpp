#include "text/fontsources/native/PrivateFontCachePal.h"

#include <cairo.h>

#include "base/core/Exceptions.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/native/FontPal.h"
#include "text/fontsources/native/FontPalInternal.h"

namespace Quiren {

// What a typeface draws from. Owned by the cache; the typeface's user data points at it until the
// cache lets the typeface go.
struct PrivateFontCachePal::Entry {
    Ref<Fonts::TTFont> face;
    cairo_font_face_t* native = nullptr;
};

namespace {

const cairo_user_data_key_t kEntryKey{};

PrivateFontCachePal::Entry* EntryOf(cairo_scaled_font_t* scaledFont) {
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(scaledFont);
    return static_cast<PrivateFontCachePal::Entry*>(cairo_font_face_get_user_data(face, &kEntryKey));
}

float EmOf(const Fonts::TTFont& face) {
    return face.EmHeight > 0 ? static_cast<float>(face.EmHeight) : 1.0f;
}

cairo_status_t InitFont(cairo_scaled_font_t* scaledFont, cairo_t*, cairo_font_extents_t* extents) {
    PrivateFontCachePal::Entry* entry = EntryOf(scaledFont);
    if (!entry)
        return CAIRO_STATUS_USER_FONT_ERROR;
    const Fonts::TTFont& face = *entry->face;
    const float em = EmOf(face);
    if (face.OfficeLineMeasurements) {
        extents->ascent = face.Ascent() / em;
        extents->descent = face.Descent() / em;
        extents->height = face.LineSpacing() / em;
    }
    extents->max_x_advance = (face.XMax - face.XMin) / em;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t UnicodeToGlyph(cairo_scaled_font_t* scaledFont, unsigned long unicode, unsigned long* glyph) {
    PrivateFontCachePal::Entry* entry = EntryOf(scaledFont);
    if (!entry || !entry->face->Glyphs)
        return CAIRO_STATUS_USER_FONT_ERROR;
    // Code points beyond Unicode map to the missing glyph like any absent one; a face without
    // one draws glyph 0.
    const auto code = unicode <= 0x10FFFF ? static_cast<int32_t>(unicode) : -1;
    const Fonts::TTGlyph* found = nullptr;
    try {
        found = entry->face->Glyphs->FetchGlyphByCharCode(code);
    } catch (...) {
        return CAIRO_STATUS_USER_FONT_ERROR;  // nothing may leave into the library's C code
    }
    *glyph = found && found->GlyphIndex() >= 0 ? static_cast<unsigned long>(found->GlyphIndex()) : 0;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t DrawGlyph(PrivateFontCachePal::Entry* entry, unsigned long glyph, cairo_t* cr,
                         cairo_text_extents_t* extents) {
    if (!entry || glyph > 0xFFFF)
        return CAIRO_STATUS_USER_FONT_ERROR;
    const Fonts::TTFont& face = *entry->face;
    const auto id = static_cast<int32_t>(glyph);
    const float em = EmOf(face);
    if (face.Glyphs) {
        if (const Fonts::TTGlyph* ttGlyph = face.Glyphs->GetGlyphByIndex(id))
            extents->x_advance = ttGlyph->AdvanceWidth() / em;
    }
    std::map<int32_t, Ref<Drawing::DrPath>> outlines = Fonts::TTFontFiler::GetGlyphOutlines(face, {id});
    auto outline = outlines.find(id);
    if (outline == outlines.end() || !outline->second)
        return CAIRO_STATUS_SUCCESS;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const std::vector<Drawing::PointF>& polygon : Detail::MergedContours(*outline->second)) {
        if (polygon.empty())
            continue;
        cairo_move_to(cr, polygon[0].X / em, polygon[0].Y / em);
        for (size_t i = 1; i < polygon.size(); ++i)
            cairo_line_to(cr, polygon[i].X / em, polygon[i].Y / em);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    return CAIRO_STATUS_SUCCESS;
}

// Called from the raster library's C code: nothing may leave it as an exception. A face whose data
// cannot be read again draws the glyph as an error of the font, which the library reports.
cairo_status_t RenderGlyph(cairo_scaled_font_t* scaledFont, unsigned long glyph, cairo_t* cr,
                           cairo_text_extents_t* extents) {
    try {
        return DrawGlyph(EntryOf(scaledFont), glyph, cr, extents);
    } catch (...) {
        return CAIRO_STATUS_USER_FONT_ERROR;
    }
}

}  // namespace

PrivateFontCachePal::PrivateFontCachePal() = default;

PrivateFontCachePal::~PrivateFontCachePal() {
    Dispose();
}

cairo_font_face_t* PrivateFontCachePal::ToNativePrivateFontFamily(const DrFont& font) {
    Fonts::TTFont* face = font.TrueTypeFont();
    std::u16string key(face->TtFontKey().View());
    if (auto found = faces_.find(key); found != faces_.end())
        return found->second->native;
    auto entry = std::make_unique<Entry>();
    entry->face = Ref<Fonts::TTFont>(face);
    cairo_font_face_t* native = cairo_user_font_face_create();
    cairo_user_font_face_set_init_func(native, InitFont);
    cairo_user_font_face_set_unicode_to_glyph_func(native, UnicodeToGlyph);
    cairo_user_font_face_set_render_glyph_func(native, RenderGlyph);
    if (cairo_font_face_set_user_data(native, &kEntryKey, entry.get(), nullptr) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(native);
        throw OutOfMemoryException();
    }
    entry->native = native;
    return faces_.emplace(std::move(key), std::move(entry)).first->second->native;
}

void PrivateFontCachePal::Dispose() noexcept {
    for (auto& [key, entry] : faces_) {
        // The raster library may keep the typeface a while in its own caches: it must find no
        // entry to draw from once the entry is gone.
        (void)cairo_font_face_set_user_data(entry->native, &kEntryKey, nullptr, nullptr);
        cairo_font_face_destroy(entry->native);
    }
    faces_.clear();
}

NativeFont::~NativeFont() {
    if (scaledFont_)
        cairo_scaled_font_destroy(scaledFont_);
}

NativeFont FontPal::ToNativeFont(const DrFont& font, PrivateFontCachePal& cache) {
    cairo_font_face_t* face = cache.ToNativePrivateFontFamily(font);
    cairo_matrix_t size;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&size, font.SizePoints(), font.SizePoints());
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Advances as the face gives them, not rounded to whole device units: layout measured them so.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
    return NativeFont(scaled, font.IsSimulateBold());
}

}  // namespace Quiren
