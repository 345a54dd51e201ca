#include "text/fontsources/native/FontPal.h"

#include <gtest/gtest.h>

#include "drawing/charpaths/CharacterPathGenerator.h"
#include "drawing/paths/DrPathMeasure.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

TEST(FontPalTest, OutlinesPerCodePointInPointsWithTheirHoles) {
    Testing::ScratchFolder folder;
    const std::string copy = Testing::CopyFontInto(folder, Testing::kDejaVuSans);
    Ref<Fonts::TTFont> face =
        Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(copy))));
    auto font = MakeRef<DrFont>(12.0f, 0, face);
    FontPal::Outlines outlines = FontPal::GetGlyphOutlines(*font, u"oo\U0001D400 \uE000");
    // o, the mathematical bold A (a surrogate pair), the space and a code without a glyph.
    ASSERT_EQ(outlines.size(), 4u);
    ASSERT_TRUE(outlines.contains(u'o'));
    EXPECT_EQ(outlines[u'o']->Figures().size(), 2u);
    EXPECT_TRUE(outlines.contains(0x1D400));
    EXPECT_TRUE(outlines[u' ']->Figures().empty());
    EXPECT_FALSE(outlines[0xE000]->Figures().empty());

    // The same box as the face's own outline at the size, y down.
    Drawing::CharacterPathGenerator own(font, u"o", false, false);
    const Drawing::RectangleF expected =
        Drawing::DrPathBoundingBoxCalculator::Calculate(*own.GetPathByCharCode(u'o'));
    const Drawing::RectangleF actual = Drawing::DrPathBoundingBoxCalculator::Calculate(*outlines[u'o']);
    EXPECT_NEAR(actual.X, expected.X, 0.01);
    EXPECT_NEAR(actual.Y, expected.Y, 0.01);
    EXPECT_NEAR(actual.Right(), expected.Right(), 0.01);
    EXPECT_NEAR(actual.Bottom(), expected.Bottom(), 0.01);
    EXPECT_LT(actual.Y, 0);
}

}  // namespace
}  // namespace Quiren
