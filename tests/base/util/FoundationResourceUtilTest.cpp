#include "base/util/FoundationResourceUtil.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <map>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/xml/XmlDocument.h"
#include "base/xml/XmlUtilPal.h"

namespace Quiren::Common {
namespace {

String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

std::vector<uint8_t> Fetch(const String& name) {
    Ref<MemoryStream> stream = FoundationResourceUtil::FetchResourceStream(name);
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_FALSE(stream->CanWrite());
    ByteArray bytes = stream->ToArray();
    return {bytes.begin(), bytes.end()};
}

// The rows of one embedded table: each row's attributes by name, in file order.
using Row = std::map<std::string, std::string>;
std::vector<Row> ReadRows(const String& name, const char16_t* xpath) {
    std::vector<uint8_t> bytes = Fetch(name);
    auto doc = Xml::XmlDocument::Load(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
    std::map<String, String> ns;
    ns.emplace(String(u"q"), String(u"Quiren.Tarnel"));
    std::vector<Row> rows;
    for (Xml::XmlNode* node : Xml::XmlUtilPal::SelectNodes(doc->DocumentElement(), S(xpath), &ns)) {
        Row row;
        for (xmlAttr* attr = node->properties; attr; attr = attr->next) {
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
            row[reinterpret_cast<const char*>(attr->name)] = reinterpret_cast<const char*>(value);
            xmlFree(value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(FoundationResourceUtilTest, PlaceholderPictureOpensWithAndWithoutExtension) {
    const uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> withExtension = Fetch(u"Quiren.Resources.NoImage.png");
    ASSERT_GE(withExtension.size(), sizeof kPngSignature);
    EXPECT_TRUE(std::equal(std::begin(kPngSignature), std::end(kPngSignature), withExtension.begin()));
    // 32 x 32, from the IHDR chunk.
    EXPECT_EQ(withExtension[19], 32);
    EXPECT_EQ(withExtension[23], 32);
    EXPECT_EQ(Fetch(u"Quiren.Resources.NoImage"), withExtension);
    EXPECT_EQ(Fetch(u"Quiren.Resources.some/folder\\NoImage.png"), withExtension);
}

TEST(FoundationResourceUtilTest, PrefixIsCaseSensitiveAndNamedInTheError) {
    try {
        (void)FoundationResourceUtil::FetchResourceStream(u"quiren.resources.NoImage.png");
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  String(u"Quiren.Foundation resource name 'quiren.resources.NoImage.png' should start "
                         u"with 'Quiren.Resources.'."));
    }
}

TEST(FoundationResourceUtilTest, UnknownKeysFail) {
    for (const char16_t* name : {u"Quiren.Resources.Missing.png", u"Quiren.Resources.",
                                 u"Quiren.Resources.noimage.png", u"Quiren.Resources.NoImage.png.bak"}) {
        SCOPED_TRACE(S(name).ToUtf8());
        EXPECT_THROW((void)FoundationResourceUtil::FetchResourceStream(S(name)), ArgumentNullException);
    }
}

TEST(FoundationResourceUtilTest, HatchMasksHoldFiftyThreePatterns) {
    std::vector<uint8_t> masks = Fetch(u"Quiren.Resources.HatchMasks.dat");
    ASSERT_EQ(masks.size(), 53u * 8);
    const std::vector<uint8_t> kPattern5 = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    EXPECT_EQ(std::vector<uint8_t>(masks.begin() + 40, masks.begin() + 48), kPattern5);
    const std::vector<uint8_t> kPattern52 = {0x00, 0x10, 0x38, 0x7c, 0xfe, 0x7c, 0x38, 0x10};
    EXPECT_EQ(std::vector<uint8_t>(masks.end() - 8, masks.end()), kPattern52);
}

TEST(FoundationResourceUtilTest, LastResortFontIsAnOpenTypeFont) {
    std::vector<uint8_t> font = Fetch(u"Quiren.Resources.Fanwood.ttf");
    ASSERT_GT(font.size(), 10000u);
    EXPECT_EQ(std::string(font.begin(), font.begin() + 4), "OTTO");
}

TEST(FoundationResourceUtilTest, SubstitutionTablesHaveTheirRows) {
    struct Case {
        const char16_t* name;
        size_t rows;
        const char* firstOriginal;
        const char* firstSubstitutes;
    };
    const Case kCases[] = {
        {u"Quiren.Resources.TableSubstitutionWin.xml", 24, "Arabic Transparent", "Arial"},
        {u"Quiren.Resources.TableSubstitutionLinux.xml", 47, "Arial",
         "Liberation Sans, FreeSans, Garuda, DejaVu Sans"},
        {u"Quiren.Resources.TableSubstitutionAndroid.xml", 58, "Arial", "Roboto, Droid Sans"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(S(c.name).ToUtf8());
        std::vector<Row> rows =
            ReadRows(S(c.name), u"/q:TableSubstitutionSettings/q:SubstitutesTable/q:Item");
        ASSERT_EQ(rows.size(), c.rows);
        for (const Row& row : rows) {
            EXPECT_EQ(row.size(), 2u);
            EXPECT_FALSE(row.at("OriginalFont").empty());
            EXPECT_FALSE(row.at("SubstituteFonts").empty());
        }
        EXPECT_EQ(rows[0].at("OriginalFont"), c.firstOriginal);
        EXPECT_EQ(rows[0].at("SubstituteFonts"), c.firstSubstitutes);
    }
    // Names outside ASCII survive as UTF-8.
    std::vector<Row> win = ReadRows(u"Quiren.Resources.TableSubstitutionWin.xml", u"//q:Item");
    EXPECT_EQ(win.back().at("OriginalFont"), "\xE4\xBB\xBF\xE5\xAE\x8B_GB2312");
}

TEST(FoundationResourceUtilTest, FallbackPresetsHaveTheirRules) {
    struct Case {
        const char16_t* name;
        size_t rules;
        size_t withBaseFonts;
        const char* firstRanges;
        const char* firstFonts;
        const char* lastFonts;
    };
    const Case kCases[] = {
        {u"Quiren.Resources.MsOfficeFallbackSetting.xml", 46, 3, "0000-02AF", "Calibri", "Arial Unicode MS"},
        {u"Quiren.Resources.NotoFallbackSetting.xml", 148, 0, "0370-03FF, 2C80-2CFF, 102E0-102FF",
         "Noto Sans Coptic", "Noto Sans"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(S(c.name).ToUtf8());
        std::vector<Row> rules = ReadRows(S(c.name), u"/q:FontFallbackSettings/q:FallbackTable/q:Rule");
        ASSERT_EQ(rules.size(), c.rules);
        size_t withBaseFonts = 0;
        for (const Row& rule : rules)
            withBaseFonts += rule.count("BaseFonts");
        EXPECT_EQ(withBaseFonts, c.withBaseFonts);
        EXPECT_EQ(rules.front().at("Ranges"), c.firstRanges);
        EXPECT_EQ(rules.front().at("FallbackFonts"), c.firstFonts);
        EXPECT_EQ(rules.back().at("Ranges"), "");
        EXPECT_EQ(rules.back().at("FallbackFonts"), c.lastFonts);
    }
}

}  // namespace
}  // namespace Quiren::Common
