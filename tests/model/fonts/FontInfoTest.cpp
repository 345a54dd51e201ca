#include "model/fonts/FontInfo.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/fonts/FontInfoCollection.h"

namespace Quiren::Tarnel::Fonts {
namespace {

Array<uint8_t> Bytes(int32_t length, uint8_t fill) {
    Array<uint8_t> bytes(length);
    for (int32_t i = 0; i < length; ++i)
        bytes[i] = fill;
    return bytes;
}

TEST(FontInfoTest, CharsetIsResolvedUntilSetAndTheIanaNameMakesItUndefined) {
    struct Case {
        const char16_t* name;
        const char16_t* iana;
        int32_t charset;
    };
    for (const Case& c :
         {Case{u"Arial", u"", 0}, Case{u"Arial Cyr", u"", 204}, Case{u"Arial Cyr", u"windows-1250", 238},
          Case{u"Arial", u"unknown-set", 0}, Case{u"Gulim Batang", u"", 129}}) {
        const String name{std::u16string_view(c.name)};
        SCOPED_TRACE(name.ToUtf8());
        FontInfo font(name);
        font.SetIanaCharset(String(std::u16string_view(c.iana)));
        EXPECT_FALSE(font.IsCharsetDefined());
        EXPECT_EQ(font.Charset(), c.charset);
    }
    FontInfo font(u"Font");
    font.SetIanaCharset(u"windows-1251");
    EXPECT_EQ(font.IanaCharset(), u"windows-1251");
    font.SetCharset(0);
    EXPECT_TRUE(font.IsCharsetDefined());
    EXPECT_EQ(font.IanaCharset(), u"iso-8859-1");  // the defined charset's name
    font.SetCharset(2);
    EXPECT_EQ(font.IanaCharset(), u"");
    font.SetIanaCharset(u"GBK");
    EXPECT_FALSE(font.IsCharsetDefined());
    EXPECT_EQ(font.Charset(), 134);
}

TEST(FontInfoTest, RefusesWrongArraysAndNullNames) {
    FontInfo font(u"F");
    EXPECT_THROW(font.SetPanose(Bytes(9, 0)), ArgumentException);
    EXPECT_THROW(font.SetSig(Bytes(10, 0)), ArgumentException);
    try {
        font.SetPanose(Bytes(11, 0));
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Incorrect array length.");
    }
    EXPECT_TRUE(font.Panose().IsNull());
    font.SetPanose(Bytes(10, 1));
    font.SetPanose(Array<uint8_t>());
    EXPECT_TRUE(font.Panose().IsNull());
    EXPECT_THROW((void)FontInfo(String()), ArgumentNullException);
    EXPECT_THROW(font.AddEmbeddedFont(nullptr), ArgumentNullException);
    EXPECT_THROW(font.AddEmbeddedFont(Bytes(1, 0), static_cast<EmbeddedFontFormat>(2),
                                      EmbeddedFontStyle::Regular, false),
                 ArgumentOutOfRangeException);
    EXPECT_THROW((void)font.FindEmbeddedFont(EmbeddedFontFormat::OpenType, static_cast<EmbeddedFontStyle>(4)),
                 ArgumentOutOfRangeException);
}

TEST(FontInfoTest, AltNameListTrimsAndDropsEmptyParts) {
    FontInfo font(u"F");
    font.SetAltName(u" First Name ,, ,Second");
    const std::vector<String> names = font.GetAltNameList();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], u"First Name");
    EXPECT_EQ(names[1], u"Second");
}

TEST(FontInfoCollectionTest, MergeFillsWhatTheEntryLacksAndAddsCopiesOfNewNames) {
    FontInfoCollection table(nullptr);
    FontInfo first(u"Arial");
    first.SetFamily(FontFamily::Swiss);
    first.SetCharset(0);
    EXPECT_EQ(table.Merge(first), 0);
    EXPECT_NE(table.Item(0), &first);  // a copy is kept

    FontInfo second(u"ARIAL");
    second.SetFamily(FontFamily::Roman);
    second.SetPitch(FontPitch::Variable);
    second.SetAltName(u"Helvetica, Arimo");
    second.SetCharset(204);
    second.SetIsTrueType(false);
    second.SetPanose(Bytes(10, 7));
    EXPECT_EQ(table.Merge(second), 0);
    ASSERT_EQ(table.Count(), 1);
    const FontInfo& merged = *table.Item(u"arial");
    EXPECT_EQ(merged.Name(), u"Arial");
    EXPECT_EQ(merged.Family(), FontFamily::Swiss);
    EXPECT_EQ(merged.Pitch(), FontPitch::Variable);
    EXPECT_EQ(merged.AltName(), u"Helvetica, Arimo");
    EXPECT_EQ(merged.Charset(), 204);  // charset 0 counts as missing
    EXPECT_FALSE(merged.IsTrueType());
    EXPECT_EQ(merged.Panose()[0], 7);
    EXPECT_NE(merged.Panose().Data(), second.Panose().Data());
    EXPECT_EQ(table.IndexOfAltName(u"arimo"), 0);

    FontInfo keeps(u"Arial");
    keeps.SetCharset(238);
    EXPECT_EQ(table.Merge(keeps), 0);
    EXPECT_EQ(table.Item(0)->Charset(), 204);

    FontInfo nameless;
    nameless.SetAltName(u"Ghost");
    EXPECT_EQ(table.Merge(nameless), 0);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.IndexOfAltName(u"Ghost"), -1);
    EXPECT_EQ(table.Merge(FontInfo(u"Times")), 1);
    EXPECT_THROW((void)table.Item(2), ArgumentOutOfRangeException);
    EXPECT_THROW((void)table.Item(-1), ArgumentOutOfRangeException);
}

TEST(FontInfoCollectionTest, WholeEmbeddedFontsReplaceSubsetsButNotTheOtherWay) {
    FontInfoCollection table(nullptr);
    FontInfo subset(u"F");
    subset.AddEmbeddedFont(Bytes(4, 1), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular, true);
    subset.AddEmbeddedFont(Bytes(4, 2), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold, false);
    table.Merge(subset);
    FontInfo whole(u"F");
    whole.AddEmbeddedFont(Bytes(4, 3), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular, false);
    whole.AddEmbeddedFont(Bytes(4, 4), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold, true);
    whole.AddEmbeddedFont(Bytes(4, 5), EmbeddedFontFormat::EmbeddedOpenType, EmbeddedFontStyle::Italic, true);
    table.Merge(whole);
    const FontInfo& font = *table.Item(0);
    EXPECT_EQ(font.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular)[0], 3);
    EXPECT_EQ(font.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold)[0], 2);
    EXPECT_EQ(font.GetEmbeddedFont(EmbeddedFontFormat::EmbeddedOpenType, EmbeddedFontStyle::Italic)[0], 5);
    EXPECT_TRUE(font.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Italic).IsNull());
    // An Embedded OpenType file is no OpenType font until it can be converted.
    EXPECT_EQ(font.FindEmbeddedFont(EmbeddedFontFormat::EmbeddedOpenType, EmbeddedFontStyle::Italic)
                  ->GetAsOpenType(),
              nullptr);
    EmbeddedFont* regular = font.FindEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular);
    EXPECT_EQ(regular->GetAsOpenType().Get(), regular);
}

TEST(FontInfoCollectionTest, CopiesWithAndWithoutEmbeddedFonts) {
    FontInfoCollection table(nullptr);
    table.SetEmbedTrueTypeFonts(true);
    table.SetSaveSubsetFonts(true);
    FontInfo font(u"F");
    font.SetSig(Bytes(24, 9));
    font.AddEmbeddedFont(Bytes(4, 1), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular, false);
    table.Merge(font);

    Ref<FontInfoCollection> bare = table.CloneWithoutEmbeddedFonts();
    EXPECT_FALSE(bare->HasEmbeddedFonts());
    EXPECT_TRUE(table.HasEmbeddedFonts());
    EXPECT_TRUE(bare->EmbedTrueTypeFonts());
    EXPECT_TRUE(bare->SaveSubsetFonts());
    EXPECT_FALSE(bare->EmbedSystemFonts());
    EXPECT_EQ(bare->Item(u"f")->Sig()[0], 9);
    EXPECT_NE(bare->Item(0)->Sig().Data(), table.Item(0)->Sig().Data());

    Ref<FontInfoCollection> full(table.Clone(nullptr));
    EXPECT_TRUE(full->Item(0)->HasEmbeddedFonts());
    EXPECT_NE(full->Item(0), table.Item(0));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fonts
