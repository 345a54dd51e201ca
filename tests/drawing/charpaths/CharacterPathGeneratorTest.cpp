#include "drawing/charpaths/CharacterPathGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/core/Exceptions.h"
#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrPathSegment.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/subsetting/FontSubset.h"
#include "text/fontsources/data/MemoryFontData.h"
#include "text/fontsources/native/FontPal.h"

namespace Quiren::Drawing {
namespace {

Ref<Fonts::TTFont> Liberation() {
    static Ref<Fonts::TTFont> font = Fonts::TTFontBuilder::Read(
        MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(Testing::kLiberationSans))));
    return font;
}

Ref<Shaping::Cluster> ClusterOf(std::initializer_list<int32_t> ids) {
    std::vector<Ref<Shaping::Glyph>> glyphs;
    for (int32_t id : ids)
        glyphs.push_back(MakeRef<Shaping::Glyph>(id));
    return MakeRef<Shaping::Cluster>(std::move(glyphs));
}

TEST(CharacterPathGeneratorTest, GlyphListsHoldNoRepeats) {
    Ref<Fonts::TTFont> font = Liberation();
    std::vector<int32_t> ids = CharacterPathGenerator::TextToGlyphs(*font, u"aba");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], font->Glyphs->CharCodeToGlyphId(u'a'));
    EXPECT_EQ(ids[1], font->Glyphs->CharCodeToGlyphId(u'b'));
    EXPECT_EQ(CharacterPathGenerator::ClustersToGlyphs({ClusterOf({5, 7}), ClusterOf({7, 9})}),
              (std::vector<int32_t>{5, 7, 9}));
}

// fontTools' points of H (one contour, all on the curve), scaled by 12/2048 with y negated.
TEST(CharacterPathGeneratorTest, LiberationHAtTwelvePoints) {
    const std::pair<int, int> judge[] = {{1121, 0},   {1121, 653},  {359, 653},   {359, 0},
                                         {168, 0},    {168, 1409},  {359, 1409},  {359, 813},
                                         {1121, 813}, {1121, 1409}, {1312, 1409}, {1312, 0}};
    std::set<std::pair<float, float>> expected;
    for (auto [x, y] : judge)
        expected.insert({x * 12.0f / 2048.0f, -y * 12.0f / 2048.0f});

    CharacterPathGenerator generator(Liberation(), 12.0f, u"H H", false, false);
    Ref<DrPath> path = generator.GetPathByCharCode(u'H');
    ASSERT_TRUE(path);
    ASSERT_EQ(path->Figures().size(), 1u);
    std::set<std::pair<float, float>> actual;
    for (const auto& segment : path->Figures()[0]->Segments()) {
        auto* line = dynamic_cast<DrPolyLineSegment*>(segment.Get());
        ASSERT_NE(line, nullptr);
        for (int32_t i = 0; i < line->Points()->Count(); ++i) {
            PointF p = (*line->Points())[i];
            actual.insert({p.X, p.Y});
        }
    }
    ASSERT_EQ(actual.size(), expected.size());
    for (auto a = actual.begin(), e = expected.begin(); a != actual.end(); ++a, ++e) {
        EXPECT_NEAR(a->first, e->first, 1e-4);
        EXPECT_NEAR(a->second, e->second, 1e-4);
    }
    // Clones: changing one does not change the next.
    path->Transform(DrMatrix::Create(2, 0, 0, 2, 0, 0).Get());
    EXPECT_NE(path->Figures()[0]->Segments()[0]->GetFirstPoint().X,
              generator.GetPathByCharCode(u'H')->Figures()[0]->Segments()[0]->GetFirstPoint().X);

    Ref<DrPath> space = generator.GetPathByCharCode(u' ');
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->Figures().empty());
    EXPECT_FALSE(generator.GetPathByCharCode(u'x'));
}

TEST(CharacterPathGeneratorTest, RepeatedIdIsScaledOnce) {
    int32_t h = Liberation()->Glyphs->CharCodeToGlyphId(u'H');
    auto font = CharacterPathGenerator::CreateDrFont(Liberation(), 2048.0f);
    CharacterPathGenerator once(font, std::vector<int32_t>{h});
    CharacterPathGenerator twice(font, std::vector<int32_t>{h, h});
    PointF a = once.GetPathByGlyphId(h)->Figures()[0]->Segments()[0]->GetFirstPoint();
    PointF b = twice.GetPathByGlyphId(h)->Figures()[0]->Segments()[0]->GetFirstPoint();
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
}

TEST(CharacterPathGeneratorTest, OneFamilyAsksTheSystemLibraryFirst) {
    ByteArray bytes = Testing::ReadFile(Testing::kLiberationSans);
    auto build = [&bytes](const String& family) {
        Ref<Fonts::TTFont> font =
            Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(bytes)));
        font->FamilyName = family;
        return font;
    };
    int32_t before = FontPal::GlyphOutlineRequestsForTesting();
    CharacterPathGenerator kai(build(String(u"DFKai-SB")), 10.0f, u"H", false, false);
    EXPECT_EQ(FontPal::GlyphOutlineRequestsForTesting(), before + 1);
    // The library draws the face's own outlines.
    EXPECT_TRUE(kai.GetPathByCharCode(u'H'));
    CharacterPathGenerator other(build(String(u"dfkai-sb")), 10.0f, u"H", false, false);
    EXPECT_EQ(FontPal::GlyphOutlineRequestsForTesting(), before + 1);
    // A subset's glyphs, ascending.
    Ref<Fonts::FontSubsetBase> subset = Fonts::FontSubsetBase::Create(build(String(u"X")), false);
    subset->AddText(u"ba");
    EXPECT_EQ(CharacterPathGenerator::GetGlyphsFromSubset(*subset).size(), 3u);  // with the missing glyph
    CharacterPathGenerator fromSubset(*subset, 12.0f, false, false);
    EXPECT_TRUE(fromSubset.GetPathByCharCode(u'a'));
    // Simplified outlines are polylines only; smoothed ones curves only.
    CharacterPathGenerator simple(build(String(u"X")), 10.0f, u"o", true, false);
    const Ref<DrPath> simplified = simple.GetPathByCharCode(u'o');
    for (const auto& figure : simplified->Figures())
        for (const auto& segment : figure->Segments())
            EXPECT_NE(dynamic_cast<DrPolyLineSegment*>(segment.Get()), nullptr);
    CharacterPathGenerator smooth(build(String(u"X")), 10.0f, u"H", false, true);
    const Ref<DrPath> smoothed = smooth.GetPathByCharCode(u'H');
    for (const auto& figure : smoothed->Figures())
        for (const auto& segment : figure->Segments())
            EXPECT_NE(dynamic_cast<DrBezierSegment*>(segment.Get()), nullptr);
    EXPECT_THROW((void)CharacterPathGenerator::CreateDrFont(nullptr, 10.0f), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Drawing
