#include "model/rw/RtfThemeWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/packaging/OpcPackage.h"
#include "model/themes/Theme.h"
#include "tests/formats/docx/DocxThemeTestPackage.h"

namespace Quiren::Tarnel {
namespace {

// The bytes of the hexadecimal text between "{\*\themedata " and "}", line breaks dropped.
ByteArray ThemeDataBytes(const std::string& rtf) {
    const std::string start = "{\\*\\themedata ";
    EXPECT_EQ(rtf.rfind(start, 0), 0u);
    std::string hex;
    for (size_t i = start.size(); i < rtf.size() && rtf[i] != '}'; ++i)
        if (rtf[i] != '\r' && rtf[i] != '\n')
            hex += rtf[i];
    ByteArray bytes(static_cast<int32_t>(hex.size() / 2));
    for (int32_t i = 0; i < bytes.Length(); ++i)
        bytes[i] = static_cast<uint8_t>(std::stoi(hex.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16));
    return bytes;
}

TEST(RtfThemeWriterTest, WritesTheThemePackageAsHexadecimal) {
    const std::string source = Testing::ThemeXml().Xml();
    Testing::LoadedTheme loaded = Testing::LoadTheme(source);
    std::string rtf;
    RtfThemeWriter::Write(*loaded.document, rtf, false);
    EXPECT_EQ(rtf.rfind("{\\*\\themedata 504b0304", 0), 0u) << rtf.substr(0, 40);
    EXPECT_EQ(rtf.back(), '}');
    EXPECT_EQ(rtf.find('\n'), std::string::npos);
    for (char c : rtf.substr(14, rtf.size() - 15))
        ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << c;

    // The package holds the unchanged theme's own bytes.
    auto package = MemoryStream::Create(ThemeDataBytes(rtf));
    EXPECT_EQ(Testing::SavedEntry(package, u"/theme/theme1.xml"), source);
}

TEST(RtfThemeWriterTest, BreaksTheLineAfterEvery128BytesWhenAsked) {
    Testing::LoadedTheme loaded = Testing::LoadTheme(Testing::ThemeXml().Xml());
    std::string plain;
    RtfThemeWriter::Write(*loaded.document, plain, false);
    std::string broken;
    RtfThemeWriter::Write(*loaded.document, broken, true);
    const size_t hexLength = plain.size() - 15;
    ASSERT_GT(hexLength, 512u);
    EXPECT_EQ(broken.size(), plain.size() + 2 * (hexLength / 256) + 2);
    EXPECT_EQ(broken.substr(14 + 256, 2), "\r\n");
    EXPECT_EQ(broken.substr(14 + 258 + 256, 2), "\r\n");
    EXPECT_EQ(broken.substr(broken.size() - 3), "}\r\n");
    EXPECT_EQ(ThemeDataBytes(broken).Length(), ThemeDataBytes(plain).Length());
}

TEST(RtfThemeWriterTest, WritesNothingWithoutTheme) {
    auto document = MakeRef<Document>();
    std::string rtf = "before";
    RtfThemeWriter::Write(*document, rtf, true);
    EXPECT_EQ(rtf, "before");
}

}  // namespace
}  // namespace Quiren::Tarnel
