#include "text/fontsources/ExternalFontCache.h"

#include "base/core/MemoryStream.h"
#include "text/fontsources/data/FontUtil.h"

#include <gtest/gtest.h>

#include "tests/text/fontsources/FontSourcesTestUtil.h"
#include "text/fonts/sfnt/TtcPhysicalFontData.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

using Fonts::FontSearchInfo;
using Testing::ScratchFolder;

class ExternalFontCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CopySampleFonts(folder_);
        sources_ = {MakeRef<Testing::FolderSource>(folder_.Path())};
        cache_ = MakeRef<ExternalFontCache>(&sources_);
    }
    ScratchFolder folder_;
    FontSourceList sources_;
    Ref<ExternalFontCache> cache_;
};

TEST_F(ExternalFontCacheTest, FindsFamiliesByName) {
    Ref<Fonts::TTFont> regular = cache_->GetFont(u"Liberation Sans", 0);
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->FullFontName, u"Liberation Sans");
    Ref<Fonts::TTFont> bold = cache_->GetFont(u"liberation sans", 1);
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->IsBold());
    // Blanks and "@" come off before the second look-up.
    Ref<Fonts::TTFont> prefixed = cache_->GetFont(u"  @Liberation Sans", 0);
    EXPECT_EQ(prefixed.Get(), regular.Get());
    // A family with only a regular face answers a bold request with it.
    Ref<Fonts::TTFont> dejaVu = cache_->GetFont(u"DejaVu Sans", 1);
    ASSERT_TRUE(dejaVu);
    EXPECT_EQ(dejaVu->FamilyName, u"DejaVu Sans");
    EXPECT_FALSE(dejaVu->IsBold());
    // Full names find a face too; absent and empty names find nothing.
    EXPECT_TRUE(cache_->GetFont(u"Liberation Sans Bold", 0));
    EXPECT_FALSE(cache_->GetFont(u"No Such Font", 0));
    EXPECT_FALSE(cache_->GetFont(u"No Such Font", 0));
    EXPECT_FALSE(cache_->GetFont(u" @ ", 0));
    EXPECT_FALSE(cache_->GetFont(String(), 0));
    EXPECT_TRUE(cache_->GetAnyFont());
}

TEST_F(ExternalFontCacheTest, BuiltInSubstituteOfTheTrimmedName) {
    FontSourceList sources = {MakeRef<Testing::FolderSource>(folder_.Path())};
    auto cache = MakeRef<ExternalFontCache>(&sources);
    // "Times" has no family and stands for "Times New Roman", absent here: nothing.
    EXPECT_FALSE(cache->GetFont(u"Times", 0));
    EXPECT_TRUE(FontUtil::GetFontSubstitute(u"times") == u"Times New Roman");
    EXPECT_TRUE(FontUtil::GetFontSubstitute(u"Arial").IsNull());
}

TEST(ExternalFontCacheNameTest, ThirtyOneCharacterNamesMatchFullNamePrefixes) {
    FontSourceList sources = {MakeRef<Testing::ListFontSource>(
        std::vector<Ref<IFontData>>{MakeRef<MemoryFontData>(ByteArray({0}), String(u"k"), false)})};
    std::string xml =
        "<FontSearchInfoCache><SearchInfos><SearchInfo FamilyName='F' "
        "FontSourceKey='k'><FullNamesAllLanguages>"
        "<Name Value='ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 Extra'/><Name Value='ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 "
        "Two'/>"
        "</FullNamesAllLanguages></SearchInfo></SearchInfos></FontSearchInfoCache>";
    auto stream = MemoryStream::Create();
    ByteArray bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()));
    stream->Write(bytes, 0, bytes.Length());
    Ref<ExternalFontCache> cache = ExternalFontCache::CreateAndLoadSearchInfoCache(&sources, *stream);
    // Taken once per matching full name; a shorter name is no cut name.
    EXPECT_EQ(cache->FindAptFontsInfo(u"abcdefghijklmnopqrstuvwxyz01234").size(), 2u);
    EXPECT_TRUE(cache->FindAptFontsInfo(u"abcdefghijklmnopqrstuvwxyz0123").empty());
    // Candidates come from the name lists, not from the record's own family name.
    EXPECT_TRUE(cache->FindAptFontsInfo(u"F").empty());
    // The face cannot be parsed: not found, and no error.
    EXPECT_FALSE(cache->GetFont(u"abcdefghijklmnopqrstuvwxyz01234", 0));
}

Ref<FontSearchInfo> Face(int32_t priority, bool ttc, bool cff, bool variation, int32_t style = 0) {
    auto info = MakeRef<FontSearchInfo>();
    Ref<IFontData> data = MakeRef<MemoryFontData>(ByteArray({0}));
    if (ttc)
        info->FontData = MakeRef<Fonts::TtcPhysicalFontData>(data, 0, String(u"x"));
    else if (variation)
        info->FontData = MakeRef<Fonts::OtfvPhysicalFontData>(data, String(u"x"));
    else
        info->FontData = MakeRef<PhysicalFontData>(data);
    info->FontSourcePriority = priority;
    info->IsCff = cff;
    info->Style = style;
    return info;
}

TEST(ExternalFontCacheChoiceTest, ChooseFontOrder) {
    struct Case {
        Ref<FontSearchInfo> a, b;
        bool keepsA;
    };
    Case cases[] = {
        {Face(0, false, false, false), Face(1, false, false, false), false},  // priority
        {Face(2, false, true, true), Face(1, true, false, false), true},
        {Face(0, false, false, false), Face(0, true, false, false), false},  // collection face
        {Face(0, false, true, false), Face(0, false, false, false), false},  // TrueType outlines
        {Face(0, false, false, true), Face(0, false, false, false), false},  // not a variation
        {Face(0, false, false, false), Face(0, false, false, false), true},  // first met
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExternalFontCache::ChooseFont(c.a, c.b).Get(), c.keepsA ? c.a.Get() : c.b.Get());
    Ref<FontSearchInfo> a = Face(0, false, false, true, 1);
    Ref<FontSearchInfo> b = Face(0, false, false, true, 1);
    b->VariationStyle = MakeRef<Fonts::FontSearchInfoVariationStyle>(false, true, false, false);
    EXPECT_EQ(ExternalFontCache::ChooseFont(a, b).Get(), b.Get());
    b->VariationStyle = MakeRef<Fonts::FontSearchInfoVariationStyle>(true, false, false, false);
    EXPECT_EQ(ExternalFontCache::ChooseFont(a, b).Get(), a.Get());
}

Ref<FontSubstitutionInfo> Describe(std::initializer_list<uint8_t> panose, uint32_t codepages, int32_t family,
                                   int32_t pitch = 0, int32_t charset = 0) {
    ByteArray bytes(10);
    int32_t i = 0;
    for (uint8_t b : panose)
        bytes[i++] = b;
    return MakeRef<FontSubstitutionInfo>(MakeRef<FontPanose>(bytes), nullptr,
                                         MakeRef<Fonts::FontCodepageRanges>(codepages, 0), family, pitch,
                                         charset, 400);
}

TEST(FontSubstitutionStrategyTest, WordSpecificAnswers) {
    FontSubstitutionStrategyMsWordSpecific strategy;
    FontSearchInfoList none;
    struct Case {
        Ref<FontSubstitutionInfo> info;
        const char16_t* expected;
    };
    Case cases[] = {
        {Describe({2, 11}, 0, 2), nullptr},  // a valid PANOSE: the general strategy decides
        {Describe({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 2), u"Courier New"},
        {Describe({}, 0, 1, 0, 2), u"Symbol"},
        {Describe({}, 0, 2, 0, 2), u"Wingdings"},
        {Describe({}, 0x80000000u, 2), u"Symbol"},
        {Describe({}, 1, 3), u"Courier New"},
        {Describe({}, 1, 1), u"Times New Roman"},
        {Describe({}, 1, 4), u"Arial"},
        {Describe({}, 1, 9), nullptr},
        {Describe({}, 3, 0, 1), u"MS Mincho"},
        {Describe({}, 3, 3, 1), u"MS Gothic"},
        {Describe({}, 3, 2, 2), u"Arial"},
        {Describe({}, 3, 4), u"Bradley Hand ITC"},
        {Describe({}, 3, 5), u"Gabriola"},
    };
    for (const Case& c : cases) {
        String answer = strategy.GetSubstitution(*c.info, none);
        if (c.expected == nullptr)
            EXPECT_TRUE(answer.IsNull()) << answer.ToUtf8();
        else
            EXPECT_EQ(answer, String(std::u16string_view(c.expected)));
    }
}

TEST(FontSubstitutionStrategyTest, PanoseDistance) {
    auto panose = [](std::initializer_list<uint8_t> values) {
        ByteArray bytes(10);
        int32_t i = 0;
        for (uint8_t b : values)
            bytes[i++] = b;
        return MakeRef<FontPanose>(bytes);
    };
    EXPECT_EQ(FontSubstitutionStrategyGeneral::PanoseDistance(*panose({1}), *panose({2})), 30);
    EXPECT_EQ(FontSubstitutionStrategyGeneral::PanoseDistance(*panose({2}), *panose({0})), 20);
    EXPECT_EQ(FontSubstitutionStrategyGeneral::PanoseDistance(*panose({2}), *panose({3})), 30);
    // Per byte: 2 for "no fit", 1 for "any", 2 for a difference.
    EXPECT_EQ(FontSubstitutionStrategyGeneral::PanoseDistance(*panose({2, 1, 0, 5, 6, 7, 7, 7, 7, 7}),
                                                              *panose({2, 3, 3, 5, 7, 7, 7, 7, 7, 7})),
              2 + 1 + 0 + 2);
}

TEST(FontSubstitutionStrategyTest, SymbolMismatchOutweighsCoverage) {
    auto face = [](const char16_t* family, uint32_t unicode, uint32_t codepages) {
        auto info = MakeRef<FontSearchInfo>();
        info->FontFamilyName = String(std::u16string_view(family));
        info->UnicodeRanges = MakeRef<Fonts::FontUnicodeRanges>(unicode, unicode, unicode, unicode);
        info->CodepageRanges = MakeRef<Fonts::FontCodepageRanges>(codepages, 0xFFFFFFFFu);
        return info;
    };
    // Full coverage but no symbol bit, against a symbol face that covers nothing else.
    FontSearchInfoList infos = {face(u"Text", 0xFFFFFFFFu, 0x7FFFFFFFu), face(u"Pictures", 0, 0x80000000u)};
    auto request = MakeRef<FontSubstitutionInfo>(
        nullptr, MakeRef<Fonts::FontUnicodeRanges>(~0u, ~0u, ~0u, ~0u),
        MakeRef<Fonts::FontCodepageRanges>(0xFFFFFFFFu, 0xFFFFFFFFu), 9, 0, 2, 0);
    FontSubstitutionStrategyGeneral general;
    EXPECT_EQ(general.GetSubstitution(*request, infos), u"Pictures");
    // Without the symbol bit the text face is nearer; an empty list has no answer.
    auto text =
        MakeRef<FontSubstitutionInfo>(nullptr, nullptr, MakeRef<Fonts::FontCodepageRanges>(1, 0), 9, 0, 0, 0);
    EXPECT_EQ(general.GetSubstitution(*text, infos), u"Text");
    EXPECT_TRUE(general.GetSubstitution(*text, {}).IsNull());
}

TEST_F(ExternalFontCacheTest, GeneralStrategyAndRememberedAnswers) {
    const FontSearchInfoList& infos = cache_->FontSearchInfos();
    // The Liberation Sans PANOSE itself finds Liberation Sans (distance without missing bits).
    Ref<FontSearchInfo> liberation;
    for (const Ref<FontSearchInfo>& info : infos)
        if (info->FontFamilyName == u"Liberation Sans" && info->Style == 0)
            liberation = info;
    ASSERT_TRUE(liberation);
    auto info = MakeRef<FontSubstitutionInfo>(liberation->Panose, liberation->UnicodeRanges,
                                              liberation->CodepageRanges, 2, 2, 0, 400);
    FontSubstitutionStrategyGeneral general;
    EXPECT_EQ(general.GetSubstitution(*info, infos), u"Liberation Sans");
    Ref<Fonts::TTFont> font = cache_->GetSubstitution(info, 1);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->IsBold());
    // A symbolic request never takes a plain text face while... there is none here, so the
    // nearest by distance still answers; an equal description is served from memory.
    auto symbol = MakeRef<FontSubstitutionInfo>(
        nullptr, nullptr, MakeRef<Fonts::FontCodepageRanges>(0x80000000u, 0), 9, 0, 2, 400);
    Ref<Fonts::TTFont> first = cache_->GetSubstitution(symbol, 0);
    auto same = MakeRef<FontSubstitutionInfo>(
        nullptr, nullptr, MakeRef<Fonts::FontCodepageRanges>(0x80000000u, 0), 9, 0, 2, 400);
    EXPECT_TRUE(symbol->Equals(same.Get()));
    EXPECT_EQ(symbol->GetHashCode(), same->GetHashCode());
    EXPECT_EQ(cache_->GetSubstitution(same, 0).Get(), first.Get());
}

}  // namespace
}  // namespace Quiren
