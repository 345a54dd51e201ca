#include "base/util/LocaleConverter.h"

#include <gtest/gtest.h>

#include <set>

#include "base/core/Exceptions.h"
#include "base/util/Language.h"

namespace Quiren {
namespace {

TEST(LocaleConverterTest, ReadsTagsIgnoringCase) {
    struct Case {
        const char16_t* tag;
        bool docx;
        int32_t expected;
    } cases[] = {
        {u"en-US", true, 0x0409},
        {u"EN-us", true, 0x0409},
        {u"EN-US", true, 0x0409},
        {u"en", true, 0x0009},
        {u"ro-MO", true, 0x0818},
        {u"RU-mo", true, 0x0819},
        {u"", true, 127},
        {u"x-none", true, 127},
        {u"es-ES_tradnl", true, 0x040A},
        {u"EN-US", false, 0x0409},
        {u"0845", false, 0x0845},
        {u"0446", false, 127},
        {u"SR", false, 0x081A},
        {u"SR-CYR", false, 0x0C1A},
        {u"ES", false, 0x0C0A},
        {u"ES-TRAD", false, 0x040A},
        {u"FR", false, 0x040C},
        {u"PT", false, 0x0816},
        {u"PT-BR", false, 0x0416},
        {u"RO-MO", false, 0x0818},
        {u"geo/kat", false, 0x0437},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.tag)).ToUtf8());
        String tag{std::u16string_view(c.tag)};
        EXPECT_EQ(c.docx ? LocaleConverter::DocxTagToLocale(tag) : LocaleConverter::WmlTagToLocale(tag),
                  c.expected);
    }
}

TEST(LocaleConverterTest, WritesTagsAsSpeltInTheTable) {
    struct Case {
        int32_t locale;
        const char16_t* docx;
        const char16_t* wml;
    } cases[] = {
        {0x0409, u"en-US", u"EN-US"},
        {0x0009, u"en", u"EN-US"},
        {0x0818, u"ro-MD", u"RO-MD"},
        {0x0004, u"zh-Hans", u""},
        {0x7C04, u"zh-Hant", u""},
        {0x241A, u"sr-Latn-RS", u""},
        {0x0820, u"ur-IN", u""},
        {0x7C1A, u"sr", u"SR"},
        {0x000A, u"es", u"ES"},
        {0x002C, u"az", u"AZ-LATIN"},
        {0x2409, u"en-029", u"EN-CARRIBEAN"},
        {0, u"", u""},
        {1024, u"", u""},
        {127, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LocaleConverter::LocaleToDocxTag(c.locale), c.docx);
        EXPECT_EQ(LocaleConverter::LocaleToWmlTag(c.locale), c.wml);
    }
}

TEST(LocaleConverterTest, NullTagRaisesArgumentNullNamingKey) {
    try {
        LocaleConverter::DocxTagToLocale(String());
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"key");
    }
    EXPECT_THROW(LocaleConverter::WmlTagToLocale(String()), ArgumentNullException);
}

// Walks every member: the DOCX table is a bijection over the 305 row members, 235 WML tags read
// back as their own identifier, 66 are write-only and 4 identifiers have none.
TEST(LocaleConverterTest, TablesHaveTheRowCountsOfTheEnumeration) {
    auto members = Enum::Members<Language>();
    EXPECT_EQ(members.size(), 308u);
    std::set<int32_t> values;
    int docx = 0, twoWay = 0, writeOnly = 0, none = 0;
    for (const EnumMember& m : members) {
        EXPECT_TRUE(values.insert(m.value).second) << String(m.name).ToUtf8();
        String tag = LocaleConverter::LocaleToDocxTag(m.value);
        if (tag.IsEmpty())
            continue;
        ++docx;
        EXPECT_EQ(LocaleConverter::DocxTagToLocale(tag), m.value);
        String wml = LocaleConverter::LocaleToWmlTag(m.value);
        if (wml.IsEmpty()) {
            ++none;
        } else if (LocaleConverter::WmlTagToLocale(wml) == m.value) {
            ++twoWay;
        } else {
            ++writeOnly;
            EXPECT_TRUE(LanguageOnly::Compare(LocaleConverter::WmlTagToLocale(wml), m.value));
        }
    }
    EXPECT_EQ(docx, 305);
    EXPECT_EQ(twoWay, 235);
    EXPECT_EQ(writeOnly, 66);
    EXPECT_EQ(none, 4);
    EXPECT_EQ(static_cast<int32_t>(Language::EnglishUS), 0x0409);
    EXPECT_EQ(Enum::GetName(static_cast<Language>(0x043B)), u"SamiNorthernNorway");
}

TEST(LocaleConverterTest, LanguageOnlyComparesTheLowByte) {
    EXPECT_TRUE(LanguageOnly::Compare(0x0C0A, 0x040A));
    EXPECT_TRUE(LanguageOnly::Compare(0x1404, 0x0004));
    EXPECT_FALSE(LanguageOnly::Compare(0x0409, 0x040A));
    EXPECT_EQ(LanguageOnly::ToLanguageOnly(0x7C1A), 0x1A);
}

}  // namespace
}  // namespace Quiren
