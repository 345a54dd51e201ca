#include "text/fontsources/ResolvedText.h"

#include <gtest/gtest.h>

#include "tests/text/fontsources/SyntheticFace.h"
#include "text/fontsources/FontFallbackHelper.h"
#include "text/fontsources/IDrFontProvider.h"

namespace Quiren {
namespace {

// Latin letters and parentheses at 500 units of an em of 1000.
Ref<Fonts::TTFont> LatinFace() {
    Testing::SyntheticFaceTraits traits;
    traits.family = u"Latin";
    return Testing::MakeSyntheticFace(traits, {{u'a', 500, 1000},
                                               {u'b', 500, 1000},
                                               {u'c', 500, 1000},
                                               {u'(', 300, 1000},
                                               {u')', 300, 1000},
                                               {u' ', 250, 1000},
                                               {0x1D400, 700, 1000}});
}

// Hebrew letters and the Greek alpha at 600 units.
Ref<Fonts::TTFont> FallbackFace() {
    Testing::SyntheticFaceTraits traits;
    traits.family = u"Fallback";
    return Testing::MakeSyntheticFace(
        traits, {{0x05D0, 600, 1000}, {0x05D1, 600, 1000}, {0x05D2, 600, 1000}, {0x03B1, 600, 1000}});
}

class FallbackProvider : public IDrFontProvider {
public:
    Ref<Fonts::TTFont> face = FallbackFace();
    int32_t requests = 0;

    Ref<Fonts::TTFont> FetchTTFont(const String&, int32_t) override { return face; }
    Ref<DrFont> FetchDrFont(const String&, float size, int32_t style) override {
        return MakeRef<DrFont>(size, style, face);
    }
    Ref<Fonts::TTFont> GetFallbackFont(const Fonts::TTFont&, int32_t codePoint,
                                       bool useReplacements) override {
        ++requests;
        EXPECT_TRUE(useReplacements);
        return FontFallbackHelper::IsGlyphMissing(codePoint, face.Get()) ? nullptr : face;
    }
};

Ref<ResolvedText> Resolve(const String& text, bool isRtl, IDrFontProvider* provider,
                          const Ref<DrFont>& font = MakeRef<DrFont>(10.0f, 0, LatinFace())) {
    return ResolvedTextBuilder::ResolveText(font, text, isRtl, false, provider,
                                            TextShapingProviderEmpty::Instance());
}

std::vector<int32_t> CodePoints(const ResolvedTextPart& part) {
    std::vector<int32_t> codes;
    for (const auto& cluster : part.Clusters())
        codes.insert(codes.end(), cluster->Codepoints().begin(), cluster->Codepoints().end());
    return codes;
}

TEST(ResolvedTextTest, EmptyAndPlainLatinText) {
    Ref<ResolvedText> empty = Resolve(u"", false, nullptr);
    EXPECT_TRUE(empty->Parts().empty());
    EXPECT_EQ(empty->Width(), 0.0f);
    EXPECT_TRUE(empty->AreDefaultClusters());

    Ref<ResolvedText> latin = Resolve(u"abc", false, nullptr);
    ASSERT_EQ(latin->Parts().size(), 1u);
    const ResolvedTextPart& part = *latin->Parts()[0];
    EXPECT_EQ(part.Clusters().size(), 3u);
    EXPECT_EQ(part.SourceTextStartPosition(), 0);
    EXPECT_TRUE(part.AreDefaultClusters());
    EXPECT_TRUE(latin->AreDefaultClusters());
    EXPECT_FLOAT_EQ(latin->Width(), 15);

    // An unpaired surrogate is a code point of its own, drawn with the missing glyph.
    Ref<ResolvedText> broken = Resolve(u"a\xD800", false, nullptr);
    ASSERT_EQ(broken->Parts().size(), 1u);
    EXPECT_EQ(broken->Parts()[0]->Clusters().size(), 2u);
    EXPECT_TRUE(broken->AreDefaultClusters());
}

TEST(ResolvedTextTest, MissingCharactersComeFromOneFallbackPart) {
    FallbackProvider provider;
    Ref<ResolvedText> text = Resolve(u"a\u03B1b", false, &provider);
    ASSERT_EQ(text->Parts().size(), 3u);
    const ResolvedTextPart& middle = *text->Parts()[1];
    EXPECT_EQ(middle.SourceTextStartPosition(), 1);
    EXPECT_EQ(middle.Font()->TrueTypeFont(), provider.face.Get());
    EXPECT_FLOAT_EQ(middle.Font()->SizePoints(), 10);
    EXPECT_TRUE(middle.AreDefaultClusters());
    EXPECT_FALSE(text->AreDefaultClusters());
    EXPECT_FLOAT_EQ(text->Width(), 5 + 6 + 5);

    // Consecutive characters of one fallback face share a part; one that no face has stays in the
    // source font with its missing glyph. A supplementary character counts as one code point.
    Ref<ResolvedText> mixed = Resolve(u"\U0001D400\u03B1\u03B1\u4E00c", false, &provider);
    ASSERT_EQ(mixed->Parts().size(), 3u);
    EXPECT_EQ(mixed->Parts()[1]->Text(), u"\u03B1\u03B1");
    EXPECT_EQ(mixed->Parts()[1]->SourceTextStartPosition(), 1);
    EXPECT_EQ(mixed->Parts()[2]->Text(), u"\u4E00c");
    EXPECT_EQ(mixed->Parts()[2]->SourceTextStartPosition(), 3);
    EXPECT_EQ(mixed->Parts()[2]->Clusters()[0]->Glyphs()[0]->GlyphIndex(), 0);
}

TEST(ResolvedTextTest, RightToLeftRunsAndParagraphs) {
    FallbackProvider provider;
    const String hebrew = u"\u05D0\u05D1\u05D2";
    Ref<ResolvedText> ltr = Resolve(String(u"ab") + hebrew, false, &provider);
    ASSERT_EQ(ltr->Parts().size(), 2u);
    EXPECT_EQ(CodePoints(*ltr->Parts()[0]), (std::vector<int32_t>{u'a', u'b'}));
    EXPECT_TRUE(ltr->Parts()[1]->IsRtl());
    EXPECT_EQ(CodePoints(*ltr->Parts()[1]), (std::vector<int32_t>{0x05D2, 0x05D1, 0x05D0}));
    EXPECT_EQ(ltr->Parts()[1]->SourceTextStartPosition(), 2);

    // A right-to-left paragraph puts the last logical run first.
    Ref<ResolvedText> rtl = Resolve(hebrew + String(u" ab"), true, &provider);
    ASSERT_GE(rtl->Parts().size(), 2u);
    EXPECT_EQ(rtl->Parts().front()->Text(), u"ab");
    EXPECT_EQ(rtl->Parts().back()->Text(), hebrew);
}

TEST(ResolvedTextTest, ShapingWithoutAShaperMirrorsRightToLeftText) {
    Ref<DrFont> font = MakeRef<DrFont>(10.0f, 0, LatinFace());
    std::vector<Ref<Shaping::Cluster>> clusters =
        TextShapingProviderEmpty::Instance().Shape(u"(a", *font, true, true);
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[0]->Codepoints(), std::vector<int32_t>{u')'});
    EXPECT_EQ(clusters[0]->Glyphs()[0]->GlyphIndex(), font->TrueTypeFont()->Glyphs->CharCodeToGlyphId(u')'));
    EXPECT_EQ(clusters[0]->Glyphs()[0]->Advance(), 300);
    // A palindrome of default clusters passes the default test even reversed; other text not.
    EXPECT_TRUE(Resolve(u"aba", true, nullptr)->AreDefaultClusters());
}

TEST(ResolvedTextTest, CustomAdvancesAndGlyphPositions) {
    Ref<DrFont> font = MakeRef<DrFont>(10.0f, 0, LatinFace());
    // Widths of 3 and 4 points at 10 points of an em of 1000.
    Shaping::Cluster cluster(
        {u'a'}, {MakeRef<Shaping::Glyph>(1, 300, 0, 0), MakeRef<Shaping::Glyph>(2, 400, 20, 30)});
    Ref<Shaping::Cluster> widened = ResolvedTextUtils::MakeCustomAdvanceCluster(*font, cluster, 9);
    ASSERT_EQ(widened->Glyphs().size(), 2u);
    EXPECT_EQ(widened->Glyphs()[0].Get(), cluster.Glyphs()[0].Get());
    auto* custom = dynamic_cast<CustomAdvanceGlyph*>(widened->Glyphs()[1].Get());
    ASSERT_NE(custom, nullptr);
    EXPECT_FLOAT_EQ(custom->AdvancePoints(), 6);
    EXPECT_EQ(custom->Advance(), 600);
    EXPECT_EQ(custom->AdvanceOffset(), 20);
    EXPECT_FLOAT_EQ(widened->GetWidth(1000, 10), 9);
    EXPECT_FLOAT_EQ(custom->Clone()->GetWidth(2048, 99), 6);

    Drawing::PointF pen{100, 50};
    Drawing::PointF visual = GlyphPositionCalculator::GetVisualPosition(*custom, *font, pen);
    EXPECT_FLOAT_EQ(visual.X, 100.2f);
    EXPECT_FLOAT_EQ(visual.Y, 49.7f);
    Drawing::PointF next = GlyphPositionCalculator::GetNextGlyphPosition(*cluster.Glyphs()[0], *font, pen);
    EXPECT_FLOAT_EQ(next.X, 103);
    EXPECT_FLOAT_EQ(next.Y, 50);
}

TEST(ResolvedTextTest, UnderlineGeometry) {
    // Regular form, P 1, T 0.5: the double strokes move apart from 0.625 and 1.375.
    UnderlineInfo regular(1, 0.5f);
    EXPECT_FLOAT_EQ(regular.SingleUnderlineThickness(), 0.5f);
    EXPECT_FLOAT_EQ(regular.DoubleUnderlineThickness(), 0.25f);
    EXPECT_FLOAT_EQ(regular.DoubleUnderlinePosition().first, 0.375f);
    EXPECT_FLOAT_EQ(regular.DoubleUnderlinePosition().second, 1.625f);
    EXPECT_FLOAT_EQ(regular.ThickUnderlineThickness(), 0.75f);
    EXPECT_FLOAT_EQ(regular.SingleUnderlinePosition(), 1.25f);
    EXPECT_FLOAT_EQ(regular.ThickUnderlinePosition(), 0.875f);
    EXPECT_FLOAT_EQ(regular.WavyUnderlinePosition(), 0.6875f);
    EXPECT_FLOAT_EQ(regular.WavyDoubleUnderlinePosition().second, 0.75f);
    // Thick enough double strokes stay where they are.
    UnderlineInfo wide(1, 2);
    EXPECT_FLOAT_EQ(wide.DoubleUnderlinePosition().first, 1);
    EXPECT_FLOAT_EQ(wide.DoubleUnderlinePosition().second, 2.5f);
    // East Asian form, D 2, P 1, T 0.5: the base is 1.25.
    UnderlineInfo cjk(2, 1, 0.5f);
    EXPECT_FLOAT_EQ(cjk.ThickUnderlineThickness(), 1);
    EXPECT_FLOAT_EQ(cjk.SingleUnderlinePosition(), 1);
    EXPECT_FLOAT_EQ(cjk.ThickUnderlinePosition(), 1.25f);
    EXPECT_FLOAT_EQ(cjk.DoubleUnderlinePosition().second, 2);
    EXPECT_FLOAT_EQ(cjk.WavyDoubleUnderlinePosition().first, 0.75f);

    // A font picks the form by its face.
    Ref<Fonts::TTFont> face = LatinFace();
    face->UnderlinePosition = -100;
    face->UnderlineThickness = 50;
    EXPECT_FLOAT_EQ(DrFont(10, 0, face).UnderlineInfo().DoubleUnderlinePosition().second, 1.625f);
    face->IsCjkMetrics = true;
    EXPECT_FLOAT_EQ(DrFont(10, 0, face).UnderlineInfo().SingleUnderlineThickness(), 0.5f);
}

}  // namespace
}  // namespace Quiren
