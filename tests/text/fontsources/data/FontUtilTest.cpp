#include "text/fontsources/data/FontUtil.h"

#include <initializer_list>

#include <gtest/gtest.h>

#include "text/fontsources/data/CourierNewHackUtil.h"

namespace Quiren {
namespace {

TEST(FontUtilTest, AsianFontsByName) {
    for (const String& name : std::initializer_list<String>{u"ＭＳ ゴシック", u"맑은 고딕", u"宋体",
                                                            u"新細明體", u"ＭＳ 明朝", u"SimSun"})
        EXPECT_TRUE(FontUtil::IsAsianFont(name));
    // Ordinal and case-sensitive; unknown names are not Asian without font files.
    for (const String& name :
         std::initializer_list<String>{u"simsun", u"SimSun ", u"Arial", u"MS Gothic", u""})
        EXPECT_FALSE(FontUtil::IsAsianFont(name));
    EXPECT_FALSE(FontUtil::IsAsianFont(String()));
}

// A provider that answers one face with East Asian metrics and counts its requests.
struct FakeFace {
    bool IsCjkMetrics = false;
};
struct FakeProvider {
    FakeFace cjk{true};
    int32_t requests = 0;
    const FakeFace* FetchTTFont(const String& name, int32_t style) {
        ++requests;
        EXPECT_EQ(style, 0);
        return name == u"Noto Sans CJK" ? &cjk : nullptr;
    }
};

TEST(FontUtilTest, AsianFontsOutsideTheTableAskTheFace) {
    FakeProvider provider;
    EXPECT_TRUE(FontUtil::IsAsianFont(provider, u"SimSun"));
    EXPECT_EQ(provider.requests, 0);
    EXPECT_TRUE(FontUtil::IsAsianFont(provider, u"Noto Sans CJK"));
    EXPECT_FALSE(FontUtil::IsAsianFont(provider, u"Arial"));
    EXPECT_EQ(provider.requests, 2);
}

TEST(FontUtilTest, Classification) {
    struct Case {
        const char16_t* name;
        bool symbolic;
    };
    for (const Case& c :
         {Case{u"Noto Sans Symbols2", true}, Case{u"noto sans symbols", false},
          Case{u"Segoe UI Symbol", false}, Case{u"Wingdings 3", true}, Case{u"Webdings", true},
          Case{u"Zapf Dingbats", true}, Case{u"symbol", false}, Case{u"Arial", false}}) {
        SCOPED_TRACE(String(std::u16string_view(c.name)).ToUtf8());
        EXPECT_EQ(FontUtil::IsSymbolic(String(std::u16string_view(c.name))), c.symbolic);
    }
    EXPECT_FALSE(FontUtil::IsSymbolic(String()));
    EXPECT_TRUE(FontUtil::IsCommonSystemFont(u"Wingdings"));
    EXPECT_FALSE(FontUtil::IsCommonSystemFont(u"arial"));
    EXPECT_TRUE(FontUtil::IsMonospacedFont(u"DotumChe"));
    EXPECT_TRUE(FontUtil::DoesFontAllowKerningToDisableHangingPunctuation(u"Arabic Typesetting"));
    EXPECT_FALSE(FontUtil::DoesFontAllowKerningToDisableHangingPunctuation(u"Georgia"));
    EXPECT_TRUE(FontUtil::IsBoldSimulationAllowedOnSemibold(u"Segoe UI Semibold"));
    EXPECT_TRUE(FontUtil::IsCarriageReturnInLastCellParagraphConvertedToZeroWidthSpace(u"MS Gothic"));
    EXPECT_FALSE(FontUtil::IsCarriageReturnInLastCellParagraphConvertedToZeroWidthSpace(u"Cambria"));
}

TEST(FontUtilTest, NamesAndTheirCharsets) {
    EXPECT_EQ(FontUtil::GetBaseFontName(u"Arial Cyr"), u"Arial");
    EXPECT_EQ(FontUtil::GetBaseFontName(u"Cyr"), u"Cyr");
    EXPECT_EQ(FontUtil::GetBaseFontName(u"Arial Narrow"), u"Arial Narrow");
    EXPECT_EQ(FontUtil::GetBaseFontName(u"Arial "), u"Arial ");
    EXPECT_EQ(FontUtil::GetBaseFontName(u"Times New Roman (Hebrew)"), u"Times New Roman");
    EXPECT_EQ(FontUtil::CharsetFromFontName(u"Times New Roman Cyr"), 204);
    EXPECT_EQ(FontUtil::CharsetFromFontName(u"Batang"), 129);
    EXPECT_EQ(FontUtil::CharsetFromFontName(u"ＭＳ 明朝"), 128);
    EXPECT_EQ(FontUtil::CharsetFromFontName(u"Arial"), -1);
    EXPECT_EQ(FontUtil::OldNameToNewName(u"Helv"), u"Arial");
    EXPECT_EQ(FontUtil::OldNameToNewName(u"MS Serif"), u"Times New Roman");
    EXPECT_EQ(FontUtil::OldNameToNewName(u"MS Sans Serif"), u"Microsoft Sans Serif");
    EXPECT_EQ(FontUtil::OldNameToNewName(u"helv"), u"helv");
    EXPECT_EQ(FontUtil::GetFontSubstitute(u"TIMES"), u"Times New Roman");
    EXPECT_EQ(FontUtil::GetFontSubstitute(u"fixed miriam transparent"), u"Miriam Fixed");
    EXPECT_TRUE(FontUtil::GetFontSubstitute(u"Arial").IsNull());
    EXPECT_EQ(FontUtil::ValidatePostscriptName(u"Times New Roman (TT)"), u"TimesNewRomanTT");
}

TEST(FontUtilTest, CharsetsByNameAndCodePage) {
    EXPECT_EQ(FontUtil::CharsetByIanaName(u"iso-8859-1"), 0);
    // Not in the table with this casing: found through the platform's encoding, code page 28591,
    // which is no Windows page and so gives 0.
    EXPECT_EQ(FontUtil::CharsetByIanaName(u"ISO-8859-1"), 0);
    EXPECT_EQ(FontUtil::CharsetByIanaName(u"Windows-1251"), 204);
    EXPECT_EQ(FontUtil::CharsetByIanaName(u"no-such-encoding"), -1);
    EXPECT_EQ(FontUtil::CharsetByIanaName(u""), -1);
    EXPECT_EQ(FontUtil::CharsetByIanaName(String()), -1);
    EXPECT_EQ(FontUtil::IanaNameByCharset(130), u"KS C-5601-1992");
    EXPECT_EQ(FontUtil::IanaNameByCharset(2), u"");
    EXPECT_EQ(FontUtil::CharsetFromCodePage(874), 222);
    EXPECT_EQ(FontUtil::CharsetFromCodePage(437), 0);
    EXPECT_EQ(FontUtil::ResolveCharset(u"bogus", u"Arial Greek"), 161);
}

TEST(FontUtilTest, SymbolCharacters) {
    EXPECT_EQ(FontUtil::SymbolToUnicode(char16_t{0x41}), 0xF041);
    EXPECT_EQ(FontUtil::SymbolToUnicode(char16_t{0x1F}), 0x1F);
    EXPECT_EQ(FontUtil::SymbolToUnicode(char16_t{0x100}), 0x100);
    EXPECT_EQ(FontUtil::UnicodeToSymbol(char16_t{0xF0FF}), 0xFF);
    EXPECT_EQ(FontUtil::UnicodeToSymbol(char16_t{0xF01F}), 0xF01F);
    EXPECT_EQ(FontUtil::SymbolToUnicode(String(u"A\u0100")), u"\uF041\u0100");
    EXPECT_EQ(FontUtil::UnicodeToSymbol(String(u"\uF041\uF100")), u"A\uF100");
    EXPECT_TRUE(FontUtil::SymbolToUnicode(String()).IsNull());
    EXPECT_EQ(FontUtil::WingdingToUnicode(0xF0FC), 0x2713);
    EXPECT_EQ(FontUtil::WingdingToUnicode(0xF0FB), 0xF0FB);
}

TEST(FontUtilTest, FontSizes) {
    struct Case {
        int32_t size;
        int32_t fixed;
    };
    for (const Case& c : {Case{-5, 3276}, Case{0, 2}, Case{1, 2}, Case{24, 24}, Case{5000, 3276},
                          Case{31681, 3276}, Case{31682, 99}, Case{-31682, 99}, Case{40000, 99}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(FontUtil::GetFixedFontSize(c.size, 99), c.fixed);
    }
    EXPECT_TRUE(FontUtil::IsFontSizeOutOfRange(1));
    EXPECT_FALSE(FontUtil::IsFontSizeOutOfRange(2));
    EXPECT_FALSE(FontUtil::IsFontSizeOutOfRange(3276));
    EXPECT_TRUE(FontUtil::IsFontSizeOutOfRange(3277));
}

TEST(FontUtilTest, LayoutFactors) {
    EXPECT_EQ(FontUtil::GetRatio(u"Comic Sans MS Bold"), 425);
    EXPECT_EQ(FontUtil::GetRatio(u"comic sans ms"), 0);
    EXPECT_FLOAT_EQ(FontUtil::GetFontSubscriptOffsetFactor(u"Courier New", false), 0.105f);
    EXPECT_FLOAT_EQ(FontUtil::GetFontSubscriptOffsetFactor(u"Courier New", true), 0.15f);
    EXPECT_FLOAT_EQ(FontUtil::GetFontSubscriptOffsetFactor(u"Georgia", false), 0.15f);
    EXPECT_FLOAT_EQ(FontUtil::GetFontSuperscriptOffsetFactor(), -0.303f);
}

TEST(FontUtilTest, CourierNewZeroAdvanceCharacters) {
    int32_t count = 0;
    for (int32_t c = 0; c <= 0xFFFF; ++c)
        count += CourierNewHackUtil::IsZeroAdvanceChar(c) ? 1 : 0;
    EXPECT_EQ(count, 173);
    for (int32_t c : {0x0300, 0x0301, 0x05BF, 0x08FF, 0xFC63})
        EXPECT_TRUE(CourierNewHackUtil::IsZeroAdvanceChar(c)) << c;
    for (int32_t c : {0x02FF, 0x0302, 0x05BA, 0xFC64, 0x1F600})
        EXPECT_FALSE(CourierNewHackUtil::IsZeroAdvanceChar(c)) << c;
}

}  // namespace
}  // namespace Quiren
