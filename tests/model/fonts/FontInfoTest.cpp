#include "model/fonts/FontInfo.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/fonts/FontSignature.h"
#include "tests/text/fonts/FontTestFiles.h"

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
    EmbeddedFont* eot =
        font.FindEmbeddedFont(EmbeddedFontFormat::EmbeddedOpenType, EmbeddedFontStyle::Italic);
    EXPECT_EQ(eot->GetAsEot(u"F").Get(), eot);
    EXPECT_EQ(regular->GetAsEot(u"F"), nullptr);

    // By style: OpenType first, then Embedded OpenType; by format: OpenType when it has any.
    EXPECT_EQ(font.GetEmbeddedFontWithData(0), regular);
    EXPECT_EQ(font.GetEmbeddedFontWithData(2), eot);
    EXPECT_FALSE(font.HasEmbeddedFontsByStyle(3));
    ASSERT_TRUE(font.GetEmbeddedFonts().has_value());
    EXPECT_EQ((*font.GetEmbeddedFonts())[0].Get(), regular);
    EXPECT_EQ((*font.GetEmbeddedFonts())[2], nullptr);
    EXPECT_EQ(font.GetEmbeddedFonts(EmbeddedFontFormat::EmbeddedOpenType)[2].Get(), eot);
    EXPECT_FALSE(FontInfo(u"Bare").GetEmbeddedFonts().has_value());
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

TEST(FontInfoCollectionTest, CodesNameTheMergedEntriesInCallOrder) {
    FontInfoCollection table(nullptr);
    EXPECT_EQ(table.CodeToName(5), u"Times New Roman");
    EXPECT_EQ(table.Count(), 1);

    FontInfoCollection file(nullptr);
    // A file's table may name a font twice: each code keeps its own name.
    for (const String& name : {String(u"Arial"), String(u"Symbol"), String(u"ARIAL"), String(u"")})
        file.Merge(FontInfo(name));
    EXPECT_EQ(file.Count(), 2);
    EXPECT_EQ(file.CodeToName(2), u"ARIAL");
    EXPECT_EQ(file.CodeToName(3), u"");
    EXPECT_EQ(file.CodeToName(4), u"Arial");
    EXPECT_EQ(file.CodeToName(-1), u"Arial");
    EXPECT_EQ(file.NameToCode(u"symbol"), 1);
    EXPECT_EQ(file.NameToCode(u"Courier New"), 2);
    EXPECT_EQ(file.Count(), 3);
    EXPECT_EQ(file.CodeToName(4), u"Courier New");
}

TEST(FontInfoCollectionTest, MergedCharsetsSetTheirCodePageBits) {
    FontInfo target(u"F");
    target.SetCharset(0);
    FontInfo cyrillic(u"F");
    cyrillic.SetCharset(204);
    target.Merge(cyrillic);
    ASSERT_EQ(target.Sig().Length(), FontSignature::kLength);
    EXPECT_EQ(target.Sig()[16], 0x04);
    for (int32_t i = 0; i < FontSignature::kLength; ++i)
        if (i != 16) {
            EXPECT_EQ(target.Sig()[i], 0) << i;
        }

    struct Case {
        int32_t charset;
        int32_t byte;
        uint8_t bits;
    };
    const Case cases[] = {{0, 16, 0x01}, {2, 19, 0x80}, {128, 18, 0x02}, {255, 23, 0x80},
                          {1, -1, 0},    {-1, -1, 0},   {77, -1, 0},  // the Macintosh code page has no bit
                          {99, 16, 0x01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        FontSignature sig(Array<uint8_t>{});
        sig.AddCharset(c.charset);
        for (int32_t i = 0; i < FontSignature::kLength; ++i)
            EXPECT_EQ(sig.Sig()[i], i == c.byte ? c.bits : 0) << i;
    }
}

TEST(FontInfoCollectionTest, UsedFontsKeepTheirOrderAndNewOnesFollowSorted) {
    FontInfoCollection table(nullptr);
    FontInfo first(u"First");
    FontInfo second(u"Second");
    second.SetAltName(u"Zweite");
    FontInfo third(u"Third");
    table.Merge(first);
    table.Merge(second);
    table.Merge(third);
    table.UpdateToUsedFonts({u"Zeta", u"Third", u"zweite", u"Alpha"});
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Item(0)->Name(), u"Second");  // used under its alternate name
    EXPECT_EQ(table.Item(1)->Name(), u"Third");
    EXPECT_EQ(table.Item(2)->Name(), u"Alpha");
    EXPECT_EQ(table.Item(3)->Name(), u"Zeta");
    EXPECT_FALSE(table.Contains(u"First"));
    EXPECT_EQ(table.CodeToName(1), u"Third");
}

TEST(FontInfoTest, EmbeddedFilesParseOnceAndDamagedOnesAreNoFont) {
    FontInfo font(u"Embedded");
    font.AddEmbeddedFont(Bytes(300, 0x5A), EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Regular, false);
    EXPECT_EQ(font.GetEmbeddedFontParsed(0), nullptr);
    EXPECT_EQ(font.GetEmbeddedFontParsedAnyStyle(), nullptr);
    EXPECT_EQ(font.EmbeddingLicensingRights(), nullptr);

    // A file added after a parse is parsed at the next request.
    font.AddEmbeddedFont(Testing::ReadFile(Testing::kLiberationSans), EmbeddedFontFormat::OpenType,
                         EmbeddedFontStyle::Bold, false);
    Ref<Quiren::Fonts::TTFont> bold = font.GetEmbeddedFontParsed(1);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->FamilyName, u"Liberation Sans");
    EXPECT_TRUE(bold->Data()->IsEmbedded());
    EXPECT_EQ(font.GetEmbeddedFontParsed(1), bold);  // parsed once
    EXPECT_EQ(font.GetEmbeddedFontParsedAnyStyle(), bold);
    EXPECT_EQ(font.GetEmbeddedFontParsed(3), nullptr);
    Ref<FontEmbeddingLicensingRights> rights = font.EmbeddingLicensingRights();
    ASSERT_NE(rights, nullptr);
    EXPECT_EQ(rights->EmbeddingUsagePermissions(), FontEmbeddingUsagePermissions::Installable);
    EXPECT_FALSE(rights->NoSubsetting());
    EXPECT_EQ(font.GetEmbeddedFontsCount(EmbeddedFontFormat::OpenType), 2);
    EXPECT_EQ(font.GetEmbeddedFontAsOpenType(EmbeddedFontStyle::Bold).Length(),
              font.GetEmbeddedFont(EmbeddedFontFormat::OpenType, EmbeddedFontStyle::Bold).Length());
}

TEST(FontInfoTest, LicensingRightsFollowTheEmbeddingFlags) {
    struct Case {
        int32_t fsType;
        FontEmbeddingUsagePermissions usage;
        bool noSubsetting;
        bool bitmapOnly;
    };
    const Case cases[] = {
        {0, FontEmbeddingUsagePermissions::Installable, false, false},
        {2, FontEmbeddingUsagePermissions::RestrictedLicense, false, false},
        {4 | 2, FontEmbeddingUsagePermissions::PrintAndPreview, false, false},
        {8 | 4, FontEmbeddingUsagePermissions::Editable, false, false},
        {0x300, FontEmbeddingUsagePermissions::Installable, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fsType);
        FontEmbeddingLicensingRights rights(c.fsType);
        EXPECT_EQ(rights.EmbeddingUsagePermissions(), c.usage);
        EXPECT_EQ(rights.NoSubsetting(), c.noSubsetting);
        EXPECT_EQ(rights.BitmapEmbeddingOnly(), c.bitmapOnly);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Fonts
