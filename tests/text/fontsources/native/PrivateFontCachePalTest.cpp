#include "text/fontsources/native/PrivateFontCachePal.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include "drawing/paths/DrPathMeasure.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"
#include "text/fontsources/native/FontPal.h"

namespace Quiren {
namespace {

Ref<Fonts::TTFont> ReadFace(const std::string& path) {
    return Fonts::TTFontBuilder::Read(
        MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(Testing::ReadFile(path))));
}

// Rows and columns of the surface where the drawing left ink.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Ink InkOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Ink ink;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            if (data[y * stride + x] > 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST(PrivateFontCachePalTest, TypefacesDrawTheFacesOwnOutlinesAndAdvances) {
    Ref<Fonts::TTFont> face = ReadFace(Testing::kDejaVuSans);
    auto font = MakeRef<DrFont>(100.0f, 0, face);
    PrivateFontCachePal cache;
    NativeFont native = FontPal::ToNativeFont(*font, cache);
    ASSERT_EQ(cairo_scaled_font_status(native.Get()), CAIRO_STATUS_SUCCESS);
    EXPECT_FALSE(native.IsEmboldened());
    EXPECT_EQ(cache.ToNativePrivateFontFamily(*MakeRef<DrFont>(8.0f, 0, face)),
              cache.ToNativePrivateFontFamily(*font));
    EXPECT_EQ(cache.Count(), 1u);

    // The advance is the face's, at the size.
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(native.Get(), "H", &extents);
    const double expected = face->GetCharAdvanceWidthDesignUnits(u'H') * 100.0 / face->EmHeight;
    EXPECT_NEAR(extents.x_advance, expected, 0.01);

    // "H" drawn on the baseline at (10, 120): its stems rise from the baseline to the cap height.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 200, 160);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, native.Get());
    cairo_move_to(cr, 10, 120);
    cairo_show_text(cr, "H");
    cairo_destroy(cr);
    Ink ink = InkOf(surface);
    cairo_surface_destroy(surface);
    const Drawing::RectangleF box =
        Drawing::DrPathBoundingBoxCalculator::Calculate(*FontPal::GetGlyphOutlines(*font, u"H")[u'H']);
    EXPECT_NEAR(ink.bottom, 119, 1);
    EXPECT_NEAR(ink.top, 120 + box.Y, 1.5);
    EXPECT_NEAR(ink.left, 10 + box.X, 1.5);
    EXPECT_NEAR(ink.right, 10 + box.Right(), 1.5);
}

TEST(PrivateFontCachePalTest, SimulatedBoldIsMarkedAndDisposeReleasesEveryTypeface) {
    PrivateFontCachePal cache;
    Ref<Fonts::TTFont> dejaVu = ReadFace(Testing::kDejaVuSans);
    Ref<Fonts::TTFont> liberation = ReadFace(Testing::kLiberationSans);
    {
        NativeFont bold = FontPal::ToNativeFont(*MakeRef<DrFont>(12.0f, 1, dejaVu), cache);
        EXPECT_TRUE(bold.IsEmboldened());
        NativeFont other = FontPal::ToNativeFont(*MakeRef<DrFont>(12.0f, 0, liberation), cache);
        EXPECT_EQ(cairo_scaled_font_status(other.Get()), CAIRO_STATUS_SUCCESS);
    }
    EXPECT_EQ(cache.Count(), 2u);
    cache.Dispose();
    EXPECT_EQ(cache.Count(), 0u);
    cache.Dispose();
}

TEST(PrivateFontCachePalTest, FailuresStayInsideTheRasterLibrary) {
    Testing::ScratchFolder folder;
    const std::string copy = Testing::CopyFontInto(folder, Testing::kDejaVuSans);
    Ref<Fonts::TTFont> face =
        Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(copy))));
    PrivateFontCachePal cache;
    NativeFont native = FontPal::ToNativeFont(*MakeRef<DrFont>(20.0f, 0, face), cache);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 64, 64);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, native.Get());
    // A private-use code point the face lacks draws the missing glyph.
    cairo_move_to(cr, 4, 40);
    cairo_show_text(cr, "\xEE\x80\x80");
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    // Outlines are read from the file when drawn: once it is gone, drawing fails as the font's error.
    std::filesystem::remove(copy);
    cairo_show_text(cr, "Q");
    EXPECT_NE(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace Quiren
