#include <gtest/gtest.h>

#include "tests/text/fontsources/SyntheticFace.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren {
namespace {

TEST(FontUtilFontsTest, SpaceShrinkabilityFromTheTable) {
    struct Case {
        const char16_t* family;
        int32_t style;
        int32_t expected;
    };
    for (const Case& c : {Case{u"Comic Sans MS", 1, 425}, Case{u"Comic Sans MS", 0, 160},
                          Case{u"Arial", 1, 100}, Case{u"Georgia", 0, 0}}) {
        SCOPED_TRACE(String(std::u16string_view(c.family)).ToUtf8());
        Testing::SyntheticFaceTraits traits;
        traits.family = c.family;
        DrFont font(10, c.style, Testing::MakeSyntheticFace(traits, {{u' ', 250, 1000}}));
        EXPECT_EQ(FontUtil::GetSpaceShrinkability(1000, font, true), c.expected);
    }
}

TEST(FontUtilFontsTest, SpaceShrinkabilityFromTheFace) {
    // Half the average width over the space width: 0.5 or less halves, 1 or more keeps, between
    // shrinks by what is left.
    struct Case {
        int32_t avgCharWidth;
        int32_t expected;
    };
    for (const Case& c : {Case{400, 500}, Case{500, 500}, Case{700, 300}, Case{1000, 0}, Case{1400, 0}}) {
        SCOPED_TRACE(c.avgCharWidth);
        Testing::SyntheticFaceTraits traits;
        traits.avgCharWidth = c.avgCharWidth;
        DrFont font(10, 0, Testing::MakeSyntheticFace(traits, {{u' ', 500, 1000}}));
        EXPECT_EQ(FontUtil::GetSpaceShrinkability(1000, font, false), c.expected);
    }
}

TEST(FontUtilFontsTest, LastResortFontIsFanwoodAndParsedAnew) {
    Ref<Fonts::TTFont> first = FontUtil::LoadLastResortFontFromResources();
    Ref<Fonts::TTFont> second = FontUtil::LoadLastResortFontFromResources();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FamilyName, u"Fanwood");
    EXPECT_TRUE(first->IsCff);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_FALSE(first->IsEmbedded());
    EXPECT_TRUE(first->Glyphs->ContainsCharCode(u'A', false));
}

}  // namespace
}  // namespace Quiren
