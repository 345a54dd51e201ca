#include "text/unicode/UnicodeCharacterDataResolver.h"

#include <gtest/gtest.h>

#include "text/unicode/UnicodeArabicShapingResolver.h"

namespace Quiren {
namespace {

using Resolver = UnicodeCharacterDataResolver;
using Bidi = BidiCharacterType;
using Category = UnicodeGeneralCategory;

// The codes are part of the interface.
static_assert(static_cast<int>(UnicodeDecompositionType::NoBreak) == 2 &&
              static_cast<int>(UnicodeDecompositionType::Compat) == 16);
static_assert(static_cast<int>(UnicodeGeneralCategory::Ll) == 1 &&
              static_cast<int>(UnicodeGeneralCategory::Zs) == 22 &&
              static_cast<int>(UnicodeGeneralCategory::Cn) == 29);
static_assert(static_cast<int>(ArabicJoiningType::JoinCausing) == 3 &&
              static_cast<int>(ArabicJoiningType::Transparent) == 5);

TEST(UnicodeCharacterDataResolverTest, PropertiesOfSingleCharacters) {
    struct Case {
        char16_t ch;
        Bidi bidi;
        Category category;
        int classValue;
        UnicodeDecompositionType type;
    };
    const Case cases[] = {
        {u'A', Bidi::L, Category::Lu, 0, UnicodeDecompositionType::Canonical},
        {0x0661, Bidi::AN, Category::Nd, 0, UnicodeDecompositionType::Canonical},
        {0x06F1, Bidi::EN, Category::Nd, 0, UnicodeDecompositionType::Canonical},
        {0x0620, Bidi::AL, Category::Cn, 0, UnicodeDecompositionType::Canonical},  // unassigned in 5.1
        {0x05EB, Bidi::L, Category::Cn, 0, UnicodeDecompositionType::Canonical},
        {0x0301, Bidi::NSM, Category::Mn, 230, UnicodeDecompositionType::Canonical},
        {0x0345, Bidi::NSM, Category::Mn, 240, UnicodeDecompositionType::Canonical},
        {0x00A0, Bidi::CS, Category::Zs, 0, UnicodeDecompositionType::NoBreak},
        {0xFB01, Bidi::L, Category::Ll, 0, UnicodeDecompositionType::Compat},
        {0x0020, Bidi::WS, Category::Zs, 0, UnicodeDecompositionType::Canonical},
        {0x2029, Bidi::B, Category::Zp, 0, UnicodeDecompositionType::Canonical},
        {0x0009, Bidi::S, Category::Cc, 0, UnicodeDecompositionType::Canonical},
        {0x200D, Bidi::BN, Category::Cf, 0, UnicodeDecompositionType::Canonical},
        {0xD800, Bidi::L, Category::Cs, 0, UnicodeDecompositionType::Canonical},
        {0xE000, Bidi::L, Category::Co, 0, UnicodeDecompositionType::Canonical},
        {0xFFFF, Bidi::BN, Category::Cn, 0, UnicodeDecompositionType::Canonical},
        {0x202E, Bidi::RLO, Category::Cf, 0, UnicodeDecompositionType::Canonical},
        {0x0CF1, Bidi::ON, Category::So, 0, UnicodeDecompositionType::Canonical},
        {0x06DE, Bidi::NSM, Category::Me, 0, UnicodeDecompositionType::Canonical},
        // Values of 5.1 that later versions changed.
        {0x00AA, Bidi::L, Category::Ll, 0, UnicodeDecompositionType::Super},
        {0x00A7, Bidi::ON, Category::So, 0, UnicodeDecompositionType::Canonical},
        {0x13A0, Bidi::L, Category::Lo, 0, UnicodeDecompositionType::Canonical},
        {0x180E, Bidi::WS, Category::Zs, 0, UnicodeDecompositionType::Canonical},
        {0x9FC3, Bidi::L, Category::Lo, 0, UnicodeDecompositionType::Canonical},  // last 5.1 ideograph
        {0x9FC4, Bidi::L, Category::Cn, 0, UnicodeDecompositionType::Canonical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(Resolver::GetBidiCharacterType(c.ch), c.bidi);
        EXPECT_EQ(Resolver::GetUnicodeGeneralCategory(c.ch), c.category);
        EXPECT_EQ(Resolver::GetUnicodeCanonicalClass(c.ch), c.classValue);
        EXPECT_EQ(Resolver::GetUnicodeDecompositionType(c.ch), c.type);
        EXPECT_EQ(Resolver::GetCharDataItem(c.ch, 0), static_cast<int>(c.bidi));
    }
    EXPECT_TRUE(Resolver::IsStrongRtlBidiCharacterType(0x0627));
    EXPECT_TRUE(Resolver::IsStrongBidiCharacterType(0x05D0));
    EXPECT_FALSE(Resolver::IsStrongBidiCharacterType(u'1'));
    EXPECT_TRUE(Resolver::IsStrongLtrBidiCharacterType(u'a'));
}

TEST(UnicodeCharacterDataResolverTest, TableSizesOfUnicode51) {
    int32_t classes = 0;
    int32_t nsmRanges = 0;
    int32_t onRanges = 0;
    for (int32_t ch = 0; ch <= 0xFFFF; ++ch) {
        auto unit = static_cast<char16_t>(ch);
        classes += Resolver::GetUnicodeCanonicalClass(unit) != 0;
        Bidi type = Resolver::GetBidiCharacterType(unit);
        Bidi previous = ch == 0 ? Bidi::L : Resolver::GetBidiCharacterType(static_cast<char16_t>(ch - 1));
        nsmRanges += type == Bidi::NSM && previous != Bidi::NSM;
        onRanges += type == Bidi::ON && previous != Bidi::ON;
    }
    EXPECT_EQ(classes, 461);
    EXPECT_EQ(nsmRanges, 144);
    EXPECT_EQ(onRanges, 144);
}

TEST(UnicodeCharacterDataResolverTest, DecompositionMappings) {
    const char16_t faclf[] = {0xD84A, 0xDC4A};  // U+2284A
    struct Case {
        char16_t ch;
        String mapping;
    };
    const Case cases[] = {
        {u'A', String()},
        {0x00E9, u"e\u0301"},
        {0x00A0, u" "},
        {0xFB01, u"fi"},
        {0xAC00, String()},
        {0x0387, u"\u00B7"},
        {0xFACF, String(faclf, 2)},
        {0x01C4, u"D\u017D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        String mapping = Resolver::GetUnicodeDecompositionMapping(c.ch);
        EXPECT_EQ(mapping.IsNull(), c.mapping.IsNull());
        EXPECT_EQ(mapping, c.mapping);
    }
}

TEST(UnicodeCharacterDataResolverTest, ComposeSkipsExclusionsAndSupplementarySingletons) {
    struct Case {
        char16_t first;
        char16_t second;
        char16_t composite;
    };
    const Case cases[] = {
        {u'e', 0x0301, 0x00E9},   {0x0915, 0x093C, 0xFFFF},  // U+0958 is a composition exclusion
        {0xD84A, 0xDC4A, 0xFFFF},                            // U+FACF maps to one supplementary character
        {0x2284, u'A', 0xFFFF},   {u' ', 0x0301, 0x0384},    // the later of U+00B4 and U+0384
        {0x05D9, 0x05B4, 0xFFFF},                            // U+FB1D is excluded
        {0xFFFF, 0x00B7, 0x0387},                            // a one-unit mapping sits under 0xFFFF
        {u'f', u'i', 0xFB01},                                // compatibility composites are found too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first));
        EXPECT_EQ(Resolver::Compose(c.first, c.second), c.composite);
    }
}

TEST(UnicodeArabicShapingResolverTest, JoiningTypes) {
    struct Case {
        char16_t ch;
        ArabicJoiningType type;
    };
    const Case cases[] = {
        {0x0628, ArabicJoiningType::DualJoining},  {0x0627, ArabicJoiningType::RightJoining},
        {0x0640, ArabicJoiningType::JoinCausing},  {0x064B, ArabicJoiningType::Transparent},
        {0x0621, ArabicJoiningType::NonJoining},   {0x200C, ArabicJoiningType::Transparent},
        {0x200E, ArabicJoiningType::Transparent},  {0x200D, ArabicJoiningType::JoinCausing},
        {u'A', ArabicJoiningType::NonJoining},     {0x07EA, ArabicJoiningType::DualJoining},
        {0x0779, ArabicJoiningType::RightJoining}, {0x20DD, ArabicJoiningType::Transparent},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnicodeArabicShapingResolver::GetArabicShapeJoiningType(c.ch), c.type)
            << std::hex << static_cast<int>(c.ch);
}

TEST(UnicodeArabicShapingResolverTest, PresentationForms) {
    using Shaping = UnicodeArabicShapingResolver;
    EXPECT_EQ(Shaping::GetArabicCharacterByLetterForm(0x0628, LetterForm::Initial), 0xFE91);
    EXPECT_EQ(Shaping::GetArabicCharacterByLetterForm(0x0644, LetterForm::Final), 0xFEDE);
    EXPECT_EQ(Shaping::GetArabicCharacterByLetterForm(0x0627, LetterForm::Isolated), 0xFE8D);
    EXPECT_EQ(Shaping::GetArabicCharacterByLetterForm(0x06CC, LetterForm::Medial), 0xFBFF);
    EXPECT_EQ(Shaping::GetArabicCharacterByLetterForm(u'A', LetterForm::Final), u'A');
    int32_t forms = 0;
    int32_t letters = 0;
    for (int32_t ch = 0; ch <= 0xFFFF; ++ch) {
        bool any = false;
        for (LetterForm form :
             {LetterForm::Initial, LetterForm::Medial, LetterForm::Final, LetterForm::Isolated}) {
            if (Shaping::GetArabicCharacterByLetterForm(static_cast<char16_t>(ch), form) != ch) {
                ++forms;
                any = true;
            }
        }
        letters += any;
    }
    EXPECT_EQ(forms, 242);
    EXPECT_EQ(letters, 76);
}

}  // namespace
}  // namespace Quiren
