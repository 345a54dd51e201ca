#include "base/platform/SystemPal.h"

#include "base/platform/CultureTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "base/core/Exceptions.h"

namespace Quiren::Common {
namespace {

TEST(SystemPalTest, FindsCulturesByNameAndIdentifier) {
    CultureInfo* us = SystemPal::GetCulture(u"en-US");
    EXPECT_EQ(us->Name(), u"en-US");
    EXPECT_EQ(us->LCID(), 0x0409);
    EXPECT_EQ(us->TwoLetterISOLanguageName(), u"en");
    EXPECT_TRUE(us->IsImmortal());
    EXPECT_EQ(SystemPal::GetCulture(u"EN-us"), us);
    EXPECT_EQ(SystemPal::GetCulture(0x0409), us);
    CultureInfo* de = SystemPal::GetCulture(0x0407);
    EXPECT_EQ(de->Name(), u"de-DE");
    EXPECT_EQ(de->NumberFormat().NumberDecimalSeparator, u",");
    EXPECT_EQ(de->NumberFormat().NumberGroupSeparator, u".");
    EXPECT_EQ(de->ListSeparator(), u";");
    EXPECT_EQ(us->ListSeparator(), u",");
    EXPECT_EQ(us->DateTimeFormat().ShortDatePattern, u"M/d/yyyy");
    EXPECT_EQ(us->DateTimeFormat().ShortTimePattern, u"h:mm tt");
    EXPECT_EQ(us->DateTimeFormat().AbbreviatedMonthNames.at(2), u"Mar");
    EXPECT_EQ(SystemPal::GetCulture(u"")->LCID(), 127);
    EXPECT_EQ(SystemPal::GetCulture(127), CultureInfo::InvariantCulture());
}

TEST(SystemPalTest, UnknownCulturesGiveNoneOrRaise) {
    for (const char16_t* name : {u"xx-YY", u"not a culture", u"en-US-\u00E9", u"zz"}) {
        SCOPED_TRACE(String(std::u16string_view(name)).ToUtf8());
        EXPECT_EQ(SystemPal::TryGetCulture(String(std::u16string_view(name))), nullptr);
    }
    EXPECT_EQ(SystemPal::TryGetCulture(0x7FFF), nullptr);
    EXPECT_EQ(SystemPal::TryGetCulture(-1), nullptr);
    EXPECT_THROW(SystemPal::GetCulture(u"xx-YY"), ArgumentException);
}

TEST(SystemPalTest, SaveAndRestoreArePerThread) {
    CultureInfo* before = SystemPal::GetCurrentCulture();
    SystemPal::SaveCulture();
    SystemPal::SetCulture(u"de-DE");
    EXPECT_EQ(SystemPal::GetCurrentCultureName(), u"de-DE");
    String otherThreadName;
    std::thread other([&] {
        otherThreadName = SystemPal::GetCurrentCultureName();
        SystemPal::SaveCulture();
        SystemPal::SetCulture(u"fr-FR");
        EXPECT_EQ(SystemPal::GetCurrentCultureTwoLetterName(), u"fr");
        SystemPal::RestoreCulture();
    });
    other.join();
    EXPECT_NE(otherThreadName, u"de-DE");
    EXPECT_EQ(SystemPal::GetCurrentCultureName(), u"de-DE");
    EXPECT_EQ(SystemPal::RestoreCulture(), before);
    EXPECT_EQ(SystemPal::GetCurrentCulture(), before);
    EXPECT_THROW(SystemPal::RestoreCulture(), InvalidOperationException);
}

TEST(SystemPalTest, SystemDefaultLcidIsKeptOnceFound) {
    const char* old = std::getenv("LC_ALL");
    std::string saved = old ? old : "";
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(SystemPal::GetSystemDefaultLcid(), 0);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(SystemPal::GetSystemDefaultLcid(), 1033);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(SystemPal::GetSystemDefaultLcid(), 1033) << "read once, then kept";
    if (old) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST(SystemPalTest, SystemDefaultLanguageComesFromTheLocaleVariables) {
    EXPECT_EQ(CultureTable::LcidFromLocaleName("de_DE.UTF-8"), 0x0407);
    EXPECT_EQ(CultureTable::LcidFromLocaleName("en_GB@euro"), 0x0809);
    EXPECT_EQ(CultureTable::LcidFromLocaleName("C.UTF-8"), 0);
    EXPECT_EQ(CultureTable::LcidFromLocaleName("POSIX"), 0);
    EXPECT_EQ(CultureTable::LcidFromLocaleName(""), 0);
    EXPECT_EQ(CultureTable::LcidFromLocaleName(nullptr), 0);
    EXPECT_EQ(CultureTable::FindByLocaleName("fr_CA.UTF-8")->Name(), u"fr-CA");
    EXPECT_EQ(CultureTable::FindByLocaleName("C"), nullptr);
}

}  // namespace
}  // namespace Quiren::Common
